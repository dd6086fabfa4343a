#pragma once

#include "domain/entities/library.h"
#include "presentation/library/library_state_controller.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QStringList>

namespace orvane {

class AuthController;

// The signed-in user's liked tracks, shared by every row, card, page and the player bar.
// Loads at creation; follows the session (a new user reloads, a sign-out empties, a token
// refresh changes nothing). Toggles change the list at once and put the previous list back when the
// service refuses.
class LikedTracksController : public LibraryListController<LikedTrackEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The library state belongs to AppScope")
    Q_PROPERTY(QStringList likedTrackIds READ likedTrackIds NOTIFY stateChanged)
    // The liked tracks in list order, ready for playTracks.
    Q_PROPERTY(QVariantList tracks READ tracksVariant NOTIFY stateChanged)

public:
    // `session` may be null (the list then follows no session). Starts loading at once.
    LikedTracksController(RepositoryGetter repository, LibraryRepositoryGetter changes,
                          AuthController *session, QObject *parent = nullptr);

    // Empty while loading or failed.
    QStringList likedTrackIds() const;
    QVariantList tracksVariant() const;

    Q_INVOKABLE bool isLiked(const QString &trackId) const { return isMember(trackId); }
    Q_INVOKABLE void toggleLike(const orvane::Track &track);

protected:
    QStringList memberIds() const override { return likedTrackIds(); }

private:
    QCoro::Task<QList<LikedTrackEntry>> fetch(CatalogRepository &repository) override;
};

} // namespace orvane
