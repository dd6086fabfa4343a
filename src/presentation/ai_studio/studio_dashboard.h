#pragma once

#include "core/models/gadget_list_model.h"
#include "domain/entities/artist_summary.h"
#include "domain/entities/band_summary.h"
#include "domain/entities/pending_edit.h"
#include "domain/entities/track.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// One card of the artists or bands grid, with what the card derives from the other lists.
struct StudioProfileRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl CONSTANT)
    Q_PROPERTY(orvane::moderation::Status moderationStatus MEMBER moderationStatus CONSTANT)
    Q_PROPERTY(bool pendingEdit MEMBER pendingEdit CONSTANT)
    // The edit dialog's initial values.
    Q_PROPERTY(QVariantMap editValues MEMBER editValues CONSTANT)

public:
    QString id;
    QString name;
    QString imageUrl;
    ModerationStatus moderationStatus = ModerationStatus::Pending;
    bool pendingEdit = false;
    QVariantMap editValues;

    bool operator==(const StudioProfileRow &) const = default;
};

// One row of the release table.
struct StudioReleaseRow {
    Q_GADGET
    Q_PROPERTY(orvane::Track track MEMBER track CONSTANT)
    Q_PROPERTY(QString artistName MEMBER artistName CONSTANT)
    Q_PROPERTY(bool pendingEdit MEMBER pendingEdit CONSTANT)
    Q_PROPERTY(QVariantMap editValues MEMBER editValues CONSTANT)

public:
    Track track;
    QString artistName;
    bool pendingEdit = false;
    QVariantMap editValues;

    bool operator==(const StudioReleaseRow &) const = default;
};

// One line of the recent activity panel.
struct StudioActivityRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl CONSTANT)
    Q_PROPERTY(QString statusLine MEMBER statusLine CONSTANT)

public:
    QString id;
    QString title;
    QString imageUrl;
    QString statusLine;

    bool operator==(const StudioActivityRow &) const = default;
};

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
    // The cards of the selected tab (artists or bands) after the filter, as rows ("profile").
    Q_PROPERTY(orvane::GadgetListModelBase *profiles READ profilesModel CONSTANT)
    // The release page, as rows ("row").
    Q_PROPERTY(orvane::GadgetListModelBase *pageTracks READ pageTracksModel CONSTANT)
    // The first four releases in the service's order, as rows ("activity").
    Q_PROPERTY(orvane::GadgetListModelBase *recentActivity READ recentActivityModel CONSTANT)
    // The toolbar's counts, whatever the filter.
    Q_PROPERTY(int artistCount READ artistCount NOTIFY changed)
    Q_PROPERTY(int bandCount READ bandCount NOTIFY changed)
    Q_PROPERTY(int trackCount READ trackCount NOTIFY changed)
    Q_PROPERTY(int filteredTrackCount READ filteredTrackCount NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY changed)
    Q_PROPERTY(bool canPageBack READ canPageBack NOTIFY changed)
    Q_PROPERTY(bool canPageForward READ canPageForward NOTIFY changed)
    Q_PROPERTY(int projects READ projects NOTIFY changed)
    Q_PROPERTY(int published READ published NOTIFY changed)
    Q_PROPERTY(QString totalPlays READ totalPlays NOTIFY changed)
    Q_PROPERTY(int pendingEditCount READ pendingEditCount NOTIFY changed)

public:
    static constexpr int kPageSize = 15;

    explicit StudioDashboard(QObject *parent = nullptr);

    QString tab() const { return tab_; }
    // A tab resets the filter to "all" and the page to 0.
    void setTab(const QString &tab);
    QString filter() const { return filter_; }
    // A filter resets the page to 0. A shorter list keeps the page only while it still exists.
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
    // The rows of the models, as the current state gives them.
    QList<StudioProfileRow> profileRows() const;
    QList<StudioReleaseRow> releaseRows() const;
    GadgetListModelBase *profilesModel() { return &profiles_; }
    GadgetListModelBase *pageTracksModel() { return &pageTracks_; }
    GadgetListModelBase *recentActivityModel() { return &recent_; }
    int artistCount() const { return int(artists_.size()); }
    int bandCount() const { return int(bands_.size()); }
    int trackCount() const { return int(tracks_.size()); }
    int filteredTrackCount() const { return int(filteredTracks().size()); }
    int pageCount() const;
    QString rangeText() const;
    bool canPageBack() const { return page_ >= 1; }
    bool canPageForward() const { return page_ < pageCount() - 1; }

    int projects() const { return int(artists_.size() + bands_.size()); }
    int published() const;
    QString totalPlays() const;
    int pendingEditCount() const;
    // Up to four tracks in the service's order.
    QList<StudioActivityRow> recentActivity() const;

    Q_INVOKABLE bool hasPendingEdit(const QString &entityType, const QString &id) const;
    Q_INVOKABLE QString artistNameFor(const orvane::Track &track) const;
    // The initial values of the edit dialog for one item.
    Q_INVOKABLE QVariantMap artistEditValues(const orvane::ArtistSummary &artist) const;
    Q_INVOKABLE QVariantMap bandEditValues(const orvane::BandSummary &band) const;
    Q_INVOKABLE QVariantMap trackEditValues(const orvane::Track &track) const;

signals:
    void changed();

private:
    void clampPage();

    QString tab_ = QStringLiteral("artists");
    QString filter_ = QStringLiteral("all");
    int page_ = 0;
    bool createView_ = false;
    QList<ArtistSummary> artists_;
    QList<BandSummary> bands_;
    QList<Track> tracks_;
    QList<PendingEdit> edits_;
    // Follow every change row by row, so a new pending edit changes one card.
    GadgetListModel<StudioProfileRow> profiles_;
    GadgetListModel<StudioReleaseRow> pageTracks_;
    GadgetListModel<StudioActivityRow> recent_;
};

} // namespace orvane
