// The catalogue data source: the full-list caches with their indexes, the matching helpers
// and every read of catalogue pages and the user's library.
#include "data/datasources/catalog_remote_data_source.h"

#include "core/async/worker_pool.h"
#include "core/errors/app_exception.h"
#include "core/utils/path_segment.h"
#include "data/datasources/catalog_search_keys.h"
#include "data/datasources/track_store.h"
#include "data/dtos/json_read.h"
#include "data/utils/storage_path_resolver.h"
#include "services/api/api_client.h"
#include "services/network/reply_limit.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <exception>

namespace orvane {

using namespace jsonread;

namespace {

// Caps the hits of each search method, whether it goes through an index, the track store or the
// playlists.
constexpr int kSearchLimit = 25;
constexpr int kPlatformPlaylistLimit = 100;
// Bands on a genre's page: more than it shows.
constexpr int kGenreBands = 25;

// Identifiers go into paths as one segment: a stray "/", "?" or ".." cannot reach another
// endpoint with the user's token.
QString seg(const QString &id) {
    return pathSegment(id);
}

// Liked tracks and followed artists: a list, or an object carrying it under "items" or "data".
QList<JsonValue> envelopeObjects(const JsonValue &answer) {
    // An object without either key counts as an empty list, and so does an answer that is neither
    // a list nor an object. A key that is present but holds something other than a list goes to
    // requireListObjects, which raises the type error.
    if (answer.isArray())
        return objects(answer);
    if (answer.isObject()) {
        const JsonValue inner = pick(answer, {"items", "data"});
        if (inner.isAbsent())
            return {};
        return requireListObjects(inner, "items");
    }
    return {};
}

// How many elements an answer of envelopeObjects' form holds.
qsizetype listSize(const JsonValue &answer) {
    // Used to choose between reading at once and reading on a worker: for an envelope such as
    // {"items": [3000 elements]} the number that matters is 3000, not the number of keys in the
    // object.
    return answer.isObject() ? pick(answer, {"items", "data"}).size() : answer.size();
}

// A list answer to a request that asked for at most `limit` items: only the first `limit` are
// read, so a service that sends more costs the client nothing more than it asked for.
QList<JsonValue> firstListObjects(const JsonValue &answer, const QString &path, int limit,
                                  std::string_view what) {
    // The limit goes into the reading itself, so elements past it are not turned into objects;
    // answer.size() still tells how many were sent. With a limit of 10 and 12 items sent, 10 are
    // kept and the warning names 12. A negative limit never warns.
    QList<JsonValue> out = requireListObjects(answer, what, limit);
    if (const qsizetype sent = answer.size(); limit >= 0 && sent > limit)
        qCWarning(lcApi).noquote() << path << "answered" << sent << "items for a limit of" << limit
                                   << "- the first" << limit << "are kept";
    return out;
}

// A GET of a list with a limit, cut to that limit.
QCoro::Task<QList<JsonValue>> getLimited(std::shared_ptr<ApiClient> client, QString path, int limit,
                                         std::string_view what) {
    const JsonValue answer = co_await client->get(path);
    co_return firstListObjects(answer, path, limit, what);
}

// An empty needle is contained in every string, so an empty query matches every playlist title.
bool containsLower(const QString &haystack, const QString &lowerNeedle) {
    return haystack.contains(lowerNeedle, Qt::CaseInsensitive);
}

// Reading a list this long (records, lookups, search keys) runs on a worker thread, so the
// interface keeps painting; a shorter one is read at once.
constexpr qsizetype kWorkerItems = 2000;

// Runs `work` here for up to 1999 items and on a data worker from 2000 on. The work must therefore
// own what it touches: callers capture shared pointers and values instead of `this`, because the
// data source's caches may be replaced while the worker reads.
template <typename F>
QCoro::Task<std::invoke_result_t<F>> readOnWorkerIfLong(qsizetype items, F work) {
    using R = std::invoke_result_t<F>;
    if (items < kWorkerItems)
        co_return work();
    using Result = std::pair<std::optional<R>, std::exception_ptr>;
    // Named, not a temporary of the co_await expression: GCC 12 destroys such a temporary twice.
    QFuture<Result> reading = runOnDataWorker([work = std::move(work)]() -> Result {
        // The exception leaves the worker as a value inside the pair and is rethrown after the
        // await, so callers see the same exception type whether the reading ran here or on the
        // worker.
        try {
            return {work(), nullptr};
        } catch (...) {
            return {std::nullopt, std::current_exception()};
        }
    });
    Result result = co_await reading;
    if (result.second)
        std::rethrow_exception(result.second);
    // Without an exception the optional holds a value, because the worker fills exactly one half
    // of the pair.
    co_return std::move(*result.first);
}

// Awaits every started task, then rethrows the first failure: no request outlives the call.
template <typename T>
QCoro::Task<std::pair<std::optional<T>, std::exception_ptr>> settle(QCoro::Task<T> task) {
    // Turns a failure into a value, so awaiting one request never throws past the others that are
    // still running. Exactly one half of the pair is set, and callers must pass the second halves
    // to rethrowFirst before they open the first ones.
    try {
        co_return std::pair<std::optional<T>, std::exception_ptr>{co_await std::move(task),
                                                                  nullptr};
    } catch (...) {
        co_return std::pair<std::optional<T>, std::exception_ptr>{std::nullopt,
                                                                  std::current_exception()};
    }
}

// First means first in the list, not first in time: if both the artist and the popular tracks
// fail, the artist's error is the one thrown. Null entries are requests that succeeded.
void rethrowFirst(const QList<std::exception_ptr> &errors) {
    for (const auto &e : errors) {
        if (e)
            std::rethrow_exception(e);
    }
}

} // namespace

// One downloaded full list, filled once and shared as const from then on. Indexes and running
// workers hold it through a shared pointer, so clearing or replacing the cache does not take it
// away from them.
struct CatalogRemoteDataSource::RawList {
    QList<JsonValue> items;
    QHash<QString, qsizetype> firstById; // the first index of each "id" (as any)
};

// A full list's search keys and lookups beside its raw objects. Records are read from the raw
// object when asked for (reading is deterministic: a repeat read gives the same record), so a
// long list is not held a second time as records. Positions are the raw list's: every element
// is read once when the index is built, and the first refused one fails the list.
template <typename T>
struct CatalogRecordIndex {
    using Read = T (*)(const JsonValue &);
    CatalogRecordIndex(std::shared_ptr<const CatalogRemoteDataSource::RawList> raw, Read reader)
        : source(std::move(raw))
        , read(reader) {}

