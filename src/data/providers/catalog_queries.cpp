/*
 * Backs the trending list and the album page with query objects. A setter stores the new
 * parameter, signals it and calls parametersChanged(); fetch() passes the parameter and repository
 * to a free coroutine, which wraps the typed result in a QVariant. The getters unwrap that same
 * type from value(), so the type stored and the type read must match.
 */
#include "data/providers/catalog_queries.h"

#include "domain/repositories/catalog_repository.h"

#include <stdexcept>

namespace orvane {

namespace {

// Free coroutines: they own copies of everything they use.
QCoro::Task<QVariant> loadTrending(std::shared_ptr<CatalogRepository> repository, int limit) {
    const QList<Track> tracks = co_await repository->fetchTrendingTracks(limit);
    co_return QVariant::fromValue(tracks);
}

QCoro::Task<QVariant> loadAlbum(std::shared_ptr<CatalogRepository> repository, QString id) {
    const AlbumDetail album = co_await repository->fetchAlbum(id);
    co_return QVariant::fromValue(album);
}

} // namespace

TrendingTracksQuery::TrendingTracksQuery(QObject *parent)
    : QueryBase(parent) {}

void TrendingTracksQuery::setLimit(int limit) {
    // Writing the value already held stops here, so it neither signals nor reports changed
    // parameters.
    if (limit == limit_)
        return;
    limit_ = limit;
    emit limitChanged();
    parametersChanged();
}

QList<Track> TrendingTracksQuery::tracks() const {
    // QVariant gives an empty list when it holds no value of this type.
    return value().value<QList<Track>>();
}

QVariantList TrendingTracksQuery::tracksVariant() const {
    return qmlview::list(tracks());
}

QCoro::Task<QVariant> TrendingTracksQuery::fetch() {
    return loadTrending(catalogRepository(), limit_);
}

AlbumQuery::AlbumQuery(QObject *parent)
    : QueryBase(parent) {}

void AlbumQuery::setAlbumId(const QString &id) {
    if (id == albumId_)
        return;
    albumId_ = id;
    emit albumIdChanged();
    parametersChanged();
}

AlbumDetail AlbumQuery::album() const {
    return value().value<AlbumDetail>();
}

QCoro::Task<QVariant> AlbumQuery::fetch() {
    return loadAlbum(catalogRepository(), albumId_);
}

} // namespace orvane
