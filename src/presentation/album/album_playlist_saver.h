#pragma once

#include "core/async/query_scope.h"
#include "domain/entities/track.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Saves a whole album into a playlist after the picker has added its first track: the other
// tracks go in one after the other, in album order; a failed addition is skipped, and the
// report names the album's full track count.
class AlbumPlaylistSaver : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The session's repository.
    Q_PROPERTY(orvane::QueryScope *scope READ scope WRITE setScope NOTIFY scopeChanged REQUIRED)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit AlbumPlaylistSaver(QObject *parent = nullptr);

    QueryScope *scope() const { return scope_; }
    void setScope(QueryScope *scope);

    bool busy() const { return busy_; }
    // Adds every track but the first to the playlist; emits finished() when done.
    Q_INVOKABLE void addRemaining(const QString &playlistId, const QVariantList &tracks);
    void addRemaining(const QString &playlistId, const QList<Track> &tracks);

signals:
    void scopeChanged();
    void busyChanged();
    // `trackCount` is the album's whole count, whatever failed.
    void finished(int trackCount);

private:
    QPointer<QueryScope> scope_;
    bool busy_ = false;
};

} // namespace orvane
