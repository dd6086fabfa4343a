/*
 * Reads playlists in a short and a detailed form and converts the detailed one to its entity. The
 * detailed read builds on the short one, then turns track elements into records and sums their
 * duration, so a bad field in either part fails the whole playlist. The summary's track count and
 * the detail entity's count come from different sources.
 */
#include "data/dtos/playlist_dto.h"

#include "data/dtos/json_read.h"
#include "data/utils/storage_path_resolver.h"

namespace orvane {

using namespace jsonread;

PlaylistSummaryDto PlaylistSummaryDto::fromMap(const JsonValue &map) {
    PlaylistSummaryDto d;
    d.id = any(map["id"]).value_or(QString());
    d.title = text(map["title"], "title").value_or(QStringLiteral("Untitled playlist"));
    d.imageUrl =
        StoragePathResolver::playlistImage(text(pick(map, {"imageUrl", "image_url"}), "imageUrl"));
    // A playlist that does not state its visibility reads as public.
    d.isPublic = boolean(pick(map, {"isPublic", "is_public"}), "isPublic").value_or(true);
    d.description = text(map["description"], "description");
    // A given count wins, even 0, and the list is then not looked at. Otherwise the list's full
    // length is used, including elements that are not objects.
    if (auto count = integer(map["track_count"], "track_count"))
        d.trackCount = *count;
    else if (auto tracks = list(map["tracks"], "tracks"))
        d.trackCount = tracks->size();
    return d;
}

PlaylistDetailDto PlaylistDetailDto::fromMap(const JsonValue &map,
                                             const std::optional<QList<JsonValue>> &tracks) {
    PlaylistDetailDto d;
    d.playlist = PlaylistSummaryDto::fromMap(map);
    d.description = text(map["description"], "description");
    d.ownerName = text(pick(map, {"userName", "owner_name"}), "userName");
    d.userId = any(pick(map, {"userId", "user_id"}));
    // A list passed in wins even when it is empty, and its elements are used unfiltered; only the
    // object's own "tracks" are narrowed to objects.
    QList<JsonValue> elements;
    if (tracks)
        elements = *tracks;
    else if (auto own = list(map["tracks"], "tracks"))
        elements = objects(*own);
    d.tracks.reserve(elements.size());
    for (const auto &t : elements)
        d.tracks.append(TrackDto::fromMap(t));
    // Has to follow the loop, as it sums the tracks just read.
    d.totalDuration = computeDuration(d.tracks);
    return d;
}

std::chrono::seconds PlaylistDetailDto::computeDuration(const QList<TrackDto> &tracks) {
    // The orvane:: prefix is needed: inside the struct, a bare totalDuration names the data
    // member, not the free function.
    return orvane::totalDuration(tracks);
}

PlaylistDetail PlaylistDetailDto::toEntity() const {
    PlaylistDetail e;
    e.id = playlist.id;
    e.title = playlist.title;
    e.isPublic = playlist.isPublic;
    for (const auto &t : tracks)
        e.tracks.append(t.toEntity());
    e.description = description;
    e.imageUrl = playlist.imageUrl;
    e.ownerName = ownerName;
    e.userId = userId;
    // Counts the tracks actually carried: if the summary says 50 but 20 were read, the entity says
    // 20.
    e.trackCount = int(e.tracks.size());
    e.totalDuration = totalDuration;
    return e;
}

} // namespace orvane
