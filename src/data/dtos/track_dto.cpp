/*
 * Turns a JSON record into a TrackDto, and that into the domain's Track or TrackDetail. The
 * helpers in the unnamed namespace hold the key spellings and fallbacks that fromMap and readKeys
 * share, so a rule changed there changes for both and the cache's lookup values stay in step with
 * the full reading. TrackDetailDto wraps a TrackDto and adds timed lyrics; its toEntity copies the
 * fields itself, so a new track field has to be added there as well as in TrackDto::toEntity.
 */
#include "data/dtos/track_dto.h"

#include "data/dtos/json_read.h"
#include "data/utils/storage_path_resolver.h"

namespace orvane {

using namespace jsonread;

namespace {

// Reading rules shared by fromMap and readKeys.
QString idOf(const JsonValue &map) {
    return any(map["id"]).value_or(QString());
}
QString titleOf(const JsonValue &map) {
    return text(map["title"], "title").value_or(QStringLiteral("Untitled track"));
}
std::optional<QString> artistIdOf(const JsonValue &map) {
    return any(pick(map, {"artist_id", "artistId"}));
}
std::optional<JsonValue> artistObjectOf(const JsonValue &map) {
    return object(pick(map, {"artist", "artist_details"}), "artist");
}
QString flatArtistNameOf(const JsonValue &map) {
    return text(map["artist_name"], "artist_name").value_or(QStringLiteral("Unknown artist"));
}
std::optional<JsonValue> albumObjectOf(const JsonValue &map) {
    return object(map["album"], "album");
}
std::optional<QString> flatAlbumIdOf(const JsonValue &map) {
    return any(pick(map, {"album_id", "albumId"}));
}

} // namespace

// Follows the branch order of fromMap: an embedded artist object wins over the flat fields, and
// the flat name counts only beside an artist id. A record with "artist_name" but no artist id
// therefore leaves artistName empty, just as fromMap makes no artist for it.
TrackKeys TrackDto::readKeys(const JsonValue &map) {
    TrackKeys k;
    k.id = idOf(map);
    k.title = titleOf(map);
    if (const auto artistObject = artistObjectOf(map))
        k.artistName = ArtistSummaryDto::nameOf(*artistObject);
    else if (artistIdOf(map))
        k.artistName = flatArtistNameOf(map);
    // An embedded album wins even when a flat album id is present too; the flat id is read only
    // without the object.
    if (const auto albumObject = albumObjectOf(map))
        k.albumId = AlbumSummaryDto::fromMap(*albumObject).id;
    else
        k.albumId = flatAlbumIdOf(map);
    return k;
}

TrackDto TrackDto::fromMap(const JsonValue &map) {
    TrackDto d;
    d.id = idOf(map);
    d.title = titleOf(map);
    d.duration = std::chrono::seconds(toIntTrack(map["duration"]));
    d.playCount = toIntTrack(pick(map, {"playCount", "play_count"}));
    d.audioUrl =
        StoragePathResolver::trackAudio(text(pick(map, {"audioUrl", "audio_url"}), "audioUrl"));
    d.imageUrl =
        StoragePathResolver::trackImage(text(pick(map, {"imageUrl", "image_url"}), "imageUrl"));
    d.releaseDate = parseDate(pick(map, {"releaseDate", "release_date"}));

    // Read before the branches because it serves twice: as the condition for the short artist, and
    // as d.artistId further down, which is filled even when an artist object was found.
    const std::optional<QString> artistIdValue = artistIdOf(map);
    if (auto artistObject = artistObjectOf(map)) {
        d.artist = ArtistSummaryDto::fromMap(*artistObject);
    } else if (artistIdValue) {
        // Without the flags the artist counts as AI-made and as a single artist, not a group.
        d.artist = ArtistSummaryDto::shortArtist(
            *artistIdValue, flatArtistNameOf(map), boolean(map["is_ai"], "is_ai").value_or(true),
            boolean(map["is_group"], "is_group").value_or(false));
    }

    if (auto albumObject = albumObjectOf(map)) {
        d.album = AlbumSummaryDto::fromMap(*albumObject);
    } else if (auto albumId = flatAlbumIdOf(map)) {
        // Flat fields give an id, a title and a cover only; the other members keep the defaults of
        // AlbumSummaryDto.
        AlbumSummaryDto a;
        a.id = *albumId;
        a.title = text(map["album_title"], "album_title").value_or(QStringLiteral("Album"));
        a.imageUrl =
            StoragePathResolver::albumImage(text(map["album_image_url"], "album_image_url"));
        d.album = a;
    }

    if (auto bandObject = object(map["band"], "band")) {
        d.band = BandSummaryDto::fromMap(*bandObject);
    } else if (auto bandId = any(pick(map, {"band_id", "bandId"}))) {
        BandSummaryDto b;
        b.id = *bandId;
        b.name = text(map["band_name"], "band_name").value_or(QStringLiteral("Band"));
        b.imageUrl =
            StoragePathResolver::artistImage(text(map["band_image_url"], "band_image_url"));
        // The flat band fields carry no status of their own, so the band is set to Approved here.
        b.moderationStatus = ModerationStatus::Approved;
        d.band = b;
    }

    d.isLeadSingle =
        boolean(pick(map, {"isLeadSingle", "is_lead_single"}), "isLeadSingle").value_or(false);
    d.videoUrl = text(pick(map, {"videoUrl", "video_url"}), "videoUrl");
    const JsonValue bpm = map["bpm"];
    // An absent tempo leaves d.bpm empty, so it stays distinct from a number that was read.
    if (!bpm.isAbsent())
        d.bpm = toIntTrack(bpm);
    d.tuning = text(map["tuning"], "tuning");
    d.moderationStatus = ModerationStatusX::fromString(
        text(pick(map, {"moderationStatus", "moderation_status"}), "moderationStatus"));
    d.moderationNotes =
        text(pick(map, {"moderation_notes", "moderationNotes"}), "moderation_notes");
    d.artistId = artistIdValue;
    d.genreId = any(pick(map, {"genre_id", "genreId"}));
    d.lyrics = text(map["lyrics"], "lyrics");
    d.isExplicit = boolean(pick(map, {"is_explicit", "isExplicit"}), "is_explicit").value_or(false);
    return d;
}

// A missing id becomes an empty string. The rest keeps its defaults: zero duration, Pending status
// and no release date, so isReleased() is true for a placeholder.
TrackDto TrackDto::placeholder(const std::optional<QString> &id) {
    TrackDto d;
    d.id = id.value_or(QString());
    d.title = QStringLiteral("Unknown");
    return d;
}

// No date counts as released, and so does a date equal to the present moment. The clock is read on
// each call, so the answer can turn from false to true while the record stays the same.
bool TrackDto::isReleased() const {
    return !releaseDate || *releaseDate <= QDateTime::currentDateTime();
}

// isLeadSingle, videoUrl, bpm and tuning end here: they are not copied into the Track.
Track TrackDto::toEntity() const {
    Track t;
    t.id = id;
    t.title = title;
    t.duration = duration;
    t.playCount = playCount;
    t.audioUrl = audioUrl;
    t.imageUrl = imageUrl;
    t.releaseDate = releaseDate;
    if (artist)
        t.artist = artist->toEntity();
    if (album)
        t.album = album->toEntity();
    if (band)
        t.band = band->toEntity();
    t.moderationStatus = moderationStatus;
    t.moderationNotes = moderationNotes;
    // The flat id wins, then the embedded artist's. With no artist id key and an artist whose id
    // is "a7", the track gets "a7"; with neither it stays empty.
    t.artistId = artistId ? artistId : (artist ? std::optional<QString>(artist->id) : std::nullopt);
    t.genreId = genreId;
    t.lyrics = lyrics;
    t.isExplicit = isExplicit;
    return t;
}

TrackDetailDto TrackDetailDto::fromMap(const JsonValue &map) {
    TrackDetailDto d;
    d.track = TrackDto::fromMap(map);
    // The same key that TrackDto::fromMap has just read into track.lyrics; toEntity below uses
    // this copy.
    d.lyrics = text(map["lyrics"], "lyrics");
    // Without the list lyricsTimestamps stays empty, and toEntity then makes no lyric lines.
    if (auto timestamps = list(map["lyrics_timestamps"], "lyrics_timestamps"))
        d.lyricsTimestamps = objects(*timestamps);
    return d;
}

TrackDetail TrackDetailDto::toEntity() const {
    TrackDetail t;
    t.id = track.id;
    t.title = track.title;
    t.duration = track.duration;
    t.playCount = track.playCount;
    t.audioUrl = track.audioUrl;
    t.imageUrl = track.imageUrl;
    t.releaseDate = track.releaseDate;
    if (track.artist)
        t.artist = track.artist->toEntity();
    if (track.album)
        t.album = track.album->toEntity();
    if (track.band)
        t.band = track.band->toEntity();
    // The track page shows every detail as approved and clean, whatever the record says.
    t.moderationStatus = ModerationStatus::Approved;
    t.isExplicit = false;
    t.lyrics = lyrics;
    for (const auto &entry : lyricsTimestamps) {
        // Trimming serves the blank test only: "   " is skipped together with its timestamp, while
        // "  la " is kept with its spaces.
        const QString lineText = pick(entry, {"text", "line"}).textForm();
        if (lineText.trimmed().isEmpty())
            continue;
        t.lyricLines.append(
            LyricLine{toIntTrack(pick(entry, {"timestampMs", "timeMs", "time"})), lineText});
    }
    return t;
}

std::chrono::seconds totalDuration(const QList<TrackDto> &tracks) {
    std::chrono::seconds sum{0};
    for (const auto &t : tracks)
        sum += t.duration;
    return sum;
}

} // namespace orvane
