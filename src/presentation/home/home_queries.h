#pragma once

#include "core/async/query_base.h"
#include "core/models/query_list_model.h"
#include "domain/entities/artist_summary.h"
#include "domain/entities/genre.h"
#include "domain/entities/playlist.h"
#include "domain/entities/release.h"
#include "domain/entities/track.h"

#include <QVariantList>

namespace orvane {

// The home page's queries, also the data of the trending, artists, playlists and genres browse
// pages. Each loads through the current repository when its page creates it. Views show the
// list through `model`, which follows each reload row by row (model.records() hands the list
// on, e.g. to playTracks).

// Trending tracks, up to 100, released only (trending list, genres browse page).
class TrendingTracksAllQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::GadgetListModelBase *model READ model CONSTANT)

public:
    explicit TrendingTracksAllQuery(QObject *parent = nullptr)
        : QueryBase(parent)
        , model_(this, "track") {}
    GadgetListModelBase *model() { return &model_; }
    QList<Track> tracks() const { return value().value<QList<Track>>(); }
    QString key() const override { return QStringLiteral("trendingTracksAll"); }

protected:
    QCoro::Task<QVariant> fetch() override;

private:
    QueryListModel<Track> model_;
};

// AI artists: 8 for the home page.
class AiArtistsQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::GadgetListModelBase *model READ model CONSTANT)
    // The home grid: the artists that are not groups, at most 8.
    Q_PROPERTY(orvane::GadgetListModelBase *solo READ solo CONSTANT)

public:
    static constexpr int kSoloLimit = 8;

    explicit AiArtistsQuery(QObject *parent = nullptr);
    GadgetListModelBase *model() { return &model_; }
    GadgetListModelBase *solo() { return &solo_; }
    QList<ArtistSummary> artists() const { return value().value<QList<ArtistSummary>>(); }
    QString key() const override { return QStringLiteral("aiArtists"); }

protected:
    QCoro::Task<QVariant> fetch() override;

private:
    QueryListModel<ArtistSummary> model_;
    QueryListModel<ArtistSummary> solo_;
};

// AI artists, up to 100 (artists browse list, genres browse page).
class AiArtistsAllQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::GadgetListModelBase *model READ model CONSTANT)

public:
    explicit AiArtistsAllQuery(QObject *parent = nullptr)
        : QueryBase(parent)
        , model_(this, "artist") {}
    GadgetListModelBase *model() { return &model_; }
    QList<ArtistSummary> artists() const { return value().value<QList<ArtistSummary>>(); }
    QString key() const override { return QStringLiteral("aiArtistsAll"); }

protected:
    QCoro::Task<QVariant> fetch() override;

private:
    QueryListModel<ArtistSummary> model_;
};

// Genres, 12.
class GenresQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::GadgetListModelBase *model READ model CONSTANT)

public:
    explicit GenresQuery(QObject *parent = nullptr)
        : QueryBase(parent)
        , model_(this, "genre") {}
    GadgetListModelBase *model() { return &model_; }
    QList<Genre> genres() const { return value().value<QList<Genre>>(); }
    QString key() const override { return QStringLiteral("genres"); }

protected:
    QCoro::Task<QVariant> fetch() override;

private:
    QueryListModel<Genre> model_;
};

// The release feed with 12 albums and 20 tracks (genres browse page).
class RecentReleasesQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::ReleaseFeed feed READ feed NOTIFY changed)
    // The feed's albums as rows (the record role "release").
    Q_PROPERTY(orvane::GadgetListModelBase *albums READ albums CONSTANT)

public:
    explicit RecentReleasesQuery(QObject *parent = nullptr);
    GadgetListModelBase *albums() { return &albums_; }
    ReleaseFeed feed() const { return value().value<ReleaseFeed>(); }
    QString key() const override { return QStringLiteral("recentReleases"); }

protected:
    QCoro::Task<QVariant> fetch() override;

private:
    QueryListModel<AlbumRelease> albums_;
};

// The last distinct tracks of the signed-in user's listening history (at most 4). A guest has
// none: nothing is asked for until someone signs in (the session's new repository reloads it).
class ContinueListeningQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::GadgetListModelBase *model READ model CONSTANT)

public:
    explicit ContinueListeningQuery(QObject *parent = nullptr)
        : QueryBase(parent)
        , model_(this, "track") {}
    GadgetListModelBase *model() { return &model_; }
    QList<Track> tracks() const { return value().value<QList<Track>>(); }
    QString key() const override { return QStringLiteral("continueListening:") + userId(); }

protected:
    QCoro::Task<QVariant> fetch() override;
    bool ready() const override { return !userId().isEmpty(); }

private:
    QString userId() const;

    QueryListModel<Track> model_;
};

// Recommendations, 10, released only.
class MadeForYouQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::GadgetListModelBase *model READ model CONSTANT)

public:
    explicit MadeForYouQuery(QObject *parent = nullptr)
        : QueryBase(parent)
        , model_(this, "track") {}
    GadgetListModelBase *model() { return &model_; }
    QList<Track> tracks() const { return value().value<QList<Track>>(); }
    QString key() const override { return QStringLiteral("madeForYou"); }

protected:
    QCoro::Task<QVariant> fetch() override;

private:
    QueryListModel<Track> model_;
};

// The platform's playlists, up to 100 (playlists browse list).
class PlatformPlaylistsAllQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::GadgetListModelBase *model READ model CONSTANT)

public:
    explicit PlatformPlaylistsAllQuery(QObject *parent = nullptr)
        : QueryBase(parent)
        , model_(this, "playlist") {}
    GadgetListModelBase *model() { return &model_; }
    QList<PlaylistSummary> playlists() const { return value().value<QList<PlaylistSummary>>(); }
    QString key() const override { return QStringLiteral("platformPlaylistsAll"); }

protected:
    QCoro::Task<QVariant> fetch() override;

private:
    QueryListModel<PlaylistSummary> model_;
};

} // namespace orvane
