#include "data/repositories/catalog_repository_impl.h"

#include "core/async/worker_pool.h"
#include "core/errors/app_exception.h"
#include "core/errors/failure.h"
#include "data/datasources/catalog_remote_data_source.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <optional>

Q_LOGGING_CATEGORY(lcCatalog, "orvane.catalog")

namespace orvane {

namespace {

using DataSourcePtr = std::shared_ptr<CatalogRemoteDataSource>;

template <typename T, typename Dto>
QList<T> entities(const QList<Dto> &dtos) {
    QList<T> out;
    out.reserve(dtos.size());
    for (const auto &d : dtos)
        out.append(d.toEntity());
    return out;
}

// A list this long becomes records on a worker thread, so the interface keeps painting.
constexpr qsizetype kWorkerItems = 2000;

template <typename Out, typename In, typename Convert>
QCoro::Task<Out> converted(In value, Convert convert) {
    if constexpr (requires { qsizetype(value.size()); }) {
        if (value.size() >= kWorkerItems) {
            using Result = std::pair<std::optional<Out>, std::exception_ptr>;
            // Named, not a temporary of the co_await expression: GCC 12 destroys such a
            // temporary twice.
            QFuture<Result> converting =
                QtConcurrent::run(dataWorkers(), [value = std::move(value), convert]() -> Result {
                    try {
                        return {Out(convert(value)), nullptr};
                    } catch (...) {
                        return {std::nullopt, std::current_exception()};
                    }
                });
            Result result = co_await converting;
            if (result.second)
                std::rethrow_exception(result.second);
            co_return std::move(*result.first);
        }
    }
    co_return convert(value);
}

// Each shape takes the data source's running task and keeps the data source alive until the
// task has finished, even when the scope replaces it meanwhile.

// Every error surfaces as a Failure.
template <typename Out, typename In, typename Convert>
QCoro::Task<Out> surface(DataSourcePtr keep, QCoro::Task<In> task, Convert convert) {
    try {
        In value = co_await std::move(task);
        co_return co_await converted<Out>(std::move(value), convert);
    } catch (...) {
        CatalogRepositoryImpl::_mapError(std::current_exception());
    }
    Q_UNUSED(keep);
}

QCoro::Task<> surfaceVoid(DataSourcePtr keep, QCoro::Task<> task) {
    try {
        co_await std::move(task);
    } catch (...) {
        CatalogRepositoryImpl::_mapError(std::current_exception());
    }
    Q_UNUSED(keep);
}

// Lists a screen can live without: every error is logged and gives an empty list.
template <typename Out, typename In, typename Convert>
QCoro::Task<Out> emptyOnError(DataSourcePtr keep, QCoro::Task<In> task, Convert convert,
                              const char *logPrefix) {
    try {
        In value = co_await std::move(task);
        co_return co_await converted<Out>(std::move(value), convert);
    } catch (...) {
        qCWarning(lcCatalog).noquote()
            << QString::fromUtf8(logPrefix) + errorText(std::current_exception());
    }
    Q_UNUSED(keep);
    co_return Out{};
}

// Library lists: a denied request gives an empty list, any other error a Failure.
template <typename Out, typename In, typename Convert, typename OnDenied>
QCoro::Task<Out> emptyOnDenial(DataSourcePtr keep, QCoro::Task<In> task, Convert convert,
                               OnDenied onDenied) {
    std::exception_ptr error;
    try {
        In value = co_await std::move(task);
        co_return co_await converted<Out>(std::move(value), convert);
    } catch (...) {
        error = std::current_exception();
    }
    Q_UNUSED(keep);
    if (!CatalogRepositoryImpl::_isPermissionDenied(error))
        CatalogRepositoryImpl::_mapError(error);
    onDenied(error);
    co_return Out{};
}

auto silent = [](std::exception_ptr) {
};

} // namespace

CatalogRepositoryImpl::CatalogRepositoryImpl(std::shared_ptr<CatalogRemoteDataSource> dataSource)
    : ds_(std::move(dataSource)) {}

void CatalogRepositoryImpl::_mapError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Failure &) {
        throw;
    } catch (const UploadCancelled &) {
        throw CancelledFailure(); // the user's choice, not the service's failure
    } catch (const AppException &e) {
        if (auto refused = RefusedFailure::from(e))
            throw *refused;
        throw NetworkFailure(e.statusCode(), e.isUnreachable());
    } catch (...) {
        throw UnknownFailure();
    }
}

bool CatalogRepositoryImpl::_isPermissionDenied(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppException &e) {
        // A refused session by its status; any other status only when the service's text says
        // so (a 403 for a private list reads "forbidden"), never a "401" elsewhere in a message.
        if (e.statusCode() == 401)
            return true;
        const QString m = e.message().toLower();
        return m.contains(QLatin1String("unauthorized")) || m.contains(QLatin1String("forbidden"));
    } catch (...) {
        return false;
    }
}