    // Also tells whether the index is still current: an index is reused only while this pointer
    // equals the one the raw cache returns.
    std::shared_ptr<const CatalogRemoteDataSource::RawList> source;
    Read read;
    // Set by readEach when an element is refused. first, all, at and firstMatches rethrow it, but
    // record() does not look at it, so code that calls record() or goes to `source` directly has
    // to decide for itself whether a failed list matters.
    std::exception_ptr readError;
    CatalogSearchKeys search;

    T record(qsizetype i) const { return read(source->items[i]); }
    // The first `n` records; a list fails as a whole on its first refused element.
    QList<T> first(qsizetype n) const {
        if (readError)
            std::rethrow_exception(readError);
        // A list shorter than `n` gives all its elements. `n` must not be negative, since qMin
        // only bounds it from above.
        return readAll<T>(source->items.first(qMin(n, source->items.size())), read);
    }
    QList<T> all() const { return first(source->items.size()); }
    // The records at `positions`, in order.
    QList<T> at(const QList<qsizetype> &positions) const {
        // This check comes before the positions are used: the lookups of a failed list are
        // emptied, and without it a refused list would look like one with no matching records.
        if (readError)
            std::rethrow_exception(readError);
        QList<T> out;
        out.reserve(positions.size());
        for (qsizetype i : positions)
            out.append(record(i));
        return out;
    }
    // The first kSearchLimit records whose key contains the lower-cased query.
    QList<T> firstMatches(const QString &lowerQuery) const {
        if (readError)
            std::rethrow_exception(readError);
        QList<T> out;
        search.forEachMatch(lowerQuery, [&](qsizetype i) {
            // The return value says whether to go on. After the 25th record the size is 25, the
            // comparison is false and the search ends, so later matches are not read.
            out.append(record(i));
            return out.size() < kSearchLimit;
        });
        return out;
    }
    // Reads every element once, handing each record to `each` with its position; on the first
    // refused element the lookups built so far are dropped.
    template <typename Each>
    void readEach(Each each) {
        const QList<JsonValue> &items = source->items;
        search.reserve(items.size(), items.size() * 24);
        try {
            for (qsizetype i = 0; i < items.size(); ++i)
                each(i, read(items[i]));
        } catch (...) {
            // The error is kept instead of thrown, so the index can still be built and cached.
            // Calls that find the same raw list then rethrow the error without reading the list
            // again.
            readError = std::current_exception();
            search = CatalogSearchKeys();
        }
    }
};

// Groups album positions by key, so that artist, genre and band pages pick out their albums
// without going through the whole list.
struct CatalogRemoteDataSource::AlbumIndex : CatalogRecordIndex<AlbumSummaryDto> {
    using CatalogRecordIndex::CatalogRecordIndex;
    // Positions by what albumMatchArtist / albumMatchGenre compare.
    QHash<QString, QList<qsizetype>> byArtist;
    QHash<QString, QList<qsizetype>> byGenre;
    QHash<QString, QList<qsizetype>> byBand; // by "band_id", then "bandId"
};

struct CatalogRemoteDataSource::ArtistIndex : CatalogRecordIndex<ArtistSummaryDto> {
    using CatalogRecordIndex::CatalogRecordIndex;
    QHash<QString, QList<qsizetype>> byGenre; // what artistMatchGenre compares
};

// Needs no lookups beyond the name search: the genre page takes the first bands of the list
// without filtering them.
struct CatalogRemoteDataSource::BandIndex : CatalogRecordIndex<BandSummaryDto> {
    using CatalogRecordIndex::CatalogRecordIndex;
};

namespace {

// The flat key of the first cached object with the record's id, as the matching helpers see it.
std::optional<QString> flatKeyOfFirst(const CatalogRemoteDataSource::RawList &raw,
                                      const QString &recordId,
                                      std::initializer_list<std::string_view> keys);

std::optional<QString> flatKeyOfFirst(const CatalogRemoteDataSource::RawList &raw,
                                      const QString &recordId,
                                      std::initializer_list<std::string_view> keys) {
    // Elements that share an id all get the keys of the first one. If elements 0 and 4 have the
    // same id and only element 0 names an artist, the index files both 0 and 4 under that artist,
    // which agrees with what flatMatch answers for their records.
    const auto it = raw.firstById.constFind(recordId);
    if (it == raw.firstById.cend())
        return std::nullopt;
    return any(pick(raw.items[*it], keys));
}

} // namespace

CatalogRemoteDataSource::CatalogRemoteDataSource(std::shared_ptr<ApiClient> client,
                                                 UserIdGetter currentUserId)
    : client_(std::move(client))
    , currentUserId_(std::move(currentUserId)) {}

CatalogRemoteDataSource::~CatalogRemoteDataSource() = default;

// --- caches ---

QCoro::Task<std::shared_ptr<const CatalogRemoteDataSource::RawList>>
CatalogRemoteDataSource::_rawList(RawSlot slot, QString path) {
    // Cached values go out as copies: QCoro's co_return moves from a plain lvalue, which
    // would empty the cache.
    if (this->*slot)
        co_return std::shared_ptr<const RawList>(this->*slot);
    const JsonValue answer = co_await client_->get(path);
    // The lambda copies the answer and touches no member, because it may run on a worker thread.
    auto read = [answer]() -> std::shared_ptr<const RawList> {
        auto list = std::make_shared<RawList>();
        list->items = requireListObjects(answer, "list");
        list->firstById.reserve(list->items.size());
        for (qsizetype i = 0; i < list->items.size(); ++i) {
            const auto id = any(list->items[i]["id"]);
            // The first element with an id wins, and elements without one are left out of the
            // lookup but stay in the list. Ids a, b, a give a = 0 and b = 1.
            if (id && !list->firstById.contains(*id))
                list->firstById.insert(*id, i);
        }
        return list;
    };
    std::shared_ptr<const RawList> list =
        co_await readOnWorkerIfLong(answer.size(), std::move(read));
    // Stored only after the whole list was read, so a failed request or a refused list leaves the
    // slot empty and the next call asks again. Two calls that start before the first answer each
    // send a request, and the one finishing later sets the slot.
    this->*slot = list;
    co_return list;
}

QCoro::Task<std::shared_ptr<const TrackStore>> CatalogRemoteDataSource::_trackStore() {
    if (tracks_)
        co_return std::shared_ptr<const TrackStore>(tracks_);
    // The list is read on a worker thread while it arrives.
    TrackStoreBuilder builder;
    // The builder lives in this coroutine's frame and takes in the answer as it arrives, so it has
    // to outlast both awaits. finish() comes after getInto, once the whole answer has been handed
    // over.
    co_await client_->getInto(QStringLiteral("/api/v1/tracks/"), builder, answer_caps::kTrackList);
    // A refused track does not have to fail here: it can come back as the store's readError, and
    // callers choose what to do with it. Most rethrow it at once, while fetchAlbum first tries the
    // lookup that does not need the whole list.
    std::shared_ptr<const TrackStore> store = co_await builder.finish();
    tracks_ = store; // of two fills running together the later one stays
    co_return store;
}

QCoro::Task<QList<JsonValue>> CatalogRemoteDataSource::_fetchTracksRaw() {
    const auto store = co_await _trackStore();
    co_return store->objects();
}

QCoro::Task<QList<TrackDto>> CatalogRemoteDataSource::_fetchTracks() {
    const auto store = co_await _trackStore();
    if (store->readError)
        std::rethrow_exception(store->readError);
    co_return readAll<TrackDto>(store->objects(), &TrackDto::fromMap);
}

QCoro::Task<QList<JsonValue>> CatalogRemoteDataSource::_fetchAlbumsRaw(bool forceRefresh) {
    // The old list is dropped before the request, so if the request fails the next call downloads
    // again instead of showing the old albums. The index goes with it, because it would otherwise
    // keep the old raw list in memory.
    if (forceRefresh) {
        albums_.reset();
        albumIndex_.reset();
    }
    const auto list =
        co_await _rawList(&CatalogRemoteDataSource::albums_, QStringLiteral("/api/v1/albums/"));
    // The items are const here, so this is a shared QList copy and the cached list stays whole.
    co_return list->items;
}

QCoro::Task<std::shared_ptr<const CatalogRemoteDataSource::AlbumIndex>>
CatalogRemoteDataSource::_albumIndex() {
    const auto raw =
        co_await _rawList(&CatalogRemoteDataSource::albums_, QStringLiteral("/api/v1/albums/"));
    // Compares pointers, not contents. If a refresh replaced the raw list while an older index was
    // being built, the older index may be stored last, but its source no longer matches and the
    // next call builds a new one.
    if (albumIndex_ && albumIndex_->source == raw)
        co_return std::shared_ptr<const AlbumIndex>(albumIndex_);
    auto build = [raw]() -> std::shared_ptr<const AlbumIndex> {
        auto index = std::make_shared<AlbumIndex>(raw, &AlbumSummaryDto::fromListMap);
        // Filled straight from the raw objects in a pass of its own, before any record is read, so
        // it does not depend on whether the records can be read. Each element counts with its own
        // band key here, not with that of the first element with the same id.
        for (qsizetype i = 0; i < raw->items.size(); ++i) {
            if (const auto bandId = any(pick(raw->items[i], {"band_id", "bandId"})))
                index->byBand[*bandId].append(i);
        }
        index->readEach([&](qsizetype i, const AlbumSummaryDto &a) {
            // add() takes no position, so it has to be called once for each element and in list
            // order; otherwise the positions that forEachMatch hands back would point at other
            // albums.
            index->search.add(a.title);
            if (const auto artist = flatKeyOfFirst(*raw, a.id, {"artist_id", "artistId"}))
                index->byArtist[*artist].append(i);
            if (const auto genre = flatKeyOfFirst(*raw, a.id, {"genre_id", "genreId"}))
                index->byGenre[*genre].append(i);
        });
        // readEach clears only the search keys, so the half-filled lookups are cleared here.
        // byBand stays, which lets a band page open as long as the band's own albums can be read,
        // even if an album elsewhere in the list is refused.
        if (index->readError) {
            index->byArtist.clear();
            index->byGenre.clear();
        }
        return index;
    };
    std::shared_ptr<const AlbumIndex> index =
        co_await readOnWorkerIfLong(raw->items.size(), std::move(build));
    albumIndex_ = index;
    co_return index;
}

QCoro::Task<QList<AlbumSummaryDto>> CatalogRemoteDataSource::_fetchAlbums() {
    const auto index = co_await _albumIndex();
    co_return index->all();
}

QCoro::Task<std::shared_ptr<const CatalogRemoteDataSource::ArtistIndex>>
CatalogRemoteDataSource::_artistIndex() {
    const auto raw =
        co_await _rawList(&CatalogRemoteDataSource::artists_, QStringLiteral("/api/v1/artists/"));
    if (artistIndex_ && artistIndex_->source == raw)
        co_return std::shared_ptr<const ArtistIndex>(artistIndex_);
    auto build = [raw]() -> std::shared_ptr<const ArtistIndex> {
        auto index = std::make_shared<ArtistIndex>(raw, &ArtistSummaryDto::fromMap);
        // Works as in _albumIndex: one key per element in list order, and the genre comes from the
        // first raw element with the artist's id.
        index->readEach([&](qsizetype i, const ArtistSummaryDto &a) {
            index->search.add(a.name);
            if (const auto genre = flatKeyOfFirst(*raw, a.id, {"genre_id", "genreId"}))
                index->byGenre[*genre].append(i);
        });
        if (index->readError)
            index->byGenre.clear();
        return index;
    };
    std::shared_ptr<const ArtistIndex> index =
        co_await readOnWorkerIfLong(raw->items.size(), std::move(build));
    artistIndex_ = index;
    co_return index;
}

QCoro::Task<QList<ArtistSummaryDto>> CatalogRemoteDataSource::_fetchArtists() {
    const auto index = co_await _artistIndex();
    co_return index->all();
}

QCoro::Task<std::shared_ptr<const CatalogRemoteDataSource::BandIndex>>
CatalogRemoteDataSource::_bandIndex() {
    const auto raw =
        co_await _rawList(&CatalogRemoteDataSource::bands_, QStringLiteral("/api/v1/bands/"));
    if (bandIndex_ && bandIndex_->source == raw)
        co_return std::shared_ptr<const BandIndex>(bandIndex_);
    auto build = [raw]() -> std::shared_ptr<const BandIndex> {
        auto index = std::make_shared<BandIndex>(raw, &BandSummaryDto::fromListMap);
        index->readEach([&](qsizetype, const BandSummaryDto &b) { index->search.add(b.name); });
        return index;
    };
    std::shared_ptr<const BandIndex> index =
        co_await readOnWorkerIfLong(raw->items.size(), std::move(build));
    bandIndex_ = index;
    co_return index;
}

QCoro::Task<QList<BandSummaryDto>> CatalogRemoteDataSource::_fetchBands() {
    const auto index = co_await _bandIndex();
    co_return index->all();
}

// Not cached, so each band page asks for its members anew.
QCoro::Task<QList<ArtistMemberDto>> CatalogRemoteDataSource::_fetchBandMembers(QString id) {
    const JsonValue answer = co_await client_->get(QStringLiteral("/api/v1/bands/") + seg(id) +
                                                   QStringLiteral("/members"));
    co_return readAll<ArtistMemberDto>(requireListObjects(answer, "members"),
                                       &ArtistMemberDto::fromMap);
}

// Unlike albums, artists, bands and tracks, playlists are kept in no cache: each platform, search
// and library read sends a new request and sees the current list.
QCoro::Task<QList<JsonValue>> CatalogRemoteDataSource::_fetchAllPlaylists() {
    const JsonValue answer = co_await client_->get(QStringLiteral("/api/v1/playlists/"));
    // Named, not a temporary of the co_await expression: GCC 12 destroys such a temporary twice.
    auto read = [answer] {
        return requireListObjects(answer, "playlists");
    };
    QList<JsonValue> all = co_await readOnWorkerIfLong(answer.size(), std::move(read));
    co_return all;
}

// A missing getter, a getter without an answer and an empty id all count as not signed in, so
// callers never build a request or a comparison on an empty user id.
QString CatalogRemoteDataSource::_requireUserId() const {
    const std::optional<QString> id = currentUserId_ ? currentUserId_() : std::nullopt;
    if (!id || id->isEmpty())
        throw AppException(QStringLiteral("User not authenticated"));
    return *id;
}

// --- matching helpers ---

namespace {

// Answers from the cached raw list alone and loads nothing, so while the list is not loaded every
// match is false. The record itself carries no such key; its id leads to the first raw element,
// whose key is compared.
bool flatMatch(const CatalogRemoteDataSource::RawList *cache, const QString &id,
               std::initializer_list<std::string_view> keys, const QString &wanted) {
    if (!cache)
        return false;
    const auto it = cache->firstById.constFind(id);
    if (it == cache->firstById.cend())
        return false;
    const auto value = any(pick(cache->items[*it], keys));
    // An element without the key never matches, not even an empty `wanted`.
    return value && *value == wanted;
}

} // namespace

bool CatalogRemoteDataSource::albumMatchArtist(const AlbumSummaryDto &album,
                                               const QString &artistId) const {
    return flatMatch(albums_.get(), album.id, {"artist_id", "artistId"}, artistId);
}

bool CatalogRemoteDataSource::albumMatchGenre(const AlbumSummaryDto &album,
                                              const QString &genreId) const {
    return flatMatch(albums_.get(), album.id, {"genre_id", "genreId"}, genreId);
}

// Looks in the artists' cache, so the artist list has to be loaded first; loaded albums do not
// help here.
bool CatalogRemoteDataSource::artistMatchGenre(const ArtistSummaryDto &artist,
                                               const QString &genreId) const {
    return flatMatch(artists_.get(), artist.id, {"genre_id", "genreId"}, genreId);
}

// --- reading ---

QCoro::Task<QList<ArtistSummaryDto>> CatalogRemoteDataSource::fetchAiArtists(int limit) {
    // Sends its own request and neither uses nor fills the cached artist list.
    const JsonValue answer = co_await client_->get(QStringLiteral("/api/v1/artists/"));
    auto read = [answer, limit] {
        QList<ArtistSummaryDto> out;
        for (const auto &item : requireListObjects(answer, "artists")) {
            ArtistSummaryDto a = ArtistSummaryDto::fromMap(item);
            // The loop goes on after the limit is reached, so an artist refused further down still
            // fails the whole list. A limit of 0 or less gives an empty list, not an unlimited
            // one.
            if (a.isAi && !a.isGroup && out.size() < limit)
                out.append(std::move(a));
        }
        return out;
    };
    QList<ArtistSummaryDto> out = co_await readOnWorkerIfLong(answer.size(), std::move(read));
    co_return out;
}

QCoro::Task<QList<GenreDto>> CatalogRemoteDataSource::fetchGenres(int limit) {
    const JsonValue answer = co_await client_->get(QStringLiteral("/api/v1/genres/"));
    auto read = [answer, limit] {
        auto all = readAll<GenreDto>(requireListObjects(answer, "genres"), &GenreDto::fromMap);
        // A negative limit keeps all genres. The cut comes after the reading, so a refused genre
        // beyond the limit still fails the call.
        if (limit >= 0 && all.size() > limit)
            all.resize(limit);
        return all;
    };
    QList<GenreDto> all = co_await readOnWorkerIfLong(answer.size(), std::move(read));
    co_return all;
}

QCoro::Task<QList<TrackDto>> CatalogRemoteDataSource::fetchTrendingTracks(int limit) {
    const QList<JsonValue> items = co_await getLimited(
        client_, QStringLiteral("/api/v1/tracks/popular?limit=") + QString::number(limit), limit,
        "tracks");
    co_return readAll<TrackDto>(items, &TrackDto::fromMap);
}

QCoro::Task<QList<TrackDto>> CatalogRemoteDataSource::fetchMadeForYou() {
    const QList<JsonValue> items = co_await getLimited(
        client_, QStringLiteral("/api/v1/tracks/popular?limit=10"), 10, "tracks");
    co_return readAll<TrackDto>(items, &TrackDto::fromMap);
}

QCoro::Task<ReleaseFeedDto>
CatalogRemoteDataSource::fetchReleaseFeed(int albumLimit, bool forceRefresh, int trackLimit) {
    // The albums come first and the new tracks are asked for only once they have arrived, so a
    // failed album request ends the call before the second one is sent. forceRefresh affects the
    // albums only; the new tracks are requested on every call.
    const auto albums = co_await _fetchAlbumsRaw(forceRefresh);
    ReleaseFeedDto feed;
    // Only the albums the feed shows are read.
    feed.albums = readAll<AlbumReleaseDto>(
        albumLimit >= 0 && albums.size() > albumLimit ? albums.first(albumLimit) : albums,
        &AlbumReleaseDto::fromMap);
    const QList<JsonValue> tracks = co_await getLimited(
        client_, QStringLiteral("/api/v1/tracks/new?limit=") + QString::number(trackLimit),
        trackLimit, "tracks");
    feed.newTracks = readAll<TrackDto>(tracks, &TrackDto::fromMap);
    co_return feed;
}

QCoro::Task<QList<PlaylistSummaryDto>> CatalogRemoteDataSource::fetchPlatformPlaylists() {
    const auto all = co_await _fetchAllPlaylists();
    auto read = [all] {
        QList<PlaylistSummaryDto> out;
        for (const auto &item : all) {
            // Playlists without the flag, or with it set to false, are skipped before
            // PlaylistSummaryDto reads them, so their other fields cannot fail this list.
            if (boolean(pick(item, {"is_platform", "isPlatform"}), "is_platform").value_or(false))
                out.append(PlaylistSummaryDto::fromMap(item));
        }
        // The list is cut only after every flagged playlist was read, so a refused one beyond the
        // first 100 still fails the call.
        if (out.size() > kPlatformPlaylistLimit)
            out.resize(kPlatformPlaylistLimit);
        return out;
    };
    QList<PlaylistSummaryDto> out = co_await readOnWorkerIfLong(all.size(), std::move(read));
    co_return out;
}

QCoro::Task<QList<ArtistSummaryDto>> CatalogRemoteDataSource::searchArtists(QString query) {
    const auto index = co_await _artistIndex();
    // The query is lower-cased because the search keys are matched against a lower-cased one. The
    // match runs on the calling thread; only building the index goes to a worker.
    co_return index->firstMatches(query.toLower());
}

QCoro::Task<QList<BandSummaryDto>> CatalogRemoteDataSource::searchBands(QString query) {
    const auto index = co_await _bandIndex();
    co_return index->firstMatches(query.toLower());
}

QCoro::Task<QList<AlbumSummaryDto>> CatalogRemoteDataSource::searchAlbums(QString query) {
    const auto index = co_await _albumIndex();
    co_return index->firstMatches(query.toLower());
}

QCoro::Task<QList<TrackDto>> CatalogRemoteDataSource::searchTracks(QString query) {
    const auto store = co_await _trackStore();
    // The store's search does not check this itself, unlike firstMatches of the indexes.
    if (store->readError)
        std::rethrow_exception(store->readError);
    QList<TrackDto> out;
    store->search.forEachMatch(query.toLower(), [&](qsizetype i) {
        out.append(store->read(i));
        return out.size() < kSearchLimit;
    });
    co_return out;
}

QCoro::Task<QList<PlaylistSummaryDto>> CatalogRemoteDataSource::searchPlaylists(QString query) {
    const auto all = co_await _fetchAllPlaylists();
    auto read = [all, q = query.toLower()] {
        QList<PlaylistSummaryDto> out;
        for (const auto &item : all) {
            PlaylistSummaryDto p = PlaylistSummaryDto::fromMap(item);
            if (containsLower(p.title, q))
                out.append(std::move(p));
            // Stops at the 25th hit, so playlists after it are not read and cannot fail the
            // search. Those before it are all read in full, matching or not.
            if (out.size() >= kSearchLimit)
                break;
        }
        return out;
    };
    QList<PlaylistSummaryDto> out = co_await readOnWorkerIfLong(all.size(), std::move(read));
    co_return out;
}

QCoro::Task<TrackDetailDto> CatalogRemoteDataSource::fetchTrackDetail(QString id) {
    const JsonValue answer = co_await client_->get(QStringLiteral("/api/v1/tracks/") + seg(id));
    co_return TrackDetailDto::fromMap(requireObject(answer, "track"));
}

// Puts the page together from three places: the album's own answer, the tracks from the full track
// list and the artist from the artist index. These are awaited one after another, and a failure in
// any of them fails the page.
QCoro::Task<AlbumDetailDto> CatalogRemoteDataSource::fetchAlbum(QString id) {
    const JsonValue album =
        requireObject(co_await client_->get(QStringLiteral("/api/v1/albums/") + seg(id)), "album");

    AlbumDetailDto d;
    // An answer without an id falls back to the requested one. The track lookups below use the
    // requested id in either case.
    d.album.id = any(album["id"]).value_or(id);
    d.album.title = text(album["title"], "title").value_or(QStringLiteral("Album"));
    d.album.imageUrl =
        StoragePathResolver::albumImage(text(pick(album, {"imageUrl", "image_url"}), "imageUrl"));

    const auto tracks = co_await _trackStore();
    // No readError check on purpose of the order: a track refused elsewhere in the list does not
    // stop an album whose tracks are found by this lookup.
    for (qsizetype i : tracks->byFlatAlbum.value(id))
        d.tracks.append(tracks->read(i));
    if (d.tracks.isEmpty()) {
        // Tracks that name their album only through a nested album object; this pass reads
        // the whole list, so a refused element fails it.
        if (tracks->readError)
            std::rethrow_exception(tracks->readError);
        for (qsizetype i : tracks->byRecordAlbum.value(id))
            d.tracks.append(tracks->read(i));
    }

    if (const auto artistId = any(album["artist_id"])) {
        const auto artists = co_await _artistIndex();
        // record() would not report a refused list, so it is checked here before the lookup.
        if (artists->readError)
            std::rethrow_exception(artists->readError);
        const auto it = artists->source->firstById.constFind(*artistId);
        // An artist missing from the list still gets an entry that keeps its id, with a general
        // name in place of the real one.
        d.artist = it != artists->source->firstById.cend()
                       ? artists->record(*it)
                       : ArtistSummaryDto::shortArtist(*artistId, QStringLiteral("Unknown artist"),
                                                       true, false);
    } else {
        d.artist = ArtistSummaryDto::shortArtist(QString(), QStringLiteral("Unknown"), true, false);
    }

    d.releaseDate = parseDate(pick(album, {"releaseDate", "release_date"}));
    d.description = text(album["description"], "description");
    // The count and the duration come from the tracks found above, not from the album's answer, so
    // they agree with the list the page receives.
    d.trackCount = int(d.tracks.size());
    d.totalDuration = totalDuration(d.tracks);
    co_return d;
}

QCoro::Task<ArtistDetailDto> CatalogRemoteDataSource::fetchArtistDetail(QString id) {
    // The three requests run together; the page fails as a whole on any failure.
    const QString popularPath =
        QStringLiteral("/api/v1/tracks/popular?artist_id=") + seg(id) + QStringLiteral("&limit=10");
    // A QCoro task starts running when it is created, so all three requests are under way before
    // the first await below. Writing co_await on these lines would run them one after another.
    auto artistTask = settle(client_->get(QStringLiteral("/api/v1/artists/") + seg(id)));
    auto popularTask = settle(client_->get(popularPath));
    auto upcomingTask =
        settle(client_->get(QStringLiteral("/api/v1/tracks/upcoming?artist_id=") + seg(id)));
    auto artist = co_await std::move(artistTask);
    auto popular = co_await std::move(popularTask);
    auto upcoming = co_await std::move(upcomingTask);
    // Beyond this line all three optionals hold a value, which the dereferences below rely on.
    rethrowFirst({artist.second, popular.second, upcoming.second});

    ArtistDetailDto d = ArtistDetailDto::fromMap(requireObject(*artist.first, "artist"));
    d.popularTracks = readAll<TrackDto>(
        firstListObjects(*popular.first, popularPath, 10, "popular tracks"), &TrackDto::fromMap);
    d.upcomingTracks = readAll<TrackDto>(requireListObjects(*upcoming.first, "upcoming tracks"),
                                         &TrackDto::fromMap);
    // Asked for only after the three requests succeeded. The first page opened may have to load
    // the whole album list here, while later ones use the cached index.
    const auto albums = co_await _albumIndex();
    // An id without an entry gives an empty position list, so an artist without albums gets an
    // empty list and no error.
    d.albums = albums->at(albums->byArtist.value(id));
    co_return d;
}

QCoro::Task<BandDetailDto> CatalogRemoteDataSource::fetchBandDetail(QString id) {
    const QString popularPath =
        QStringLiteral("/api/v1/tracks/popular?band_id=") + seg(id) + QStringLiteral("&limit=10");
    auto bandTask = settle(client_->get(QStringLiteral("/api/v1/bands/") + seg(id)));
    auto popularTask = settle(client_->get(popularPath));
    auto band = co_await std::move(bandTask);
    auto popular = co_await std::move(popularTask);
    rethrowFirst({band.second, popular.second});

    BandDetailDto d = BandDetailDto::fromMap(requireObject(*band.first, "band"), id);
    d.popularTracks = readAll<TrackDto>(
        firstListObjects(*popular.first, popularPath, 10, "popular tracks"), &TrackDto::fromMap);
    d.members = co_await _fetchBandMembers(id);
    const auto albums = co_await _albumIndex();
    // Reads the raw elements directly instead of calling at(), which would rethrow the error of an
    // unrelated album. Only a refused album of this band fails the page.
    for (qsizetype i : albums->byBand.value(id))
        d.albums.append(AlbumSummaryDto::fromListMap(albums->source->items[i]));
    co_return d;
}

QCoro::Task<GenreDetailDto> CatalogRemoteDataSource::fetchGenreDetail(QString id) {
    const QString topPath =
        QStringLiteral("/api/v1/tracks/popular?genre_id=") + seg(id) + QStringLiteral("&limit=20");
    // Only these two requests run together. The artist, album and band lists follow one by one,
    // and each is usually answered from its cache after the first load.
    auto genreTask = settle(client_->get(QStringLiteral("/api/v1/genres/") + seg(id)));
    auto topTask = settle(client_->get(topPath));
    auto genre = co_await std::move(genreTask);
    auto top = co_await std::move(topTask);
    rethrowFirst({genre.second, top.second});

    GenreDetailDto d;
    d.genre = GenreDto::fromMap(requireObject(*genre.first, "genre"));
    d.topTracks = readAll<TrackDto>(firstListObjects(*top.first, topPath, 20, "top tracks"),
                                    &TrackDto::fromMap);
    const auto artists = co_await _artistIndex();
    // The page gets every artist and album filed under the genre, with no limit, and a refused
    // element anywhere in either list fails it.
    d.artists = artists->at(artists->byGenre.value(id));
    const auto albums = co_await _albumIndex();
    d.albums = albums->at(albums->byGenre.value(id));
    // Not narrowed to the genre; the page shows the first few.
    const auto bands = co_await _bandIndex();
    d.bands = bands->first(kGenreBands);
    co_return d;
}

QCoro::Task<PlaylistDetailDto> CatalogRemoteDataSource::fetchPlaylist(QString id) {
    const QString path = QStringLiteral("/api/v1/playlists/") + seg(id);
    JsonValue playlist;
    try {
        playlist = requireObject(co_await client_->get(path), "playlist");
    } catch (const AppException &e) {
        // Gives every failure of the request the same message but keeps the reason: an existing
        // cause is passed on, and an exception without one has its own message wrapped as the
        // cause. Only the request and the object check are inside the try, so errors from reading
        // the tracks below keep their own text.
        throw AppException(
            QStringLiteral("Failed to load playlist"),
            e.cause() ? e.cause()
                      : std::optional<AppExceptionCause>(TransportErrorCause{e.message(), 0}));
    } catch (const std::exception &e) {
        throw AppException(QStringLiteral("Failed to load playlist"),
                           TransportErrorCause{QString::fromUtf8(e.what()), 0});
    }
    QList<JsonValue> released;
    if (auto tracks = list(playlist["tracks"], "tracks")) {
        // Taken once, so all tracks are measured against the same moment.
        const QDateTime now = QDateTime::currentDateTime();
        for (const auto &t : objects(*tracks)) {
            const auto date = parseDate(pick(t, {"releaseDate", "release_date"}));
            // A track without a release date counts as released. With now at 12:00, a track dated
            // 12:00 is kept and one dated 12:01 is left out.
            if (!date || *date <= now)
                released.append(t);
        }
    }
    co_return PlaylistDetailDto::fromMap(playlist, released);
}

QCoro::Task<>
CatalogRemoteDataSource::forEachLikedTrack(std::function<void(qsizetype)> expect,
                                           std::function<void(LikedTrackDto &&)> take) {
    const JsonValue answer = co_await client_->get(QStringLiteral("/api/v1/likes/tracks"));
    if (const JsonValue inner = pick(answer, {"items", "data"});
        answer.isObject() && !inner.isAbsent() && !inner.isArray())
        envelopeObjects(answer); // the type error, before the track list is asked for
    const auto tracks = co_await _trackStore();
    if (tracks->readError)
        std::rethrow_exception(tracks->readError);
    // For 2000 likes or more this runs on a worker thread, and `expect` and `take` are called
    // there too, so they must not touch interface objects. They are called in turn, never at the
    // same time: expect once with the count, then take once per like in the order of the answer.
    auto read = [answer, tracks, expect, take] {
        const QList<JsonValue> elements = envelopeObjects(answer);
        expect(elements.size());
        for (const auto &e : elements) {
            const auto trackId = any(pick(e, {"track_id", "trackId"}));
            const auto it =
                trackId ? tracks->lastById.constFind(*trackId) : tracks->lastById.cend();
            // A like whose track is not in the full list, or that names no track, is still handed
            // over with a placeholder, so take is called as often as expect announced.
            take(LikedTrackDto::fromMap(e, it != tracks->lastById.cend()
                                               ? tracks->read(*it)
                                               : TrackDto::placeholder(trackId)));
        }
        // readOnWorkerIfLong keeps the result in a std::optional, which cannot hold void, so a
        // dummy value is returned.
        return true;
    };
    // The envelope's list, not the answer, tells how long the reading is.
    co_await readOnWorkerIfLong(listSize(answer), std::move(read));
}

QCoro::Task<QList<LikedTrackDto>> CatalogRemoteDataSource::fetchLikedTracks() {
    // Shared because both callbacks are copied into std::function objects and then into the
    // reading lambda; every copy has to fill the same list. It is moved out only after the await,
    // when nothing writes to it any more.
    auto out = std::make_shared<QList<LikedTrackDto>>();
    co_await forEachLikedTrack([out](qsizetype n) { out->reserve(n); },
                               [out](LikedTrackDto &&d) { out->append(std::move(d)); });
    co_return std::move(*out);
}

QCoro::Task<QList<RecentlyPlayedDto>> CatalogRemoteDataSource::fetchRecentlyPlayed(int limit) {
    const JsonValue answer = co_await client_->get(QStringLiteral("/api/v1/recently-played/"));
    // Checked before the track list is asked for, so an answer of the wrong form does not cost
    // that download. No "items" or "data" envelope is accepted here.
    if (!answer.isArray())
        requireListObjects(answer, "recently played"); // the type error
    const auto tracks = co_await _trackStore();
    if (tracks->readError)
        std::rethrow_exception(tracks->readError);
    auto read = [answer, tracks, limit] {
        const QList<JsonValue> elements = requireListObjects(answer, "recently played");
        QList<RecentlyPlayedDto> out;
        for (const auto &e : elements) {
            const auto trackId = any(pick(e, {"track_id", "trackId"}));
            const auto it =
                trackId ? tracks->lastById.constFind(*trackId) : tracks->lastById.cend();
            RecentlyPlayedDto entry = RecentlyPlayedDto::fromMap(
                e,
                it != tracks->lastById.cend() ? tracks->read(*it) : TrackDto::placeholder(trackId));
            // Entries whose track is not released yet are dropped before the limit is applied, so
            // they take no place from others.
            if (entry.track.isReleased())
                out.append(std::move(entry));
        }
        // Newest first, and entries with equal times keep the order of the answer. Sorting has to
        // come before the cut: plays at 10:00, 12:00 and 11:00 with a limit of 2 leave 12:00 and
        // 11:00.
        std::stable_sort(out.begin(), out.end(),
                         [](const RecentlyPlayedDto &a, const RecentlyPlayedDto &b) {
                             return a.playedAt > b.playedAt;
                         });
        if (limit >= 0 && out.size() > limit)
            out.resize(limit);
        return out;
    };
    QList<RecentlyPlayedDto> out = co_await readOnWorkerIfLong(answer.size(), std::move(read));
    co_return out;
}

QCoro::Task<QList<FollowedArtistDto>> CatalogRemoteDataSource::fetchFollowedArtists() {
    const JsonValue answer = co_await client_->get(QStringLiteral("/api/v1/follows/artists"));
    auto read = [answer] {
        return readAll<FollowedArtistDto>(envelopeObjects(answer), &FollowedArtistDto::fromMap);
    };
    // listSize looks inside the envelope, so a long list wrapped in an object still goes to a
    // worker.
    QList<FollowedArtistDto> out = co_await readOnWorkerIfLong(listSize(answer), std::move(read));
    co_return out;
}

QCoro::Task<QList<LibraryPlaylistDto>> CatalogRemoteDataSource::fetchLibraryPlaylists() {
    // Read before the first request, so a call without a user fails without using the network. The
    // same id then serves both halves, even if the user changes while the requests run.
    const QString userId = _requireUserId();
    const auto all = co_await _fetchAllPlaylists();
    auto owned = [all, userId] {
        QList<LibraryPlaylistDto> out;
        for (const auto &p : all) {
            const auto owner = any(pick(p, {"user_id", "userId"}));
            // A playlist without an owner belongs to nobody and is left out.
            if (owner && *owner == userId)
                out.append(LibraryPlaylistDto::fromOwnedMap(p));
        }
        return out;
    };
    QList<LibraryPlaylistDto> out = co_await readOnWorkerIfLong(all.size(), std::move(owned));
    const JsonValue saved = co_await client_->get(QStringLiteral("/api/v1/likes/playlists"));
    // Appended where they are read: copying a long list in was a long moment of its own.
    auto liked = [saved, userId, owned = std::move(out)] {
        QList<LibraryPlaylistDto> list = owned;
        // Saved playlists come after the owned ones, in the order of the answer, and nothing is
        // removed if a playlist is in both lists.
        for (const auto &e : requireListObjects(saved, "saved playlists"))
            list.append(LibraryPlaylistDto::fromLikedMap(e, userId));
        return list;
    };
    QList<LibraryPlaylistDto> playlists =
        co_await readOnWorkerIfLong(saved.size(), std::move(liked));
    co_return playlists;
}

} // namespace orvane
