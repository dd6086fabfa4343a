#pragma once

#include "core/async/query_scope.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Removes a track from the owner's playlist; on success the playlist page reloads (nothing is
// removed before the service agrees).
class PlaylistTrackRemover : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The session's repository, and the reload of the playlist page.
    Q_PROPERTY(orvane::QueryScope *scope READ scope WRITE setScope NOTIFY scopeChanged REQUIRED)
    Q_PROPERTY(QString playlistId READ playlistId WRITE setPlaylistId NOTIFY playlistIdChanged)

public:
    explicit PlaylistTrackRemover(QObject *parent = nullptr);

    QueryScope *scope() const { return scope_; }
    void setScope(QueryScope *scope);
    QString playlistId() const { return playlistId_; }
    void setPlaylistId(const QString &id);

    Q_INVOKABLE void remove(const QString &trackId);

signals:
    void scopeChanged();
    void playlistIdChanged();
    void message(const QString &text);

private:
    QCoro::Task<> send(QString playlistId, QString trackId);

    QPointer<QueryScope> scope_;
    QString playlistId_;
};

} // namespace orvane