QList<Track> CatalogRepositoryImpl::_releasedOnly(const QList<Track> &tracks) {
    QList<Track> out;
    out.reserve(tracks.size());
    for (const auto &t : tracks) {
        if (t.isReleased())
            out.append(t);
    }
    return out;
}

// --- reading ---

QCoro::Task<QList<Genre>> CatalogRepositoryImpl::fetchGenres(int limit) {
    return emptyOnError<QList<Genre>>(
        ds_, ds_->fetchGenres(limit), [](const auto &v) { return entities<Genre>(v); },
        "Failed to load genres: ");
}

QCoro::Task<QList<ArtistSummary>> CatalogRepositoryImpl::fetchAiArtists(int limit) {
    return emptyOnError<QList<ArtistSummary>>(
        ds_, ds_->fetchAiArtists(limit), [](const auto &v) { return entities<ArtistSummary>(v); },
        "Failed to load artists: ");
}

QCoro::Task<QList<Track>> CatalogRepositoryImpl::fetchTrendingTracks(int limit) {
    return emptyOnError<QList<Track>>(
        ds_, ds_->fetchTrendingTracks(limit),
        [](const auto &v) { return _releasedOnly(entities<Track>(v)); },
        "Failed to load trending tracks: ");
}

QCoro::Task<QList<Track>> CatalogRepositoryImpl::fetchMadeForYou(int) {
    return emptyOnDenial<QList<Track>>(
        ds_, ds_->fetchMadeForYou(),
        [](const auto &v) { return _releasedOnly(entities<Track>(v)); },
        [](std::exception_ptr e) {
            qCWarning(lcCatalog).noquote()
                << QStringLiteral("Permission denied for made-for-you tracks: ") + errorText(e);
        });
}

QCoro::Task<QList<PlaylistSummary>> CatalogRepositoryImpl::fetchPlatformPlaylists(int) {
    return emptyOnError<QList<PlaylistSummary>>(
        ds_, ds_->fetchPlatformPlaylists(),
        [](const auto &v) { return entities<PlaylistSummary>(v); },
        "Failed to load platform playlists: ");
}

QCoro::Task<ReleaseFeed> CatalogRepositoryImpl::fetchReleaseFeed(int albumLimit, int trackLimit,
                                                                 bool forceRefresh) {
    return surface<ReleaseFeed>(ds_, ds_->fetchReleaseFeed(albumLimit, forceRefresh, trackLimit),
                                [](const ReleaseFeedDto &v) { return v.toEntity(); });
}

// Search: a blank query answers at once, without a request.
QCoro::Task<QList<ArtistSummary>> CatalogRepositoryImpl::searchArtists(QString query, int) {
    const QString q = query.trimmed();
    if (q.isEmpty())
        co_return {};
    co_return co_await emptyOnDenial<QList<ArtistSummary>>(
        ds_, ds_->searchArtists(q), [](const auto &v) { return entities<ArtistSummary>(v); },
        silent);
}

QCoro::Task<QList<BandSummary>> CatalogRepositoryImpl::searchBands(QString query, int) {
    const QString q = query.trimmed();
    if (q.isEmpty())
        co_return {};
    co_return co_await emptyOnDenial<QList<BandSummary>>(
        ds_, ds_->searchBands(q), [](const auto &v) { return entities<BandSummary>(v); }, silent);
}

QCoro::Task<QList<AlbumSummary>> CatalogRepositoryImpl::searchAlbums(QString query, int) {
    const QString q = query.trimmed();
    if (q.isEmpty())
        co_return {};
    co_return co_await emptyOnDenial<QList<AlbumSummary>>(
        ds_, ds_->searchAlbums(q), [](const auto &v) { return entities<AlbumSummary>(v); }, silent);
}

QCoro::Task<QList<Track>> CatalogRepositoryImpl::searchTracks(QString query, int) {
    const QString q = query.trimmed();
    if (q.isEmpty())
        co_return {};
    co_return co_await emptyOnDenial<QList<Track>>(
        ds_, ds_->searchTracks(q), [](const auto &v) { return entities<Track>(v); }, silent);
}

QCoro::Task<QList<PlaylistSummary>> CatalogRepositoryImpl::searchPlaylists(QString query, int) {
    const QString q = query.trimmed();
    if (q.isEmpty())
        co_return {};
    co_return co_await emptyOnDenial<QList<PlaylistSummary>>(
        ds_, ds_->searchPlaylists(q), [](const auto &v) { return entities<PlaylistSummary>(v); },
        silent);
}

