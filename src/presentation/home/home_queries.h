#pragma once

#include "core/async/query_base.h"
#include "domain/entities/artist_summary.h"
#include "domain/entities/genre.h"
#include "domain/entities/playlist.h"
#include "domain/entities/release.h"
#include "domain/entities/track.h"

#include <QVariantList>

namespace orvane {

// The home page's queries, also the data of the trending, artists, playlists and genres browse
// pages. Each loads through AppScope's current repository when its page creates it.

// Trending tracks, up to 100, released only (trending list, genres browse page).
class TrendingTracksAllQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList tracks READ tracksVariant NOTIFY changed)

public:
    explicit TrendingTracksAllQuery(QObject *parent = nullptr)
        : QueryBase(parent) {}
    QList<Track> tracks() const { return value().value<QList<Track>>(); }
    QVariantList tracksVariant() const { return qmlview::list(tracks()); }
    QString key() const override { return QStringLiteral("trendingTracksAll"); }

protected:
    QCoro::Task<QVariant> fetch() override;
};

// AI artists: 8 for the home page.
class AiArtistsQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList artists READ artistsVariant NOTIFY changed)

public:
    explicit AiArtistsQuery(QObject *parent = nullptr)
        : QueryBase(parent) {}
    QList<ArtistSummary> artists() const { return value().value<QList<ArtistSummary>>(); }
    QVariantList artistsVariant() const { return qmlview::list(artists()); }
    QString key() const override { return QStringLiteral("aiArtists"); }

protected:
    QCoro::Task<QVariant> fetch() override;
};

// AI artists, up to 100 (artists browse list, genres browse page).
class AiArtistsAllQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList artists READ artistsVariant NOTIFY changed)

public:
    explicit AiArtistsAllQuery(QObject *parent = nullptr)
        : QueryBase(parent) {}
    QList<ArtistSummary> artists() const { return value().value<QList<ArtistSummary>>(); }
    QVariantList artistsVariant() const { return qmlview::list(artists()); }
    QString key() const override { return QStringLiteral("aiArtistsAll"); }

protected:
    QCoro::Task<QVariant> fetch() override;
};

// Genres, 12.
class GenresQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList genres READ genresVariant NOTIFY changed)

public:
    explicit GenresQuery(QObject *parent = nullptr)
        : QueryBase(parent) {}
    QList<Genre> genres() const { return value().value<QList<Genre>>(); }
    QVariantList genresVariant() const { return qmlview::list(genres()); }
    QString key() const override { return QStringLiteral("genres"); }

protected:
    QCoro::Task<QVariant> fetch() override;
};

// The release feed with 12 albums and 20 tracks (genres browse page).
class RecentReleasesQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::ReleaseFeed feed READ feed NOTIFY changed)

public:
    explicit RecentReleasesQuery(QObject *parent = nullptr)
        : QueryBase(parent) {}
    ReleaseFeed feed() const { return value().value<ReleaseFeed>(); }
    QString key() const override { return QStringLiteral("recentReleases"); }

protected:
    QCoro::Task<QVariant> fetch() override;
};

// The last distinct tracks of the listening history (at most 4).
class ContinueListeningQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList tracks READ tracksVariant NOTIFY changed)

public:
    explicit ContinueListeningQuery(QObject *parent = nullptr)
        : QueryBase(parent) {}
    QList<Track> tracks() const { return value().value<QList<Track>>(); }
    QVariantList tracksVariant() const { return qmlview::list(tracks()); }
    QString key() const override { return QStringLiteral("continueListening"); }

protected:
    QCoro::Task<QVariant> fetch() override;
};

// Recommendations, 10, released only.
class MadeForYouQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList tracks READ tracksVariant NOTIFY changed)

public:
    explicit MadeForYouQuery(QObject *parent = nullptr)
        : QueryBase(parent) {}
    QList<Track> tracks() const { return value().value<QList<Track>>(); }
    QVariantList tracksVariant() const { return qmlview::list(tracks()); }
    QString key() const override { return QStringLiteral("madeForYou"); }

protected:
    QCoro::Task<QVariant> fetch() override;
};

// The platform's playlists, up to 100 (playlists browse list).
class PlatformPlaylistsAllQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList playlists READ playlistsVariant NOTIFY changed)

public:
    explicit PlatformPlaylistsAllQuery(QObject *parent = nullptr)
        : QueryBase(parent) {}
    QList<PlaylistSummary> playlists() const { return value().value<QList<PlaylistSummary>>(); }
    QVariantList playlistsVariant() const { return qmlview::list(playlists()); }
    QString key() const override { return QStringLiteral("platformPlaylistsAll"); }

protected:
    QCoro::Task<QVariant> fetch() override;
};

} // namespace orvane
