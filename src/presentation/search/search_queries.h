#pragma once

#include "core/async/query_base.h"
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
    // The matches as records for QML.
    Q_PROPERTY(QVariantList results READ results NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    static constexpr int kLimit = 25;

    explicit SearchQueryBase(QObject *parent = nullptr)
        : QueryBase(parent) {}

    QString query() const { return query_; }
    void setQuery(const QString &query);
    QVariantList results() const { return value().toList(); }
    int count() const { return int(value().toList().size()); }

signals:
    void queryChanged();

protected:
    QString query_;
};

class SearchTracksQuery : public SearchQueryBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using SearchQueryBase::SearchQueryBase;
    QString key() const override { return QStringLiteral("searchTracks"); }

protected:
    QCoro::Task<QVariant> fetch() override;
};

class SearchArtistsQuery : public SearchQueryBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using SearchQueryBase::SearchQueryBase;
    QString key() const override { return QStringLiteral("searchArtists"); }

protected:
    QCoro::Task<QVariant> fetch() override;
};

class SearchAlbumsQuery : public SearchQueryBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using SearchQueryBase::SearchQueryBase;
    QString key() const override { return QStringLiteral("searchAlbums"); }

protected:
    QCoro::Task<QVariant> fetch() override;
};

class SearchBandsQuery : public SearchQueryBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using SearchQueryBase::SearchQueryBase;
    QString key() const override { return QStringLiteral("searchBands"); }

protected:
    QCoro::Task<QVariant> fetch() override;
};

class SearchPlaylistsQuery : public SearchQueryBase {
    Q_OBJECT
    QML_ELEMENT

public:
    using SearchQueryBase::SearchQueryBase;
    QString key() const override { return QStringLiteral("searchPlaylists"); }

protected:
    QCoro::Task<QVariant> fetch() override;
};

} // namespace orvane
