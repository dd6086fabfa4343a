#pragma once

#include "core/json/json_value.h"
#include "domain/entities/album.h"
#include "domain/entities/artist.h"
#include "domain/entities/band.h"
#include "domain/entities/genre.h"
#include "domain/entities/library.h"
#include "domain/entities/pending_edit.h"
#include "domain/entities/playlist.h"
#include "domain/entities/release.h"
#include "domain/entities/track.h"
#include "domain/repositories/catalog_inputs.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace orvane {

// The one way screens, controllers and queries reach catalogue data and send library and
// studio changes. Errors arrive as Failure (NetworkFailure, RefusedFailure, UnknownFailure,
// InvalidIdFailure) or, for lists a screen can live without, as an empty list.
class CatalogRepository {
public:
    virtual ~CatalogRepository() = default;

    // --- reading ---
    virtual QCoro::Task<QList<Genre>> fetchGenres(int limit) = 0;
    virtual QCoro::Task<QList<ArtistSummary>> fetchAiArtists(int limit) = 0;
    virtual QCoro::Task<QList<Track>> fetchTrendingTracks(int limit) = 0;
    virtual QCoro::Task<QList<Track>> fetchMadeForYou(int limit) = 0;
    virtual QCoro::Task<QList<PlaylistSummary>> fetchPlatformPlaylists(int limit) = 0;
    virtual QCoro::Task<ReleaseFeed> fetchReleaseFeed(int albumLimit, int trackLimit,
                                                      bool forceRefresh = false) = 0;
    virtual QCoro::Task<QList<ArtistSummary>> searchArtists(QString query, int limit) = 0;
    virtual QCoro::Task<QList<BandSummary>> searchBands(QString query, int limit) = 0;
    virtual QCoro::Task<QList<AlbumSummary>> searchAlbums(QString query, int limit) = 0;
    virtual QCoro::Task<QList<Track>> searchTracks(QString query, int limit) = 0;
    virtual QCoro::Task<QList<PlaylistSummary>> searchPlaylists(QString query, int limit) = 0;
    virtual QCoro::Task<TrackDetail> fetchTrack(QString trackId) = 0;
    virtual QCoro::Task<AlbumDetail> fetchAlbum(QString albumId) = 0;
    virtual QCoro::Task<ArtistDetail> fetchArtist(QString artistId) = 0;
    virtual QCoro::Task<BandDetail> fetchBand(QString bandId) = 0;
    virtual QCoro::Task<GenreDetail> fetchGenre(QString genreId) = 0;
    virtual QCoro::Task<PlaylistDetail> fetchPlaylist(QString playlistId) = 0;
    virtual QCoro::Task<QList<LikedTrackEntry>> fetchLikedTracks() = 0;
    virtual QCoro::Task<QList<FollowedArtistEntry>> fetchFollowedArtists() = 0;
    virtual QCoro::Task<QList<LibraryPlaylistEntry>> fetchLibraryPlaylists() = 0;
    virtual QCoro::Task<QList<RecentlyPlayedEntry>> fetchRecentlyPlayed(int limit) = 0;

    // --- library changes ---
    virtual QCoro::Task<> likeTrack(QString trackId) = 0;
    virtual QCoro::Task<> unlikeTrack(QString trackId) = 0;
    virtual QCoro::Task<> followArtist(QString artistId) = 0;
    virtual QCoro::Task<> unfollowArtist(QString artistId) = 0;
    virtual QCoro::Task<> savePlaylist(QString playlistId) = 0;
    virtual QCoro::Task<> unsavePlaylist(QString playlistId) = 0;
    // Answers the new playlist's identifier.
    virtual QCoro::Task<QString> createPlaylist(QString title, std::optional<QString> description,
                                                bool isPublic) = 0;
    virtual QCoro::Task<> addTrackToPlaylist(QString playlistId, QString trackId) = 0;
    virtual QCoro::Task<> removeTrackFromPlaylist(QString playlistId, QString trackId) = 0;
    // A play of `seconds` counted seconds; the history of the signed-in user.
    virtual QCoro::Task<> reportPlay(QString trackId, int seconds) = 0;
    virtual QCoro::Task<> recordRecentlyPlayed(QString trackId) = 0;

    // --- creator studio ---
    virtual QCoro::Task<QString> uploadFile(UploadFileInput input) = 0;
    virtual QCoro::Task<ArtistSummary> createArtistProfile(ArtistProfileInput input) = 0;
    virtual QCoro::Task<BandSummary> createBandProfile(BandProfileInput input) = 0;
    virtual QCoro::Task<> addBandMember(BandMemberInput input) = 0;
    // The service's answer object; the caller reads the new album's "id".
    virtual QCoro::Task<JsonValue> createAlbum(AlbumInput input) = 0;
    virtual QCoro::Task<Track> submitTrackRelease(TrackReleaseInput input) = 0;
    virtual QCoro::Task<JsonValue> submitAlbumTracks(AlbumTracksInput input) = 0;
    virtual QCoro::Task<Track> resubmitTrack(TrackResubmitInput input) = 0;
    virtual QCoro::Task<PendingEdit> createPendingEdit(PendingEditInput input) = 0;
    virtual QCoro::Task<QList<ArtistSummary>> fetchMyArtists() = 0;
    virtual QCoro::Task<QList<BandSummary>> fetchMyBands() = 0;
    virtual QCoro::Task<QList<Track>> fetchMyTracks() = 0;
    virtual QCoro::Task<QList<PendingEdit>> fetchMyPendingEdits() = 0;
};

} // namespace orvane
