#pragma once

#include "domain/entities/library.h"
#include "presentation/library/library_state_controller.h"

#include <QCoroTask>
#include <QList>

namespace orvane {

// The listening history shown by the recent page: loaded at creation and on refresh() only,
// newest first. It is not told about new plays or sessions.
class RecentlyPlayedController : public LibraryStateController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The history belongs to AppScope")
    Q_PROPERTY(QVariantList tracks READ tracksVariant NOTIFY stateChanged)

public:
    using State = AsyncValue<QList<RecentlyPlayedEntry>>;
    static constexpr int kDefaultLimit = 50;

    explicit RecentlyPlayedController(RepositoryGetter repository, QObject *parent = nullptr);

    const State &state() const { return state_; }
    Status status() const override { return statusOf(state_); }
    QString error() const override { return errorOf(state_); }
    QVariantList entriesVariant() const override;
    int count() const override;
    QVariantList tracksVariant() const;

    Q_INVOKABLE void refresh() override { refreshWithLimit(kDefaultLimit); }
    Q_INVOKABLE void refreshWithLimit(int limit);

private:
    void setState(State next);
    QCoro::Task<> load(quint64 generation, int limit);

    State state_;
};

} // namespace orvane