QCoro::Task<TrackDetail> CatalogRepositoryImpl::fetchTrack(QString trackId) {
    return surface<TrackDetail>(ds_, ds_->fetchTrackDetail(trackId),
                                [](const TrackDetailDto &v) { return v.toEntity(); });
}

QCoro::Task<AlbumDetail> CatalogRepositoryImpl::fetchAlbum(QString albumId) {
    return surface<AlbumDetail>(ds_, ds_->fetchAlbum(albumId),
                                [](const AlbumDetailDto &v) { return v.toEntity(); });
}

QCoro::Task<ArtistDetail> CatalogRepositoryImpl::fetchArtist(QString artistId) {
    return surface<ArtistDetail>(ds_, ds_->fetchArtistDetail(artistId),
                                 [](const ArtistDetailDto &v) { return v.toEntity(); });
}

QCoro::Task<BandDetail> CatalogRepositoryImpl::fetchBand(QString bandId) {
    return surface<BandDetail>(ds_, ds_->fetchBandDetail(bandId),
                               [](const BandDetailDto &v) { return v.toEntity(); });
}

QCoro::Task<GenreDetail> CatalogRepositoryImpl::fetchGenre(QString genreId) {
    return surface<GenreDetail>(ds_, ds_->fetchGenreDetail(genreId),
                                [](const GenreDetailDto &v) { return v.toEntity(); });
}

QCoro::Task<PlaylistDetail> CatalogRepositoryImpl::fetchPlaylist(QString playlistId) {
    return surface<PlaylistDetail>(ds_, ds_->fetchPlaylist(playlistId),
                                   [](const PlaylistDetailDto &v) { return v.toEntity(); });
}

QCoro::Task<QList<LikedTrackEntry>> CatalogRepositoryImpl::fetchLikedTracks() {
    return emptyOnDenial<QList<LikedTrackEntry>>(
        ds_, ds_->fetchLikedTracks(),
        [](const QList<LikedTrackDto> &v) {
            QList<LikedTrackEntry> out;
            for (const auto &d : v) {
                LikedTrackEntry e = d.toEntity();
                if (e.track.isReleased())
                    out.append(std::move(e));
            }
            return out;
        },
        [](std::exception_ptr) {
            qCWarning(lcCatalog) << "Permission denied when loading liked tracks";
        });
}

QCoro::Task<QList<FollowedArtistEntry>> CatalogRepositoryImpl::fetchFollowedArtists() {
    return surface<QList<FollowedArtistEntry>>(ds_, ds_->fetchFollowedArtists(), [](const auto &v) {
        return entities<FollowedArtistEntry>(v);
    });
}

QCoro::Task<QList<LibraryPlaylistEntry>> CatalogRepositoryImpl::fetchLibraryPlaylists() {
    return surface<QList<LibraryPlaylistEntry>>(
        ds_, ds_->fetchLibraryPlaylists(),
        [](const auto &v) { return entities<LibraryPlaylistEntry>(v); });
}

QCoro::Task<QList<RecentlyPlayedEntry>> CatalogRepositoryImpl::fetchRecentlyPlayed(int limit) {
    return surface<QList<RecentlyPlayedEntry>>(ds_, ds_->fetchRecentlyPlayed(limit),
                                               [](const QList<RecentlyPlayedDto> &v) {
                                                   QList<RecentlyPlayedEntry> out;
                                                   for (const auto &d : v) {
                                                       RecentlyPlayedEntry e = d.toEntity();
                                                       if (e.track.isReleased())
                                                           out.append(std::move(e));
                                                   }
                                                   return out;
                                               });
}

// --- library changes ---

