#include "presentation/recent/recently_played_controller.h"

#include "domain/repositories/catalog_repository.h"
#include "presentation/library/library_log.h"

#include <QPointer>

namespace orvane {

RecentlyPlayedController::RecentlyPlayedController(RepositoryGetter repository, QObject *parent)
    : LibraryStateController(std::move(repository), parent) {
    refresh();
}

QVariantList RecentlyPlayedController::entriesVariant() const {
    return hasData() ? qmlview::list(*state_.value()) : QVariantList();
}

int RecentlyPlayedController::count() const {
    return hasData() ? int(state_.value()->size()) : 0;
}

QVariantList RecentlyPlayedController::tracksVariant() const {
    QVariantList out;
    if (!hasData())
        return out;
    for (const RecentlyPlayedEntry &e : *state_.value())
        out.append(QVariant::fromValue(e.track));
    return out;
}

void RecentlyPlayedController::setState(State next) {
    state_ = std::move(next);
    emit stateChanged();
}

void RecentlyPlayedController::refreshWithLimit(int limit) {
    const quint64 generation = ++loadGeneration_;
    setState(State::loading());
    load(generation, limit);
}

QCoro::Task<> RecentlyPlayedController::load(quint64 generation, int limit) {
    QPointer<RecentlyPlayedController> self(this);
    State outcome;
    try {
        auto repo = repository();
        outcome = State::data(co_await repo->fetchRecentlyPlayed(limit));
    } catch (...) {
        qCWarning(lcLibrary).noquote()
            << "Failed to load recently played: " + errorText(std::current_exception());
        outcome = State::error(std::current_exception());
    }
    if (!self || generation != loadGeneration_)
        co_return;
    setState(std::move(outcome));
}

} // namespace orvane
