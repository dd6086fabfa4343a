/*
 * Carries the short form of a band, with required fields bound directly and optional texts read
 * through methods that turn absence into "". GenreDetail lists these, and the studio repository
 * returns them for created and fetched bands.
 */
#pragma once

#include "domain/entities/entity_support.h"
#include "domain/entities/moderation_status.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

struct BandSummary {
    Q_GADGET
    QML_VALUE_TYPE(bandSummary)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString imageUrl READ qmlImageUrl CONSTANT)
    Q_PROPERTY(QString genreId READ qmlGenreId CONSTANT)
    Q_PROPERTY(QString bio READ qmlBio CONSTANT)
    Q_PROPERTY(QString originCity READ qmlOriginCity CONSTANT)
    Q_PROPERTY(QString originCountry READ qmlOriginCountry CONSTANT)
    Q_PROPERTY(orvane::moderation::Status moderationStatus MEMBER moderationStatus CONSTANT)

public:
    QString id;
    QString name;
    std::optional<QString> imageUrl;
    // Only the genre's id is held here, with no name as in ArtistSummary, so a view that shows the
    // name must find it elsewhere.
    std::optional<QString> genreId;
    std::optional<QString> bio;
    std::optional<QString> originCity;
    std::optional<QString> originCountry;
    // Pending until a status is set.
    ModerationStatus moderationStatus = ModerationStatus::Pending;

    QString qmlImageUrl() const { return qmlview::text(imageUrl); }
    QString qmlGenreId() const { return qmlview::text(genreId); }
    QString qmlBio() const { return qmlview::text(bio); }
    QString qmlOriginCity() const { return qmlview::text(originCity); }
    QString qmlOriginCountry() const { return qmlview::text(originCountry); }

    // Compares the optionals themselves, so an absent bio and an empty one differ here though QML
    // shows both as "".
    bool operator==(const BandSummary &) const = default;
};

} // namespace orvane
