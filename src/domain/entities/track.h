/*
 * The track as the rest of the program passes it around, its timed lyric lines, and the detail
 * that extends it. The data sits in public members and the properties only read it, so a changed
 * track reaches a view as a new value. Optional members go through qml getters that give QML a
 * type it knows. isReleased is worked out from the clock at each read, and as a constant property
 * it sends no signal when the date passes.
 */
#pragma once

#include "domain/entities/album_summary.h"
#include "domain/entities/artist_summary.h"
#include "domain/entities/band_summary.h"
#include "domain/entities/entity_support.h"
#include "domain/entities/moderation_status.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

struct Track {
    Q_GADGET
    QML_VALUE_TYPE(track)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(int duration READ durationSeconds CONSTANT) // whole seconds
    Q_PROPERTY(qint64 playCount MEMBER playCount CONSTANT)
    Q_PROPERTY(QString audioUrl READ qmlAudioUrl CONSTANT)
    Q_PROPERTY(QString imageUrl READ qmlImageUrl CONSTANT)
    Q_PROPERTY(QDateTime releaseDate READ qmlReleaseDate CONSTANT)
    Q_PROPERTY(QVariant artist READ qmlArtist CONSTANT)
    Q_PROPERTY(QVariant album READ qmlAlbum CONSTANT)
    Q_PROPERTY(QVariant band READ qmlBand CONSTANT)
    Q_PROPERTY(orvane::moderation::Status moderationStatus MEMBER moderationStatus CONSTANT)
    Q_PROPERTY(QString moderationNotes READ qmlModerationNotes CONSTANT)
    Q_PROPERTY(QString artistId READ qmlArtistId CONSTANT)
    Q_PROPERTY(QString genreId READ qmlGenreId CONSTANT)
    Q_PROPERTY(QString lyrics READ qmlLyrics CONSTANT)
    Q_PROPERTY(bool isExplicit MEMBER isExplicit CONSTANT)
    Q_PROPERTY(bool isReleased READ isReleased CONSTANT)

public:
    QString id;
    QString title;
    std::chrono::seconds duration{0};
    qint64 playCount = 0;
    std::optional<QString> audioUrl;
    std::optional<QString> imageUrl;
    std::optional<QDateTime> releaseDate;
    // The three summaries are independent: a track can carry all, some or none of them.
    std::optional<ArtistSummary> artist;
    std::optional<AlbumSummary> album;
    std::optional<BandSummary> band;
    // The same value ModerationStatusX::fromString gives for unknown text, so an unset status and
    // an unknown one read alike.
    ModerationStatus moderationStatus = ModerationStatus::Pending;
    std::optional<QString> moderationNotes;
    // Held beside artist and can be set without it. Nothing here keeps the two in step.
    std::optional<QString> artistId;
    std::optional<QString> genreId;
    std::optional<QString> lyrics;
    bool isExplicit = false;

    // The one playability rule: no release date, or one not after now (equal counts).
    bool isReleased() const;
    // Takes the moment as an argument, so a whole list can be judged against one clock reading.
    // QDateTime compares instants, so the two may be in different time zones.
    bool isReleasedAt(const QDateTime &now) const;

    int durationSeconds() const { return int(duration.count()); }
    QString qmlAudioUrl() const { return qmlview::text(audioUrl); }
    QString qmlImageUrl() const { return qmlview::text(imageUrl); }
    QDateTime qmlReleaseDate() const { return qmlview::date(releaseDate); }
    QVariant qmlArtist() const { return qmlview::record(artist); }
    QVariant qmlAlbum() const { return qmlview::record(album); }
    QVariant qmlBand() const { return qmlview::record(band); }
    QString qmlModerationNotes() const { return qmlview::text(moderationNotes); }
    QString qmlArtistId() const { return qmlview::text(artistId); }
    QString qmlGenreId() const { return qmlview::text(genreId); }
    QString qmlLyrics() const { return qmlview::text(lyrics); }

    // Takes in every member, playCount too. To ask whether two values are the same track, compare
    // their ids.
    bool operator==(const Track &) const = default;
};

struct LyricLine {
    Q_GADGET
    QML_VALUE_TYPE(lyricLine)
    Q_PROPERTY(qint64 timestampMs MEMBER timestampMs CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)

public:
    // 64-bit milliseconds, finer than the track's whole seconds: 83500 is 1 min 23.5 s.
    qint64 timestampMs = 0;
    QString text;

    bool operator==(const LyricLine &) const = default;
};

// Credited contributor; nothing reads contributors from the service yet.
struct TrackContributor {
    Q_GADGET
public:
    // With no members, two contributors are equal in every case, so lists of them differ only in
    // length.
    bool operator==(const TrackContributor &) const = default;
};

// Inherits the track's properties, so QML reads title or artist from it directly. Copying it into
// a plain Track drops the three lists.
struct TrackDetail : Track {
    Q_GADGET
    QML_VALUE_TYPE(trackDetail)
    Q_PROPERTY(QVariantList lyricLines READ qmlLyricLines CONSTANT)
    Q_PROPERTY(QVariantList relatedTracks READ qmlRelatedTracks CONSTANT)

public:
    QList<LyricLine> lyricLines;
    // Has no property, so QML does not see it, yet it takes part in the comparison below.
    QList<TrackContributor> contributors;
    // Plain tracks, so the nesting ends here: a related track has no related tracks of its own.
    QList<Track> relatedTracks;

    QVariantList qmlLyricLines() const { return qmlview::list(lyricLines); }
    QVariantList qmlRelatedTracks() const { return qmlview::list(relatedTracks); }

    bool operator==(const TrackDetail &) const = default;
};

} // namespace orvane
