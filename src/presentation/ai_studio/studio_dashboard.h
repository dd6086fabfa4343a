#pragma once

#include "domain/entities/artist_summary.h"
#include "domain/entities/band_summary.h"
#include "domain/entities/pending_edit.h"
#include "domain/entities/track.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The dashboard's screen state (tab, status filter, create view, release page) and everything
// it derives from the creator's lists: filtered lists, the release page and its range text,
// the overview figures and the recent activity.
class StudioDashboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tab READ tab WRITE setTab NOTIFY changed)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY changed)
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(bool createView READ createView NOTIFY changed)
    Q_PROPERTY(QVariantList artists READ artistsVariant WRITE setArtistsVariant NOTIFY changed)
    Q_PROPERTY(QVariantList bands READ bandsVariant WRITE setBandsVariant NOTIFY changed)
    Q_PROPERTY(QVariantList tracks READ tracksVariant WRITE setTracksVariant NOTIFY changed)
    Q_PROPERTY(QVariantList pendingEdits READ editsVariant WRITE setEditsVariant NOTIFY changed)
    Q_PROPERTY(QVariantList filteredArtists READ filteredArtistsVariant NOTIFY changed)
    Q_PROPERTY(QVariantList filteredBands READ filteredBandsVariant NOTIFY changed)
    Q_PROPERTY(QVariantList pageTracks READ pageTracksVariant NOTIFY changed)
    Q_PROPERTY(int filteredTrackCount READ filteredTrackCount NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY changed)
    Q_PROPERTY(bool canPageBack READ canPageBack NOTIFY changed)
    Q_PROPERTY(bool canPageForward READ canPageForward NOTIFY changed)
    Q_PROPERTY(int projects READ projects NOTIFY changed)
    Q_PROPERTY(int published READ published NOTIFY changed)
    Q_PROPERTY(QString totalPlays READ totalPlays NOTIFY changed)
    Q_PROPERTY(int pendingEditCount READ pendingEditCount NOTIFY changed)
    Q_PROPERTY(QVariantList recentActivity READ recentActivity NOTIFY changed)

public:
    static constexpr int kPageSize = 15;

    explicit StudioDashboard(QObject *parent = nullptr);

    QString tab() const { return tab_; }
    // A tab resets the filter to "all" and the page to 0.
    void setTab(const QString &tab);
    QString filter() const { return filter_; }
    // A filter resets the page to 0.
    void setFilter(const QString &filter);
    int page() const { return page_; }
    bool createView() const { return createView_; }
    Q_INVOKABLE void openCreateView(const QString &tab);
    Q_INVOKABLE void pageBack();
    Q_INVOKABLE void pageForward();

    void setArtists(const QList<ArtistSummary> &v);
    void setBands(const QList<BandSummary> &v);
    void setTracks(const QList<Track> &v);
    void setEdits(const QList<PendingEdit> &v);
    QVariantList artistsVariant() const { return qmlview::list(artists_); }
    void setArtistsVariant(const QVariantList &v);
    QVariantList bandsVariant() const { return qmlview::list(bands_); }
    void setBandsVariant(const QVariantList &v);
    QVariantList tracksVariant() const { return qmlview::list(tracks_); }
    void setTracksVariant(const QVariantList &v);
    QVariantList editsVariant() const { return qmlview::list(edits_); }
    void setEditsVariant(const QVariantList &v);

    QList<ArtistSummary> filteredArtists() const;
    QList<BandSummary> filteredBands() const;
    QList<Track> filteredTracks() const;
    QList<Track> pageTracks() const;
    QVariantList filteredArtistsVariant() const { return qmlview::list(filteredArtists()); }
    QVariantList filteredBandsVariant() const { return qmlview::list(filteredBands()); }
    QVariantList pageTracksVariant() const { return qmlview::list(pageTracks()); }
    int filteredTrackCount() const { return int(filteredTracks().size()); }
    int pageCount() const;
    QString rangeText() const;
    bool canPageBack() const { return page_ >= 1; }
    bool canPageForward() const { return page_ < pageCount() - 1; }

    int projects() const { return int(artists_.size() + bands_.size()); }
    int published() const;
    QString totalPlays() const;
    int pendingEditCount() const;
    // Up to four tracks in the service's order: {title, imageUrl, statusLine}.
    QVariantList recentActivity() const;

    Q_INVOKABLE bool hasPendingEdit(const QString &entityType, const QString &id) const;
    Q_INVOKABLE QString artistNameFor(const orvane::Track &track) const;
    // The initial values of the edit dialog for one item.
    Q_INVOKABLE QVariantMap artistEditValues(const orvane::ArtistSummary &artist) const;
    Q_INVOKABLE QVariantMap bandEditValues(const orvane::BandSummary &band) const;
    Q_INVOKABLE QVariantMap trackEditValues(const orvane::Track &track) const;

signals:
    void changed();

private:
    QString tab_ = QStringLiteral("artists");
    QString filter_ = QStringLiteral("all");
    int page_ = 0;
    bool createView_ = false;
    QList<ArtistSummary> artists_;
    QList<BandSummary> bands_;
    QList<Track> tracks_;
    QList<PendingEdit> edits_;
};

} // namespace orvane
