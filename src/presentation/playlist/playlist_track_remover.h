#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Removes a track from the owner's playlist; on success the playlist page reloads (nothing is
// removed before the service agrees).
class PlaylistTrackRemover : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString playlistId READ playlistId WRITE setPlaylistId NOTIFY playlistIdChanged)

public:
    explicit PlaylistTrackRemover(QObject *parent = nullptr);

    QString playlistId() const { return playlistId_; }
    void setPlaylistId(const QString &id);

    Q_INVOKABLE void remove(const QString &trackId);

signals:
    void playlistIdChanged();
    void message(const QString &text);

private:
    QCoro::Task<> send(QString playlistId, QString trackId);

    QString playlistId_;
};

} // namespace orvane
