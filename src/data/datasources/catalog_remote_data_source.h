#pragma once

#include "core/json/json_value.h"
#include "data/dtos/album_detail_dto.h"
#include "data/dtos/artist_detail_dto.h"
#include "data/dtos/band_detail_dto.h"
#include "data/dtos/genre_dto.h"
#include "data/dtos/library_dto.h"
#include "data/dtos/playlist_dto.h"
#include "data/dtos/release_feed_dto.h"
#include "data/dtos/track_dto.h"
#include "services/api/api_client.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace orvane {

class TrackStore;

// The reads of the catalogue endpoints and of the user's library lists. The service has few
// filtered endpoints, so the full track, album, artist and band lists are fetched once per
// instance, kept, and filtered here. An instance lives as long as one access token and one
// user id. Hold it by shared_ptr and keep it alive until a call's task has finished. The
// library's writes are LibraryRemoteDataSource's, the creator studio's calls
// StudioRemoteDataSource's; every request goes through the one ApiClient.
class CatalogRemoteDataSource {
public:
    using UserIdGetter = std::function<std::optional<QString>()>;

    CatalogRemoteDataSource(std::shared_ptr<ApiClient> client, UserIdGetter currentUserId);
    ~CatalogRemoteDataSource();
    CatalogRemoteDataSource(const CatalogRemoteDataSource &) = delete;
    CatalogRemoteDataSource &operator=(const CatalogRemoteDataSource &) = delete;

    const std::shared_ptr<ApiClient> &client() const { return client_; }

    // --- reading ---
    QCoro::Task<QList<ArtistSummaryDto>> fetchAiArtists(int limit);
    QCoro::Task<QList<GenreDto>> fetchGenres(int limit);
    QCoro::Task<QList<TrackDto>> fetchTrendingTracks(int limit);
    QCoro::Task<QList<TrackDto>> fetchMadeForYou();
    QCoro::Task<ReleaseFeedDto> fetchReleaseFeed(int albumLimit, bool forceRefresh, int trackLimit);
    QCoro::Task<QList<PlaylistSummaryDto>> fetchPlatformPlaylists();
    QCoro::Task<QList<ArtistSummaryDto>> searchArtists(QString query);
    QCoro::Task<QList<BandSummaryDto>> searchBands(QString query);
    QCoro::Task<QList<AlbumSummaryDto>> searchAlbums(QString query);
    QCoro::Task<QList<TrackDto>> searchTracks(QString query);
    QCoro::Task<QList<PlaylistSummaryDto>> searchPlaylists(QString query);
    QCoro::Task<TrackDetailDto> fetchTrackDetail(QString id);
    QCoro::Task<AlbumDetailDto> fetchAlbum(QString id);
    QCoro::Task<ArtistDetailDto> fetchArtistDetail(QString id);
    QCoro::Task<BandDetailDto> fetchBandDetail(QString id);
    QCoro::Task<GenreDetailDto> fetchGenreDetail(QString id);
    QCoro::Task<PlaylistDetailDto> fetchPlaylist(QString id);
    QCoro::Task<QList<LikedTrackDto>> fetchLikedTracks();
    // The same, each liked track handed to `take` as it is read, after `expect` has been told
    // how many there are; both run on a worker thread when the list is long. A long list is
    // then never held as wire records beside what they become.
    QCoro::Task<> forEachLikedTrack(std::function<void(qsizetype)> expect,
                                    std::function<void(LikedTrackDto &&)> take);
    QCoro::Task<QList<RecentlyPlayedDto>> fetchRecentlyPlayed(int limit);
    QCoro::Task<QList<FollowedArtistDto>> fetchFollowedArtists();
    QCoro::Task<QList<LibraryPlaylistDto>> fetchLibraryPlaylists();

    // --- matching helpers (flat keys of the cached raw objects only) ---
    bool albumMatchArtist(const AlbumSummaryDto &album, const QString &artistId) const;
    bool albumMatchGenre(const AlbumSummaryDto &album, const QString &genreId) const;
    bool artistMatchGenre(const ArtistSummaryDto &artist, const QString &genreId) const;

    // --- caches ---
    QCoro::Task<QList<JsonValue>> _fetchTracksRaw();
    QCoro::Task<QList<TrackDto>> _fetchTracks();
    QCoro::Task<QList<JsonValue>> _fetchAlbumsRaw(bool forceRefresh = false);
    QCoro::Task<QList<AlbumSummaryDto>> _fetchAlbums();
    QCoro::Task<QList<ArtistSummaryDto>> _fetchArtists();
    QCoro::Task<QList<BandSummaryDto>> _fetchBands();
    QCoro::Task<QList<ArtistMemberDto>> _fetchBandMembers(QString id);
    QCoro::Task<QList<JsonValue>> _fetchAllPlaylists();
    QString _requireUserId() const;

    // Cache internals, defined in catalog_remote_data_source.cpp.
    struct RawList;
    struct AlbumIndex;
    struct ArtistIndex;
    struct BandIndex;

private:
    using RawSlot = std::shared_ptr<const RawList> CatalogRemoteDataSource::*;
    QCoro::Task<std::shared_ptr<const RawList>> _rawList(RawSlot slot, QString path);
    QCoro::Task<std::shared_ptr<const TrackStore>> _trackStore();
    QCoro::Task<std::shared_ptr<const AlbumIndex>> _albumIndex();
    QCoro::Task<std::shared_ptr<const ArtistIndex>> _artistIndex();
    QCoro::Task<std::shared_ptr<const BandIndex>> _bandIndex();

    std::shared_ptr<ApiClient> client_;
    UserIdGetter currentUserId_;
    // The track cache keeps each element as its JSON text (read again on every use) with the
    // search keys and lookups built from it once per fill. The smaller lists keep
    // their raw objects; their read records and lookups are built once per fill beside them,
    // because reading is deterministic: a repeat read gives the same records (or error).
    std::shared_ptr<const TrackStore> tracks_;
    std::shared_ptr<const RawList> albums_;
    std::shared_ptr<const RawList> artists_;
    std::shared_ptr<const RawList> bands_;
    std::shared_ptr<const AlbumIndex> albumIndex_;
    std::shared_ptr<const ArtistIndex> artistIndex_;
    std::shared_ptr<const BandIndex> bandIndex_;
};

} // namespace orvane
