/*
 * Each read starts a data source call and hands the running task, together with ds_, to one of the
 * shared task shapes, which awaits it, converts the records and decides what an error becomes.
 * emptyOnError serves genres, AI artists, trending tracks and platform playlists; emptyOnDenial
 * serves the searches, made-for-you and liked tracks; surface serves the release feed, the detail
 * pages and the other library lists. Picking a shape is thus picking what the caller sees on
 * failure.
 */
#include "data/repositories/catalog_repository_impl.h"

#include "data/datasources/catalog_remote_data_source.h"
#include "data/repositories/repository_tasks.h"

namespace orvane {

using namespace repository;

CatalogRepositoryImpl::CatalogRepositoryImpl(std::shared_ptr<CatalogRemoteDataSource> dataSource)
    : ds_(std::move(dataSource)) {}

// Keeps the order of the tracks and drops those not yet released at the moment of the call. It
// runs after the fetch, so a list can be shorter than the limit asked for: 20 tracks read with 3
// dated in the future give 17. Being static, it can be called from conversion lambdas that capture
// nothing and may run on a worker thread.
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
    // Any failure gives an empty list here, so a caller cannot tell an error from a catalogue
    // without genres; only the log can.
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

// The limit is not used: the data source call takes none. Unlike the trending list, only a denial
// gives an empty list; another error, such as a lost connection, reaches the caller as a Failure.
QCoro::Task<QList<Track>> CatalogRepositoryImpl::fetchMadeForYou(int) {
    return emptyOnDenial<QList<Track>>(
        ds_, ds_->fetchMadeForYou(),
        [](const auto &v) { return _releasedOnly(entities<Track>(v)); },
        [](std::exception_ptr e) {
            qCWarning(lcCatalog).noquote()
                << QStringLiteral("Permission denied for made-for-you tracks: ") + errorText(e);
        });
}

// The limit is not used here either, so the list is as long as the data source makes it.
QCoro::Task<QList<PlaylistSummary>> CatalogRepositoryImpl::fetchPlatformPlaylists(int) {
    return emptyOnError<QList<PlaylistSummary>>(
        ds_, ds_->fetchPlatformPlaylists(),
        [](const auto &v) { return entities<PlaylistSummary>(v); },
        "Failed to load platform playlists: ");
}

QCoro::Task<ReleaseFeed> CatalogRepositoryImpl::fetchReleaseFeed(int albumLimit, int trackLimit,
                                                                 bool forceRefresh) {
    // The data source takes forceRefresh between the two limits, unlike this method. An int and a
    // bool convert to each other silently, so swapped arguments would still compile.
    return surface<ReleaseFeed>(ds_, ds_->fetchReleaseFeed(albumLimit, forceRefresh, trackLimit),
                                [](const ReleaseFeedDto &v) { return v.toEntity(); });
}

// Search: a blank query answers at once, without a request.
QCoro::Task<QList<ArtistSummary>> CatalogRepositoryImpl::searchArtists(QString query, int) {
    // The trimmed text is also what gets sent: "  nova " searches for "nova", while "   " gives an
    // empty list. The four searches below follow the same steps, and none of the five uses its
    // limit.
    const QString q = query.trimmed();
    if (q.isEmpty())
        co_return {};
    // A denied search looks like one without matches and leaves no log line; other errors still
    // surface as a Failure.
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
    // Matches are converted without _releasedOnly, so unreleased tracks that the data source
    // returns stay in the result.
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

// Not a coroutine, like the detail reads below: the call starts the request and returns the task
// of surface, which holds the data source itself and needs nothing from this object afterwards.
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

namespace {

// The entries a reading of liked tracks kept, once it is done.
QCoro::Task<QList<LikedTrackEntry>> keptEntries(QCoro::Task<> reading,
                                                std::shared_ptr<QList<LikedTrackEntry>> kept) {
    // The list may be taken only after this wait, since the reading appends to it until then. If
    // the reading throws, the error leaves from here and the entries gathered so far are dropped.
    co_await std::move(reading);
    co_return std::move(*kept);
}

} // namespace

QCoro::Task<QList<LikedTrackEntry>> CatalogRepositoryImpl::fetchLikedTracks() {
    // Each liked track becomes its entry as it is read: 200,000 wire records and their entries
    // held at once passed 500 MiB.
    auto kept = std::make_shared<QList<LikedTrackEntry>>();
    // The callbacks can run after this method has returned, so they share ownership of the list
    // instead of referring to a local. The first reserves room for the count it is given, before
    // any entry is filtered out.
    QCoro::Task<> reading = ds_->forEachLikedTrack([kept](qsizetype n) { kept->reserve(n); },
                                                   [kept](LikedTrackDto &&d) {
                                                       // Converted before the test, because the released
                                                       // rule is asked of the domain track.
                                                       LikedTrackEntry e = d.toEntity();
                                                       if (e.track.isReleased())
                                                           kept->append(std::move(e));
                                                   });
    // The entries are already domain records, so the conversion hands them back unchanged; the
    // shape is used for its handling of errors.
    return emptyOnDenial<QList<LikedTrackEntry>>(
        ds_, keptEntries(std::move(reading), kept),
        [](const QList<LikedTrackEntry> &v) { return v; },
        [](std::exception_ptr) {
            qCWarning(lcCatalog) << "Permission denied when loading liked tracks";
        });
}

// A denial surfaces as a Failure here, where liked tracks would give an empty list.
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

// The limit applies to the fetch and the released filter comes after it, so 50 entries read with 2
// unreleased tracks give 48. The filter sits inside the conversion and so moves to the worker
// thread with it for long lists.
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

} // namespace orvane
