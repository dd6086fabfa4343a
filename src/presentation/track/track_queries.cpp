#include "presentation/track/track_queries.h"

#include "app/app_scope.h"
#include "domain/repositories/catalog_repository.h"

#include <stdexcept>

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
    AppScope *scope = AppScope::instance();
    if (!scope)
        throw std::logic_error("No AppScope: queries need the application's scope");
    return load(scope->catalogRepository(), trackId_);
}

} // namespace orvane
