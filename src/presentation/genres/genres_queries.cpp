/*
 * Loads the genre list and single genres from the catalog repository. Each setter ignores an
 * unchanged value, otherwise stores it, signals it and calls parametersChanged(); fetch() then
 * passes the stored parameter to a free coroutine. The result travels as a QVariant, which
 * genres() and detail() unpack to the type the coroutine packed.
 */
#include "presentation/genres/genres_queries.h"

#include "domain/repositories/catalog_repository.h"

#include <stdexcept>

namespace orvane {

namespace {

QCoro::Task<QVariant> loadGenres(std::shared_ptr<CatalogRepository> repository, int limit) {
    const QList<Genre> genres = co_await repository->fetchGenres(limit);
    co_return QVariant::fromValue(genres);
}

// `id` is taken by value so that the coroutine keeps its own copy while suspended, even if the
// query's genreId_ changes meanwhile.
QCoro::Task<QVariant> loadGenre(std::shared_ptr<CatalogRepository> repository, QString id) {
    const GenreDetail detail = co_await repository->fetchGenre(id);
    co_return QVariant::fromValue(detail);
}

} // namespace

AllGenresQuery::AllGenresQuery(QObject *parent)
    : QueryBase(parent)
    , model_(this, "genre") {}

void AllGenresQuery::setLimit(int limit) {
    if (limit == limit_)
        return;
    limit_ = limit;
    emit limitChanged();
    parametersChanged();
}

QList<Genre> AllGenresQuery::genres() const {
    return value().value<QList<Genre>>();
}

QCoro::Task<QVariant> AllGenresQuery::fetch() {
    return loadGenres(catalogRepository(), limit_);
}

GenreDetailQuery::GenreDetailQuery(QObject *parent)
    : QueryBase(parent) {}

void GenreDetailQuery::setGenreId(const QString &id) {
    if (id == genreId_)
        return;
    genreId_ = id;
    emit genreIdChanged();
    parametersChanged();
}

GenreDetail GenreDetailQuery::detail() const {
    return value().value<GenreDetail>();
}

QCoro::Task<QVariant> GenreDetailQuery::fetch() {
    return loadGenre(catalogRepository(), genreId_);
}

} // namespace orvane
