#pragma once

#include "domain/entities/library.h"
#include "presentation/library/library_state_controller.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>

namespace orvane {

// The user's own playlists and the playlists of others saved to the library. Loads at creation
// and on refresh() only. Only playlists of others count as saved: an own playlist is never in
// savedPlaylistIds, and unsaving leaves an own entry of the same playlist in place.
class LibraryPlaylistsController : public LibraryStateController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The library state belongs to AppScope")
    Q_PROPERTY(QStringList savedPlaylistIds READ savedPlaylistIds NOTIFY stateChanged)

public:
    using State = AsyncValue<QList<LibraryPlaylistEntry>>;

    explicit LibraryPlaylistsController(RepositoryGetter repository, QObject *parent = nullptr);

    const State &state() const { return state_; }
    Status status() const override { return statusOf(state_); }
    QString error() const override { return errorOf(state_); }
    QVariantList entriesVariant() const override;
    int count() const override;

    QStringList savedPlaylistIds() const;

    Q_INVOKABLE bool isSaved(const QString &playlistId) const;
    Q_INVOKABLE void toggleSaved(const orvane::PlaylistSummary &playlist, bool isOwned);
    Q_INVOKABLE void refresh() override;

private:
    void setState(State next);
    QCoro::Task<> load(quint64 generation);
    QCoro::Task<> send(std::shared_ptr<CatalogRepository> repository, QString playlistId,
                       bool wasSaved, State previous, quint64 settled);

    State state_;
};

} // namespace orvane
