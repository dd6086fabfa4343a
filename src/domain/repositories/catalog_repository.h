/*
 * An abstract interface of coroutines: a caller awaits a task, and the implementation behind the
 * interface decides where the data comes from. Browsing and searching answer lists of light
 * values, while a page asks for one detail by its identifier. Texts are passed by value, because a
 * coroutine that has suspended can outlive the caller's string and a reference would then dangle.
 */
#pragma once

#include "domain/entities/album.h"
#include "domain/entities/artist.h"
#include "domain/entities/band.h"
#include "domain/entities/genre.h"
#include "domain/entities/library.h"
#include "domain/entities/playlist.h"
#include "domain/entities/release.h"
#include "domain/entities/track.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace orvane {

// What the screens read: the catalogue, and the signed-in user's library lists and history.
// Changes go through LibraryRepository and StudioRepository. Errors arrive as Failure
// (NetworkFailure, RefusedFailure, UnknownFailure, InvalidIdFailure) or, for lists a screen
// can live without, as an empty list.
class CatalogRepository {
public:
    virtual ~CatalogRepository() = default;

    // --- reading ---
    virtual QCoro::Task<QList<Genre>> fetchGenres(int limit) = 0;
    virtual QCoro::Task<QList<ArtistSummary>> fetchAiArtists(int limit) = 0;
    virtual QCoro::Task<QList<Track>> fetchTrendingTracks(int limit) = 0;
    virtual QCoro::Task<QList<Track>> fetchMadeForYou(int limit) = 0;
    virtual QCoro::Task<QList<PlaylistSummary>> fetchPlatformPlaylists(int limit) = 0;
    // Two limits, as the feed holds two lists. The default of forceRefresh comes from the type the
    // call is made through, so an override should repeat the same one.
    virtual QCoro::Task<ReleaseFeed> fetchReleaseFeed(int albumLimit, int trackLimit,
                                                      bool forceRefresh = false) = 0;
    // The five searches are separate calls, so each kind has its own limit and its own result or
    // error.
    virtual QCoro::Task<QList<ArtistSummary>> searchArtists(QString query, int limit) = 0;
    virtual QCoro::Task<QList<BandSummary>> searchBands(QString query, int limit) = 0;
    virtual QCoro::Task<QList<AlbumSummary>> searchAlbums(QString query, int limit) = 0;
    virtual QCoro::Task<QList<Track>> searchTracks(QString query, int limit) = 0;
    virtual QCoro::Task<QList<PlaylistSummary>> searchPlaylists(QString query, int limit) = 0;
    // The answer is not optional, so the type itself has no form for a track that was not found.
    virtual QCoro::Task<TrackDetail> fetchTrack(QString trackId) = 0;
    virtual QCoro::Task<AlbumDetail> fetchAlbum(QString albumId) = 0;
    virtual QCoro::Task<ArtistDetail> fetchArtist(QString artistId) = 0;
    virtual QCoro::Task<BandDetail> fetchBand(QString bandId) = 0;
    virtual QCoro::Task<GenreDetail> fetchGenre(QString genreId) = 0;
    virtual QCoro::Task<PlaylistDetail> fetchPlaylist(QString playlistId) = 0;
    // Takes no user, as the list is that of the signed-in one.
    virtual QCoro::Task<QList<LikedTrackEntry>> fetchLikedTracks() = 0;
    virtual QCoro::Task<QList<FollowedArtistEntry>> fetchFollowedArtists() = 0;
    virtual QCoro::Task<QList<LibraryPlaylistEntry>> fetchLibraryPlaylists() = 0;
    // The only one of the four library lists that takes a limit.
    virtual QCoro::Task<QList<RecentlyPlayedEntry>> fetchRecentlyPlayed(int limit) = 0;
};

} // namespace orvane
