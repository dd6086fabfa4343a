#pragma once

#include "core/async/query_base.h"
#include "core/models/gadget_list_model.h"
#include "domain/entities/release.h"
#include "presentation/widgets/catalog_list_models.h"

#include <QVariantMap>

namespace orvane {

// A day's tracks by one artist (or band, or no one), as a row of the feed.
struct ReleaseArtistRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl CONSTANT)
    Q_PROPERTY(QVariantList tracks MEMBER tracks CONSTANT)

public:
    QString key;
    QString name;
    QString imageUrl;
    QVariantList tracks;

    bool operator==(const ReleaseArtistRow &) const = default;
};

// One day of the feed (or the undated releases), told apart by its label.
struct ReleaseGroupRow {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QVariantList albums MEMBER albums CONSTANT)
    Q_PROPERTY(int albumCount MEMBER albumCount CONSTANT)
    // ReleaseArtistRow records.
    Q_PROPERTY(QVariantList artistGroups MEMBER artistGroups CONSTANT)

public:
    QString label;
    QVariantList albums;
    int albumCount = 0;
    QVariantList artistGroups;

    bool operator==(const ReleaseGroupRow &) const = default;
};

// A day's artist rows for its view (from a ReleaseGroupRow's artistGroups); the record role
// "artistGroup".
class ReleaseArtistListModel : public SourcedListModel<ReleaseArtistRow> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit ReleaseArtistListModel(QObject *parent = nullptr)
        : SourcedListModel("artistGroup", parent, [](const ReleaseArtistRow &r) { return r.key; }) {
    }
    void setSource(const QVariantList &list) {
        assignSource(list);
        emit sourceChanged();
    }

signals:
    void sourceChanged();
};

// The release feed page's query: 24 albums and 40 tracks, always fetched afresh.
class ReleaseFeedQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::ReleaseFeed feed READ feed NOTIFY changed)
    // The page's sections, grouped at the moment of reading (see layoutAt).
    Q_PROPERTY(QVariantMap layout READ layout NOTIFY changed)
    // The same sections as rows, grouped when an answer arrives: the tracks out today ("track")
    // and the days ("group"). A refresh changes only the rows whose content changed.
    Q_PROPERTY(orvane::GadgetListModelBase *today READ todayModel CONSTANT)
    Q_PROPERTY(orvane::GadgetListModelBase *groups READ groupsModel CONSTANT)

public:
    explicit ReleaseFeedQuery(QObject *parent = nullptr);

    GadgetListModelBase *todayModel() { return &today_; }
    GadgetListModelBase *groupsModel() { return &groups_; }

    ReleaseFeed feed() const { return value().value<ReleaseFeed>(); }
    QVariantMap layout() const;
    // today: [track]; groups: [{label, albums: [albumRelease], albumCount,
    // artistGroups: [{key, name, imageUrl, tracks: [track]}]}]; empty: bool.
    static QVariantMap layoutAt(const ReleaseFeed &feed, const QDateTime &now,
                                const QString &language);
    // The day rows of layoutAt.
    static QList<ReleaseGroupRow> groupRowsAt(const ReleaseFeed &feed, const QDateTime &now,
                                              const QString &language);
    QString key() const override { return QStringLiteral("releaseFeed"); }

protected:
    QCoro::Task<QVariant> fetch() override;

private:
    void syncRows();

    GadgetListModel<Track> today_;
    GadgetListModel<ReleaseGroupRow> groups_;
};

} // namespace orvane
