#pragma once

#include "domain/entities/artist_summary.h"
#include "domain/entities/library.h"
#include "domain/entities/track.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The home page's list rules.
class HomeRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static constexpr int kContinueListeningSize = 4;

    // The history (newest first) as at most 4 distinct released tracks, most recent first:
    // future-dated entries are skipped and the first occurrence of a track wins.
    static QList<Track> continueListening(const QList<RecentlyPlayedEntry> &history,
                                          const QDateTime &now);
    // Tracks released at `now` (no date, or one not after it), in order.
    static QList<Track> releasedOnly(const QList<Track> &tracks, const QDateTime &now);
    // The home artist grid: artists that are not groups, at most `limit`.
    static QList<ArtistSummary> soloArtists(const QList<ArtistSummary> &artists, int limit);

    // For QML: the first `count` entries of a list.
    Q_INVOKABLE static QVariantList take(const QVariantList &items, int count);
    Q_INVOKABLE static QVariantList soloArtists(const QVariantList &artists, int limit);
};

} // namespace orvane
