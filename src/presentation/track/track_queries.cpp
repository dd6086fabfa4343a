#include "presentation/track/track_queries.h"

#include "domain/repositories/catalog_repository.h"

namespace orvane {

namespace {

// A free coroutine: it owns copies of everything it uses, so the query may go away meanwhile.
QCoro::Task<QVariant> load(std::shared_ptr<CatalogRepository> repository, QString id) {
    const TrackDetail detail = co_await repository->fetchTrack(id);
    co_return QVariant::fromValue(detail);
}

} // namespace

TrackDetailQuery::TrackDetailQuery(QObject *parent)
    : QueryBase(parent) {}

void TrackDetailQuery::setTrackId(const QString &id) {
    if (id == trackId_)
        return;
    trackId_ = id;
    emit trackIdChanged();
    parametersChanged();
}

TrackDetail TrackDetailQuery::detail() const {
    return value().value<TrackDetail>();
}

QCoro::Task<QVariant> TrackDetailQuery::fetch() {
    return load(catalogRepository(), trackId_);
}

} // namespace orvane