QCoro::Task<> CatalogRepositoryImpl::likeTrack(QString trackId) {
    return surfaceVoid(ds_, ds_->likeTrack(trackId));
}
QCoro::Task<> CatalogRepositoryImpl::unlikeTrack(QString trackId) {
    return surfaceVoid(ds_, ds_->unlikeTrack(trackId));
}
QCoro::Task<> CatalogRepositoryImpl::followArtist(QString artistId) {
    return surfaceVoid(ds_, ds_->followArtist(artistId));
}
QCoro::Task<> CatalogRepositoryImpl::unfollowArtist(QString artistId) {
    return surfaceVoid(ds_, ds_->unfollowArtist(artistId));
}
QCoro::Task<> CatalogRepositoryImpl::savePlaylist(QString playlistId) {
    return surfaceVoid(ds_, ds_->savePlaylist(playlistId));
}
QCoro::Task<> CatalogRepositoryImpl::unsavePlaylist(QString playlistId) {
    return surfaceVoid(ds_, ds_->unsavePlaylist(playlistId));
}
QCoro::Task<QString> CatalogRepositoryImpl::createPlaylist(QString title,
                                                           std::optional<QString> description,
                                                           bool isPublic) {
    return surface<QString>(ds_, ds_->createPlaylist(title, description, isPublic),
                            [](const QString &id) { return id; });
}
QCoro::Task<> CatalogRepositoryImpl::addTrackToPlaylist(QString playlistId, QString trackId) {
    return surfaceVoid(ds_, ds_->addTrackToPlaylist(playlistId, trackId));
}
QCoro::Task<> CatalogRepositoryImpl::removeTrackFromPlaylist(QString playlistId, QString trackId) {
    return surfaceVoid(ds_, ds_->removeTrackFromPlaylist(playlistId, trackId));
}
QCoro::Task<> CatalogRepositoryImpl::reportPlay(QString trackId, int seconds) {
    return surfaceVoid(ds_, ds_->reportPlay(trackId, seconds));
}
QCoro::Task<> CatalogRepositoryImpl::recordRecentlyPlayed(QString trackId) {
    return surfaceVoid(ds_, ds_->recordRecentlyPlayed(trackId));
}

// --- creator studio ---

QCoro::Task<QString> CatalogRepositoryImpl::uploadFile(UploadFileInput input) {
    return surface<QString>(ds_, ds_->uploadFile(std::move(input)),
                            [](const QString &name) { return name; });
}
QCoro::Task<ArtistSummary> CatalogRepositoryImpl::createArtistProfile(ArtistProfileInput input) {
    return surface<ArtistSummary>(ds_, ds_->createArtistProfile(std::move(input)),
                                  [](const ArtistSummaryDto &v) { return v.toEntity(); });
}
QCoro::Task<BandSummary> CatalogRepositoryImpl::createBandProfile(BandProfileInput input) {
    return surface<BandSummary>(ds_, ds_->createBandProfile(std::move(input)),
                                [](const BandSummaryDto &v) { return v.toEntity(); });
}
QCoro::Task<> CatalogRepositoryImpl::addBandMember(BandMemberInput input) {
    return surfaceVoid(ds_, ds_->addBandMember(std::move(input)));
}
QCoro::Task<JsonValue> CatalogRepositoryImpl::createAlbum(AlbumInput input) {
    return surface<JsonValue>(ds_, ds_->createAlbum(std::move(input)),
                              [](const JsonValue &v) { return v; });
}
QCoro::Task<Track> CatalogRepositoryImpl::submitTrackRelease(TrackReleaseInput input) {
    return surface<Track>(ds_, ds_->submitTrackRelease(std::move(input)),
                          [](const TrackDto &v) { return v.toEntity(); });
}
QCoro::Task<JsonValue> CatalogRepositoryImpl::submitAlbumTracks(AlbumTracksInput input) {
    return surface<JsonValue>(ds_, ds_->submitAlbumTracks(std::move(input)),
                              [](const JsonValue &v) { return v; });
}
QCoro::Task<Track> CatalogRepositoryImpl::resubmitTrack(TrackResubmitInput input) {
    return surface<Track>(ds_, ds_->resubmitTrack(std::move(input)),
                          [](const TrackDto &v) { return v.toEntity(); });
}
QCoro::Task<PendingEdit> CatalogRepositoryImpl::createPendingEdit(PendingEditInput input) {
    return surface<PendingEdit>(ds_, ds_->createPendingEdit(std::move(input)),
                                [](const PendingEditDto &v) { return v.toEntity(); });
}
QCoro::Task<QList<ArtistSummary>> CatalogRepositoryImpl::fetchMyArtists() {
    return emptyOnError<QList<ArtistSummary>>(
        ds_, ds_->fetchMyArtists(), [](const auto &v) { return entities<ArtistSummary>(v); },
        "Failed to load my artists: ");
}
QCoro::Task<QList<BandSummary>> CatalogRepositoryImpl::fetchMyBands() {
    return emptyOnDenial<QList<BandSummary>>(
        ds_, ds_->fetchMyBands(), [](const auto &v) { return entities<BandSummary>(v); }, silent);
}
QCoro::Task<QList<Track>> CatalogRepositoryImpl::fetchMyTracks() {
    return emptyOnError<QList<Track>>(
        ds_, ds_->fetchMyTracks(), [](const auto &v) { return entities<Track>(v); },
        "Failed to load my tracks: ");
}
QCoro::Task<QList<PendingEdit>> CatalogRepositoryImpl::fetchMyPendingEdits() {
    return emptyOnError<QList<PendingEdit>>(
        ds_, ds_->fetchMyPendingEdits(), [](const auto &v) { return entities<PendingEdit>(v); },
        "Failed to fetch pending edits: ");
}

} // namespace orvane
