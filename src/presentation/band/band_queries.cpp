#include "presentation/band/band_queries.h"

#include "domain/repositories/catalog_repository.h"

namespace orvane {

namespace {

// A free coroutine: it owns copies of everything it uses, so the query may go away meanwhile.
QCoro::Task<QVariant> load(std::shared_ptr<CatalogRepository> repository, QString id) {
    const BandDetail detail = co_await repository->fetchBand(id);
    co_return QVariant::fromValue(detail);
}

} // namespace

BandDetailQuery::BandDetailQuery(QObject *parent)
    : QueryBase(parent) {}

void BandDetailQuery::setBandId(const QString &id) {
    if (id == bandId_)
        return;
    bandId_ = id;
    emit bandIdChanged();
    parametersChanged();
}

BandDetail BandDetailQuery::detail() const {
    return value().value<BandDetail>();
}

QCoro::Task<QVariant> BandDetailQuery::fetch() {
    return load(catalogRepository(), bandId_);
}

} // namespace orvane
