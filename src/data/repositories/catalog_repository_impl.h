/*
 * Declares the catalogue's read side over a single data source, which is set at construction and
 * not replaced afterwards. Reads return tasks and store no results in the object, so two calls for
 * the same album make two calls to the data source.
 */
#pragma once

#include "domain/repositories/catalog_repository.h"

#include <memory>

namespace orvane {

// A declaration is enough for the shared_ptr below; code that calls the data source needs its full
// header.
class CatalogRemoteDataSource;

// Forwards the reads to the catalogue data source, turns wire records into domain records,
// keeps only released tracks where a list plays, and turns every error into a Failure or an
// empty list.
class CatalogRepositoryImpl : public CatalogRepository {
public:
    // Shares ownership of the data source, which must not be null: the reads call through it
    // without a check.
    explicit CatalogRepositoryImpl(std::shared_ptr<CatalogRemoteDataSource> dataSource);

    const std::shared_ptr<CatalogRemoteDataSource> &dataSource() const { return ds_; }

    QCoro::Task<QList<Genre>> fetchGenres(int limit) override;
    QCoro::Task<QList<ArtistSummary>> fetchAiArtists(int limit) override;
    QCoro::Task<QList<Track>> fetchTrendingTracks(int limit) override;
    // The implementation ignores this limit, as do fetchPlatformPlaylists and the five searches.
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
    // Unlike the three library lists after it, this one gives an empty list when the request is
    // denied.
    QCoro::Task<QList<LikedTrackEntry>> fetchLikedTracks() override;
    QCoro::Task<QList<FollowedArtistEntry>> fetchFollowedArtists() override;
    QCoro::Task<QList<LibraryPlaylistEntry>> fetchLibraryPlaylists() override;
    QCoro::Task<QList<RecentlyPlayedEntry>> fetchRecentlyPlayed(int limit) override;

    // Uses no instance state, so conversions can call it without holding the repository.
    static QList<Track> _releasedOnly(const QList<Track> &tracks);

private:
    // Copied into the task shapes, so a running request keeps the data source alive even if this
    // repository goes away.
    std::shared_ptr<CatalogRemoteDataSource> ds_;
};

} // namespace orvane
