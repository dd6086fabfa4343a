#pragma once

#include "core/async/query_base.h"
#include "domain/entities/release.h"

#include <QVariantMap>

namespace orvane {

// The release feed page's query: 24 albums and 40 tracks, always fetched afresh.
class ReleaseFeedQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::ReleaseFeed feed READ feed NOTIFY changed)
    // The page's sections, grouped at the moment of reading (see layoutAt).
    Q_PROPERTY(QVariantMap layout READ layout NOTIFY changed)

public:
    explicit ReleaseFeedQuery(QObject *parent = nullptr)
        : QueryBase(parent) {}

    ReleaseFeed feed() const { return value().value<ReleaseFeed>(); }
    QVariantMap layout() const;
    // today: [track]; groups: [{label, albums: [albumRelease], albumCount,
    // artistGroups: [{key, name, imageUrl, tracks: [track]}]}]; empty: bool.
    static QVariantMap layoutAt(const ReleaseFeed &feed, const QDateTime &now,
                                const QString &language);
    QString key() const override { return QStringLiteral("releaseFeed"); }

protected:
    QCoro::Task<QVariant> fetch() override;
};

} // namespace orvane
