/*
 * Maps a composed album page to its domain entity, taking id, title and image from the nested
 * album and converting the tracks in list order.
 */
#include "data/dtos/album_detail_dto.h"

namespace orvane {

AlbumDetail AlbumDetailDto::toEntity() const {
    AlbumDetail e;
    e.id = album.id;
    e.title = album.title;
    e.totalDuration = totalDuration;
    e.trackCount = trackCount;
    e.releaseDate = releaseDate;
    e.artist = artist.toEntity();
    e.imageUrl = album.imageUrl;
    e.description = description;
    e.tracks.reserve(tracks.size());
    for (const auto &t : tracks)
        e.tracks.append(t.toEntity());
    return e;
}

} // namespace orvane
