/*
 * Loads the listening history into the list state of its base class and hands QML the bare tracks
 * from it.
 */
#include "presentation/recent/recently_played_controller.h"

#include "domain/repositories/catalog_repository.h"
#include "presentation/library/library_log.h"

#include <QPointer>

namespace orvane {

RecentlyPlayedController::RecentlyPlayedController(RepositoryGetter repository, QObject *parent)
    // A track played twice is two entries, told apart by the moment of the play.
    : LibraryListController(
          std::move(repository), {}, QByteArrayLiteral("entry"),
          [](const RecentlyPlayedEntry &e) {
              return e.track.id + QLatin1Char('@') + e.playedAt.toString(Qt::ISODateWithMs);
          },
          parent) {
    // Runs once the members are initialised, because fetch() reads limit_.
    refresh();
}

QVariantList RecentlyPlayedController::tracksVariant() const {
    QVariantList out;
    // Until data has arrived there is no value to dereference, so the list is empty.
    if (!hasData())
        return out;
    for (const RecentlyPlayedEntry &e : *state_.value())
        out.append(QVariant::fromValue(e.track));
    return out;
}

void RecentlyPlayedController::refreshWithLimit(int limit) {
    limit_ = limit;
    // The base version is named explicitly: a plain refresh() would reach this class's override,
    // which calls refreshWithLimit() again without end. That override also sets the limit back to
    // 50.
    LibraryListController::refresh();
}

QCoro::Task<QList<RecentlyPlayedEntry>>
RecentlyPlayedController::fetch(CatalogRepository &repository) {
    try {
        co_return co_await repository.fetchRecentlyPlayed(limit_);
    } catch (...) {
        qCWarning(lcLibrary).noquote()
            << "Failed to load recently played: " + errorText(std::current_exception());
        // Logging does not consume the error; the caller still receives it.
        throw;
    }
}

} // namespace orvane
