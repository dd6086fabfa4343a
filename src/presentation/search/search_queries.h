/*
 * Declares the search queries QML uses: a base that holds the text, and one subclass per kind of
 * result that supplies the fetch, the key and two row models. A new text goes in through the
 * base's setQuery; the subclass's fetch() yields a list of records, which becomes the query's
 * value. The base reads its matches and their count from that value, while each subclass gives
 * both its models the query itself to work from.
 */
#pragma once

#include "core/async/query_base.h"
#include "core/models/query_list_model.h"
#include "domain/entities/album_summary.h"
#include "domain/entities/artist_summary.h"
#include "domain/entities/band_summary.h"
#include "domain/entities/playlist.h"
#include "domain/entities/track.h"

#include <QVariantList>

namespace orvane {

// One search kind: asks the repository for up to 25 matches of `query`, as applied (the
// repository trims it). A new query loads again.
class SearchQueryBase : public QueryBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // The matches as rows (all of them), following each new answer row by row.
    Q_PROPERTY(orvane::GadgetListModelBase *results READ resultsModel CONSTANT)
    // The same matches for a short section: the view sets its limit.
    Q_PROPERTY(orvane::GadgetListModelBase *top READ topModel CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    // Goes to the repository with each search, so it caps the answer itself and not just what a
    // view shows. Public because the free coroutines that make the requests read it from outside
    // the class.
    static constexpr int kLimit = 25;

    explicit SearchQueryBase(QObject *parent = nullptr)
        : QueryBase(parent) {}

    QString query() const { return query_; }
    void setQuery(const QString &query);
    // The matches as records.
    QVariantList results() const { return value().toList(); }
    // Counts the records of the value, not the rows of a model, so a limit set on `top` leaves it
    // unchanged. It is 0 while the value holds no list.
    int count() const { return int(value().toList().size()); }
    // Pure virtual because the row type differs by kind. The property is CONSTANT, so an override
    // has to return the same object for the query's whole life; the subclasses return the address
    // of a member.
    virtual GadgetListModelBase *resultsModel() = 0;
    virtual GadgetListModelBase *topModel() = 0;

signals:
    void queryChanged();

protected:
    // Protected so that a subclass's fetch() can copy it into its coroutine. Change it through
    // setQuery, which also emits the signal and reports the new parameters.
    QString query_;
};

class SearchTracksQuery : public SearchQueryBase {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SearchTracksQuery(QObject *parent = nullptr)
        : SearchQueryBase(parent)
        , results_(this, "track")
        , top_(this, "track") {}
    GadgetListModelBase *resultsModel() override { return &results_; }
    GadgetListModelBase *topModel() override { return &top_; }
    // The same whatever the text is: it tells the kinds of search apart, not single searches.
    QString key() const override { return QStringLiteral("searchTracks"); }

protected:
    QCoro::Task<QVariant> fetch() override;

private:
    // Two models over one answer, because a limit on one must not shorten the other: with 25
    // matches `top` may show 6 while `results` keeps all 25. As members they are destroyed before
    // the QueryBase part they were given.
    QueryListModel<Track> results_;
    QueryListModel<Track> top_;
};

class SearchArtistsQuery : public SearchQueryBase {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SearchArtistsQuery(QObject *parent = nullptr)
        : SearchQueryBase(parent)
        , results_(this, "artist")
        , top_(this, "artist") {}
    GadgetListModelBase *resultsModel() override { return &results_; }
    GadgetListModelBase *topModel() override { return &top_; }
    QString key() const override { return QStringLiteral("searchArtists"); }

protected:
    QCoro::Task<QVariant> fetch() override;

private:
    // The row type has to be the one fetch() lists, here the ArtistSummary records that
    // searchArtists finds.
    QueryListModel<ArtistSummary> results_;
    QueryListModel<ArtistSummary> top_;
};

class SearchAlbumsQuery : public SearchQueryBase {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SearchAlbumsQuery(QObject *parent = nullptr)
        : SearchQueryBase(parent)
        , results_(this, "album")
        , top_(this, "album") {}
    GadgetListModelBase *resultsModel() override { return &results_; }
    GadgetListModelBase *topModel() override { return &top_; }
    QString key() const override { return QStringLiteral("searchAlbums"); }

protected:
    QCoro::Task<QVariant> fetch() override;

private:
    QueryListModel<AlbumSummary> results_;
    QueryListModel<AlbumSummary> top_;
};

class SearchBandsQuery : public SearchQueryBase {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SearchBandsQuery(QObject *parent = nullptr)
        : SearchQueryBase(parent)
        , results_(this, "band")
        , top_(this, "band") {}
    GadgetListModelBase *resultsModel() override { return &results_; }
    GadgetListModelBase *topModel() override { return &top_; }
    QString key() const override { return QStringLiteral("searchBands"); }

protected:
    QCoro::Task<QVariant> fetch() override;

private:
    QueryListModel<BandSummary> results_;
    QueryListModel<BandSummary> top_;
};

class SearchPlaylistsQuery : public SearchQueryBase {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SearchPlaylistsQuery(QObject *parent = nullptr)
        : SearchQueryBase(parent)
        , results_(this, "playlist")
        , top_(this, "playlist") {}
    GadgetListModelBase *resultsModel() override { return &results_; }
    GadgetListModelBase *topModel() override { return &top_; }
    QString key() const override { return QStringLiteral("searchPlaylists"); }

protected:
    // Yields PlaylistSummary records, the type both models below are made for.
    QCoro::Task<QVariant> fetch() override;

private:
    QueryListModel<PlaylistSummary> results_;
    QueryListModel<PlaylistSummary> top_;
};

} // namespace orvane
