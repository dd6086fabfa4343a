#pragma once

#include "domain/entities/library.h"
#include "presentation/library/library_state_controller.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>

namespace orvane {

// The artists the user follows. Loads at creation and on refresh() only (it does not follow
// the session). Toggles change the list at once when it is loaded and put the previous list back
// when the service refuses; while loading or failed only the request is sent.
class FollowedArtistsController : public LibraryStateController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The library state belongs to AppScope")
    Q_PROPERTY(QStringList followedArtistIds READ followedArtistIds NOTIFY stateChanged)

public:
    using State = AsyncValue<QList<FollowedArtistEntry>>;

    explicit FollowedArtistsController(RepositoryGetter repository, QObject *parent = nullptr);

    const State &state() const { return state_; }
    Status status() const override { return statusOf(state_); }
    QString error() const override { return errorOf(state_); }
    QVariantList entriesVariant() const override;
    int count() const override;

    QStringList followedArtistIds() const;

    Q_INVOKABLE bool isFollowed(const QString &artistId) const;
    Q_INVOKABLE void toggleFollow(const orvane::ArtistSummary &artist);
    Q_INVOKABLE void refresh() override;

private:
    void setState(State next);
    QCoro::Task<> load(quint64 generation);
    QCoro::Task<> send(std::shared_ptr<CatalogRepository> repository, QString artistId,
                       bool wasFollowed, State previous, quint64 settled);

    State state_;
};

} // namespace orvane
