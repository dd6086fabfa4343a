#pragma once

#include "domain/entities/library.h"
#include "presentation/library/library_state_controller.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <optional>

namespace orvane {

class AuthController;

// The signed-in user's liked tracks, shared by every row, card, page and the player bar.
// Loads at creation; reloads on sign-in and empties on sign-out (a token refresh changes
// nothing). Toggles change the list at once and put the previous list back when the service
// refuses.
class LikedTracksController : public LibraryStateController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The library state belongs to AppScope")
    Q_PROPERTY(QStringList likedTrackIds READ likedTrackIds NOTIFY stateChanged)
    // The liked tracks in list order, ready for playTracks.
    Q_PROPERTY(QVariantList tracks READ tracksVariant NOTIFY stateChanged)

public:
    using State = AsyncValue<QList<LikedTrackEntry>>;

    // `session` may be null (no sign-in listening). Starts loading at once.
    LikedTracksController(RepositoryGetter repository, AuthController *session,
                          QObject *parent = nullptr);

    const State &state() const { return state_; }
    Status status() const override { return statusOf(state_); }
    QString error() const override { return errorOf(state_); }
    QVariantList entriesVariant() const override;
    int count() const override;

    // Empty while loading or failed.
    QStringList likedTrackIds() const;
    QVariantList tracksVariant() const;

    Q_INVOKABLE bool isLiked(const QString &trackId) const;
    Q_INVOKABLE void toggleLike(const orvane::Track &track);
    Q_INVOKABLE void refresh() override;

private:
    void setState(State next);
    void onSessionChanged();
    QCoro::Task<> load(quint64 generation);
    QCoro::Task<> send(std::shared_ptr<CatalogRepository> repository, QString trackId,
                       bool wasLiked, State previous, quint64 settled);

    State state_;
    QPointer<AuthController> session_;
    std::optional<QString> lastAccessToken_;
};

} // namespace orvane
