#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class LibraryPlaylistsController;

// The playlist picker's logic: the library playlists filtered by the search text, and adding
// the track to a playlist made from inside the picker.
class PlaylistPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString trackId READ trackId WRITE setTrackId NOTIFY trackIdChanged)
    // Stored lower-cased.
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    // The library entries whose title contains the search text, in the library's order.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)

public:
    explicit PlaylistPicker(QObject *parent = nullptr);

    QString trackId() const { return trackId_; }
    void setTrackId(const QString &id);
    QString search() const { return search_; }
    void setSearch(const QString &text);
    QVariantList entries() const;

    // Adds the track to a playlist just created from the picker, then reports finished() with
    // that id whether or not the track could be added.
    Q_INVOKABLE void addToNewPlaylist(const QString &playlistId);

signals:
    void trackIdChanged();
    void searchChanged();
    void entriesChanged();
    void message(const QString &text);
    void finished(const QString &playlistId);

private:
    QCoro::Task<> add(QString playlistId, QString trackId);

    QPointer<LibraryPlaylistsController> library_;
    QString trackId_;
    QString search_;
};

// One row of the picker: knows whether the playlist already holds the track and adds it once.
class PlaylistPickerItemModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString playlistId READ playlistId WRITE setPlaylistId NOTIFY changed)
    Q_PROPERTY(QString trackId READ trackId WRITE setTrackId NOTIFY changed)
    Q_PROPERTY(bool adding READ adding NOTIFY changed)
    Q_PROPERTY(bool alreadyAdded READ alreadyAdded NOTIFY changed)

public:
    explicit PlaylistPickerItemModel(QObject *parent = nullptr);

    QString playlistId() const { return playlistId_; }
    void setPlaylistId(const QString &id);
    QString trackId() const { return trackId_; }
    void setTrackId(const QString &id);
    bool adding() const { return adding_; }
    bool alreadyAdded() const { return alreadyAdded_; }

    // Ignored while adding or when the track is already there.
    Q_INVOKABLE bool add();

signals:
    void changed();
    void added(const QString &playlistId);
    void message(const QString &text);

private:
    void scheduleCheck();
    QCoro::Task<> check(QString playlistId, QString trackId);
    QCoro::Task<> send(QString playlistId, QString trackId);

    QString playlistId_;
    QString trackId_;
    bool adding_ = false;
    bool alreadyAdded_ = false;
    bool checkQueued_ = false;
};

} // namespace orvane
