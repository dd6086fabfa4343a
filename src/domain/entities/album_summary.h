/*
 * Gives QML a small, comparable album value, in which a missing image reads as empty text while
 * C++ code can still tell it from an empty one.
 */
#pragma once

#include "domain/entities/entity_support.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

struct AlbumSummary {
    Q_GADGET
    QML_VALUE_TYPE(albumSummary)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString imageUrl READ qmlImageUrl CONSTANT)

public:
    QString id;
    QString title;
    std::optional<QString> imageUrl;

    QString qmlImageUrl() const { return qmlview::text(imageUrl); }

    bool operator==(const AlbumSummary &) const = default;
};

} // namespace orvane
