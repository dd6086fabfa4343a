#pragma once

#include "domain/repositories/catalog_repository.h"

#include <QLoggingCategory>
#include <exception>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcCatalog)

namespace orvane {

class CatalogRemoteDataSource;
class Failure;

// Forwards to the data source, turns wire records into domain records, keeps only released
// tracks where a list plays, and turns every error into a Failure or an empty list.
class CatalogRepositoryImpl : public CatalogRepository {
public:
    explicit CatalogRepositoryImpl(std::shared_ptr<CatalogRemoteDataSource> dataSource);

    const std::shared_ptr<CatalogRemoteDataSource> &dataSource() const { return ds_; }

    QCoro::Task<QList<Genre>> fetchGenres(int limit) override;
    QCoro::Task<QList<ArtistSummary>> fetchAiArtists(int limit) override;
    QCoro::Task<QList<Track>> fetchTrendingTracks(int limit) override;
    QCoro::Task<QList<Track>> fetchMadeForYou(int limit) override;
    QCoro::Task<QList<PlaylistSummary>> fetchPlatformPlaylists(int limit) override;
    QCoro::Task<ReleaseFeed> fetchReleaseFeed(int albumLimit, int trackLimit,
                                              bool forceRefresh = false) override;
    QCoro::Task<QList<ArtistSummary>> searchArtists(QString query, int limit) override;
    QCoro::Task<QList<BandSummary>> searchBands(QString query, int limit) override;
    QCoro::Task<QList<AlbumSummary>> searchAlbums(QString query, int limit) override;
    QCoro::Task<QList<Track>> searchTracks(QString query, int limit) override;
    QCoro::Task<QList<PlaylistSummary>> searchPlaylists(QString query, int limit) override;
    QCoro::Task<TrackDetail> fetchTrack(QString trackId) override;
    QCoro::Task<AlbumDetail> fetchAlbum(QString albumId) override;
    QCoro::Task<ArtistDetail> fetchArtist(QString artistId) override;
    QCoro::Task<BandDetail> fetchBand(QString bandId) override;
    QCoro::Task<GenreDetail> fetchGenre(QString genreId) override;
    QCoro::Task<PlaylistDetail> fetchPlaylist(QString playlistId) override;
    QCoro::Task<QList<LikedTrackEntry>> fetchLikedTracks() override;
    QCoro::Task<QList<FollowedArtistEntry>> fetchFollowedArtists() override;
    QCoro::Task<QList<LibraryPlaylistEntry>> fetchLibraryPlaylists() override;
    QCoro::Task<QList<RecentlyPlayedEntry>> fetchRecentlyPlayed(int limit) override;

    QCoro::Task<> likeTrack(QString trackId) override;
    QCoro::Task<> unlikeTrack(QString trackId) override;
    QCoro::Task<> followArtist(QString artistId) override;
    QCoro::Task<> unfollowArtist(QString artistId) override;
    QCoro::Task<> savePlaylist(QString playlistId) override;
    QCoro::Task<> unsavePlaylist(QString playlistId) override;
    QCoro::Task<QString> createPlaylist(QString title, std::optional<QString> description,
                                        bool isPublic) override;
    QCoro::Task<> addTrackToPlaylist(QString playlistId, QString trackId) override;
    QCoro::Task<> removeTrackFromPlaylist(QString playlistId, QString trackId) override;
    QCoro::Task<> reportPlay(QString trackId, int seconds) override;
    QCoro::Task<> recordRecentlyPlayed(QString trackId) override;

    QCoro::Task<QString> uploadFile(UploadFileInput input) override;
    QCoro::Task<ArtistSummary> createArtistProfile(ArtistProfileInput input) override;
    QCoro::Task<BandSummary> createBandProfile(BandProfileInput input) override;
    QCoro::Task<> addBandMember(BandMemberInput input) override;
    QCoro::Task<JsonValue> createAlbum(AlbumInput input) override;
    QCoro::Task<Track> submitTrackRelease(TrackReleaseInput input) override;
    QCoro::Task<JsonValue> submitAlbumTracks(AlbumTracksInput input) override;
    QCoro::Task<Track> resubmitTrack(TrackResubmitInput input) override;
    QCoro::Task<PendingEdit> createPendingEdit(PendingEditInput input) override;
    QCoro::Task<QList<ArtistSummary>> fetchMyArtists() override;
    QCoro::Task<QList<BandSummary>> fetchMyBands() override;
    QCoro::Task<QList<Track>> fetchMyTracks() override;
    QCoro::Task<QList<PendingEdit>> fetchMyPendingEdits() override;

    // A Failure stays as it is; a cancelled upload becomes CancelledFailure; an AppException
    // becomes RefusedFailure when the service refused the request (RefusedFailure::isRefusal),
    // else NetworkFailure; anything else becomes UnknownFailure. Always throws.
    [[noreturn]] static void _mapError(std::exception_ptr error);
    // An AppException whose message names 401, "unauthorized" or "forbidden".
    static bool _isPermissionDenied(std::exception_ptr error);
    static QList<Track> _releasedOnly(const QList<Track> &tracks);

private:
    std::shared_ptr<CatalogRemoteDataSource> ds_;
};

} // namespace orvane
