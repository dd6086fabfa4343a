#pragma once

#include "domain/entities/library.h"
#include "presentation/library/library_state_controller.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>

namespace orvane {

// The artists the user follows. Loads at creation and on refresh(), and follows the session once
// told to (followSession: a new user reloads, a sign-out empties). Toggles change the list at once
// when it is loaded and put the previous list back when the service refuses; while loading or
// failed only the request is sent.
class FollowedArtistsController : public LibraryListController<FollowedArtistEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The library state belongs to AppScope")
    Q_PROPERTY(QStringList followedArtistIds READ followedArtistIds NOTIFY stateChanged)

public:
    FollowedArtistsController(RepositoryGetter repository, LibraryRepositoryGetter changes,
                              QObject *parent = nullptr);

    QStringList followedArtistIds() const;

    Q_INVOKABLE bool isFollowed(const QString &artistId) const { return isMember(artistId); }
    Q_INVOKABLE void toggleFollow(const orvane::ArtistSummary &artist);

protected:
    QStringList memberIds() const override { return followedArtistIds(); }

private:
    QCoro::Task<QList<FollowedArtistEntry>> fetch(CatalogRepository &repository) override;
};

} // namespace orvane
