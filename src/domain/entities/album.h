/*
 * Holds one album with its artist and tracks as a value that QML can read. Plain fields are
 * exposed directly, while optional ones, the duration and the track list pass through read methods
 * that convert them.
 */
#pragma once

#include "domain/entities/album_summary.h"
#include "domain/entities/artist_summary.h"
#include "domain/entities/track.h"

namespace orvane {

struct AlbumDetail {
    // Q_GADGET leaves the access level private, so the public label below is needed even in a
    // struct.
    Q_GADGET
    QML_VALUE_TYPE(albumDetail)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(int totalDuration READ totalDurationSeconds CONSTANT)
    Q_PROPERTY(int trackCount MEMBER trackCount CONSTANT)
    Q_PROPERTY(QDateTime releaseDate READ qmlReleaseDate CONSTANT)
    Q_PROPERTY(orvane::ArtistSummary artist MEMBER artist CONSTANT)
    Q_PROPERTY(QString imageUrl READ qmlImageUrl CONSTANT)
    Q_PROPERTY(QString description READ qmlDescription CONSTANT)
    Q_PROPERTY(QVariantList tracks READ qmlTracks CONSTANT)

public:
    QString id;
    QString title;
    std::chrono::seconds totalDuration{0};
    // Stored apart from the track list; nothing here keeps the two in step.
    int trackCount = 0;
    std::optional<QDateTime> releaseDate;
    ArtistSummary artist;
    std::optional<QString> imageUrl;
    std::optional<QString> description;
    QList<Track> tracks;

    // QML gets whole seconds as an int: 3 min 25 s reads as 205.
    int totalDurationSeconds() const { return int(totalDuration.count()); }
    QDateTime qmlReleaseDate() const { return qmlview::date(releaseDate); }
    QString qmlImageUrl() const { return qmlview::text(imageUrl); }
    QString qmlDescription() const { return qmlview::text(description); }
    QVariantList qmlTracks() const { return qmlview::list(tracks); }

    bool operator==(const AlbumDetail &) const = default;
};

} // namespace orvane
