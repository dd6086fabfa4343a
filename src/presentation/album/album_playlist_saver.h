#pragma once

#include "domain/entities/track.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Saves a whole album into a playlist after the picker has added its first track: the other
// tracks go in one after the other, in album order; a failed addition is skipped, and the
// report names the album's full track count.
class AlbumPlaylistSaver : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit AlbumPlaylistSaver(QObject *parent = nullptr);

    bool busy() const { return busy_; }
    // Adds every track but the first to the playlist; emits finished() when done.
    Q_INVOKABLE void addRemaining(const QString &playlistId, const QVariantList &tracks);
    void addRemaining(const QString &playlistId, const QList<Track> &tracks);

signals:
    void busyChanged();
    // `trackCount` is the album's whole count, whatever failed.
    void finished(int trackCount);

private:
    bool busy_ = false;
};

} // namespace orvane
