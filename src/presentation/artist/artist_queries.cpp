#include "presentation/artist/artist_queries.h"

#include "domain/repositories/catalog_repository.h"

namespace orvane {

namespace {

// A free coroutine: it owns copies of everything it uses, so the query may go away meanwhile.
QCoro::Task<QVariant> load(std::shared_ptr<CatalogRepository> repository, QString id) {
    const ArtistDetail detail = co_await repository->fetchArtist(id);
    co_return QVariant::fromValue(detail);
}

} // namespace

ArtistDetailQuery::ArtistDetailQuery(QObject *parent)
    : QueryBase(parent) {}

void ArtistDetailQuery::setArtistId(const QString &id) {
    if (id == artistId_)
        return;
    artistId_ = id;
    emit artistIdChanged();
    parametersChanged();
}

ArtistDetail ArtistDetailQuery::detail() const {
    return value().value<ArtistDetail>();
}

QCoro::Task<QVariant> ArtistDetailQuery::fetch() {
    return load(catalogRepository(), artistId_);
}

} // namespace orvane
