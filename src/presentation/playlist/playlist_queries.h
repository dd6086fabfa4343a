#pragma once

#include "core/async/query_base.h"
#include "domain/entities/playlist.h"

namespace orvane {

// One playlist page: the playlist with its released tracks, and whether the signed-in user
// owns it.
class PlaylistDetailQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString playlistId READ playlistId WRITE setPlaylistId NOTIFY playlistIdChanged)
    Q_PROPERTY(orvane::PlaylistDetail playlist READ playlist NOTIFY changed)
    Q_PROPERTY(bool isOwner READ isOwner NOTIFY ownerChanged)

public:
    explicit PlaylistDetailQuery(QObject *parent = nullptr);

    QString playlistId() const { return playlistId_; }
    void setPlaylistId(const QString &id);
    PlaylistDetail playlist() const;
    // The playlist names an owner and it is the signed-in user.
    bool isOwner() const;
    static bool isOwnedBy(const PlaylistDetail &playlist, const QString &userId);
    QString key() const override { return keyFor(playlistId_); }
    static QString keyFor(const QString &id) { return QStringLiteral("playlistDetail:") + id; }

signals:
    void playlistIdChanged();
    void ownerChanged();

protected:
    QCoro::Task<QVariant> fetch() override;
    bool ready() const override { return !playlistId_.isEmpty(); }
    void followScope(QueryScope &scope) override;

private:
    QString playlistId_;
};

} // namespace orvane
