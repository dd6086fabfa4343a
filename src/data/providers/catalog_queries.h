#pragma once

#include "core/async/query_base.h"
#include "domain/entities/album.h"
#include "domain/entities/track.h"

#include <QVariantList>

namespace orvane {

// Queries of the catalogue: each fetches through its scope's current repository. A
// subclass's fetch() copies its parameters and the repository before the first suspension, so a
// query destroyed while loading is never touched again.

// The trending list of the home and trending pages (released tracks only).
class TrendingTracksQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    Q_PROPERTY(QVariantList tracks READ tracksVariant NOTIFY changed)

public:
    explicit TrendingTracksQuery(QObject *parent = nullptr);

    int limit() const { return limit_; }
    void setLimit(int limit);
    QList<Track> tracks() const;
    QVariantList tracksVariant() const;
    QString key() const override { return QStringLiteral("trendingTracks"); }

signals:
    void limitChanged();

protected:
    QCoro::Task<QVariant> fetch() override;

private:
    int limit_ = 20;
};

// One album page.
class AlbumQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString albumId READ albumId WRITE setAlbumId NOTIFY albumIdChanged)
    Q_PROPERTY(orvane::AlbumDetail album READ album NOTIFY changed)

public:
    explicit AlbumQuery(QObject *parent = nullptr);

    QString albumId() const { return albumId_; }
    void setAlbumId(const QString &id);
    AlbumDetail album() const;
    QString key() const override { return QStringLiteral("album:") + albumId_; }

signals:
    void albumIdChanged();

protected:
    QCoro::Task<QVariant> fetch() override;
    bool ready() const override { return !albumId_.isEmpty(); }

private:
    QString albumId_;
};

} // namespace orvane
