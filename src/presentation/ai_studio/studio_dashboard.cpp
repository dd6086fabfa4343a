/*
 * Turns lists of artists, bands, tracks and pending edits into the rows, counts and texts of a
 * dashboard. The setters store their value and emit changed, and the handler connected in the
 * constructor then rebuilds the three row models from the current tab, filter and page. Rows are
 * computed afresh from the stored lists, so state has to be consistent before changed is emitted.
 * The filter is shared by the tabs, while the totals and recent activity ignore it.
 */
#include "presentation/ai_studio/studio_dashboard.h"

#include "data/utils/storage_path_resolver.h"
#include "presentation/ai_studio/studio_rules.h"

#include <algorithm>

namespace orvane {

namespace {
template <typename T>
QList<T> fromVariants(const QVariantList &list) {
    QList<T> out;
    // A variant that can't be converted to T yields a default-constructed one, so the result has
    // as many entries as the input.
    for (const QVariant &v : list)
        out.append(v.value<T>());
    return out;
}
QString urlOr(const std::optional<QString> &url) {
    return url.value_or(QString());
}
} // namespace

StudioDashboard::StudioDashboard(QObject *parent)
    : QObject(parent)
    , profiles_("profile", {}, this)
    , pageTracks_(
          "row", [](const StudioReleaseRow &r) { return r.track.id; }, this)
    , recent_("activity", {}, this) {
    // Connected in the constructor, so it runs ahead of slots connected later: by the time they
    // react to changed, the models hold the new rows.
    connect(this, &StudioDashboard::changed, this, [this] {
        profiles_.setItems(profileRows());
        pageTracks_.setItems(releaseRows());
        recent_.setItems(recentActivity());
    });
}

// Tabs other than artists and bands give no rows, which empties the profile model.
QList<StudioProfileRow> StudioDashboard::profileRows() const {
    QList<StudioProfileRow> rows;
    if (tab_ == QLatin1String("artists")) {
        for (const ArtistSummary &a : filteredArtists()) {
            rows.append({a.id, a.name, a.qmlImageUrl(), a.moderationStatus,
                         hasPendingEdit(QStringLiteral("ARTIST"), a.id), artistEditValues(a)});
        }
    } else if (tab_ == QLatin1String("bands")) {
        for (const BandSummary &b : filteredBands()) {
            rows.append({b.id, b.name, b.qmlImageUrl(), b.moderationStatus,
                         hasPendingEdit(QStringLiteral("BAND"), b.id), bandEditValues(b)});
        }
    }
    return rows;
}

QList<StudioReleaseRow> StudioDashboard::releaseRows() const {
    QList<StudioReleaseRow> rows;
    for (const Track &t : pageTracks()) {
        rows.append({t, artistNameFor(t), hasPendingEdit(QStringLiteral("TRACK"), t.id),
                     trackEditValues(t)});
    }
    return rows;
}

void StudioDashboard::setTab(const QString &tab) {
    tab_ = tab;
    // A status chosen on one tab would otherwise go on filtering the next, and an old page could
    // lie past the end of its list.
    filter_ = QStringLiteral("all");
    page_ = 0;
    emit changed();
}

void StudioDashboard::setFilter(const QString &filter) {
    filter_ = filter;
    page_ = 0;
    emit changed();
}

void StudioDashboard::openCreateView(const QString &tab) {
    tab_ = tab;
    createView_ = true;
    emit changed();
}

void StudioDashboard::pageBack() {
    if (!canPageBack())
        return;
    --page_;
    emit changed();
}

void StudioDashboard::pageForward() {
    if (!canPageForward())
        return;
    ++page_;
    emit changed();
}

void StudioDashboard::setArtists(const QList<ArtistSummary> &v) {
    artists_ = v;
    emit changed();
}
void StudioDashboard::setBands(const QList<BandSummary> &v) {
    bands_ = v;
    emit changed();
}
void StudioDashboard::setTracks(const QList<Track> &v) {
    tracks_ = v;
    // Must come before the signal, whose handler slices the page by page_.
    clampPage();
    emit changed();
}

void StudioDashboard::clampPage() {
    // A resubmitted track can leave the filtered list: stay on its last page, never past it.
    page_ = std::clamp(page_, 0, std::max(0, pageCount() - 1));
}
void StudioDashboard::setEdits(const QList<PendingEdit> &v) {
    edits_ = v;
    emit changed();
}
void StudioDashboard::setArtistsVariant(const QVariantList &v) {
    setArtists(fromVariants<ArtistSummary>(v));
}
void StudioDashboard::setBandsVariant(const QVariantList &v) {
    setBands(fromVariants<BandSummary>(v));
}
void StudioDashboard::setTracksVariant(const QVariantList &v) {
    setTracks(fromVariants<Track>(v));
}
void StudioDashboard::setEditsVariant(const QVariantList &v) {
    setEdits(fromVariants<PendingEdit>(v));
}

QList<ArtistSummary> StudioDashboard::filteredArtists() const {
    if (filter_ == QLatin1String("all"))
        return artists_;
    QList<ArtistSummary> out;
    for (const ArtistSummary &a : artists_) {
        // The filter holds a status text, so the enum is turned into the same text to compare.
        if (studio::statusText(a.moderationStatus) == filter_)
            out.append(a);
    }
    return out;
}

QList<BandSummary> StudioDashboard::filteredBands() const {
    if (filter_ == QLatin1String("all"))
        return bands_;
    QList<BandSummary> out;
    for (const BandSummary &b : bands_) {
        if (studio::statusText(b.moderationStatus) == filter_)
            out.append(b);
    }
    return out;
}

QList<Track> StudioDashboard::filteredTracks() const {
    if (filter_ == QLatin1String("all"))
        return tracks_;
    QList<Track> out;
    for (const Track &t : tracks_) {
        // Tracks are matched by their display status, not by statusText as artists and bands are.
        if (studio::trackDisplayStatus(t) == filter_)
            out.append(t);
    }
    return out;
}

QList<Track> StudioDashboard::pageTracks() const {
    const QList<Track> all = filteredTracks();
    const qsizetype start = qsizetype(page_) * kPageSize;
    const qsizetype end = std::min(start + kPageSize, all.size());
    // A page starting at or past the end gives an empty list. If pages held 10, page 2 of 25
    // tracks would take 5 from index 20.
    return start < end ? all.mid(start, end - start) : QList<Track>();
}

int StudioDashboard::pageCount() const {
    const int n = filteredTrackCount();
    // Rounds up, so a partly filled page counts: at 10 a page, 21 tracks give (21 + 9) / 10 = 3,
    // and none give 0.
    return (n + kPageSize - 1) / kPageSize;
}

QString StudioDashboard::rangeText() const {
    const int n = filteredTrackCount();
    const int start = page_ * kPageSize;
    const int end = std::min(start + kPageSize, n);
    return QString::number(start + 1) + QStringLiteral("\u2013") + QString::number(end) +
           QStringLiteral(" / ") + QString::number(n);
}

// Counts over all tracks, whatever the filter or page.
int StudioDashboard::published() const {
    int n = 0;
    for (const Track &t : tracks_) {
        if (t.moderationStatus == ModerationStatus::Approved)
            ++n;
    }
    return n;
}

QString StudioDashboard::totalPlays() const {
    // Summed in 64 bits, so large play counts don't overflow an int.
    qint64 sum = 0;
    for (const Track &t : tracks_)
        sum += t.playCount;
    return studio::compactCount(sum);
}

int StudioDashboard::pendingEditCount() const {
    int n = 0;
    for (const PendingEdit &e : edits_) {
        // edits_ may hold edits in other states, which stay in the list but don't count here.
        if (e.status == QLatin1String("PENDING"))
            ++n;
    }
    return n;
}

QList<StudioActivityRow> StudioDashboard::recentActivity() const {
    QList<StudioActivityRow> out;
    // Takes up to four tracks from the front of the list as it was set; nothing is sorted here, so
    // the caller's order decides what counts as recent.
    for (qsizetype i = 0; i < std::min<qsizetype>(4, tracks_.size()); ++i) {
        const Track &t = tracks_[i];
        const QString line = t.moderationStatus == ModerationStatus::Approved
                                 ? QStringLiteral("Published")
                                 : studio::statusText(t.moderationStatus);
        out.append({t.id, t.title,
                    urlOr(StoragePathResolver::trackImage(t.imageUrl, ImageSize::sm)), line});
    }
    return out;
}

bool StudioDashboard::hasPendingEdit(const QString &entityType, const QString &id) const {
    for (const PendingEdit &e : edits_) {
        // The type is compared too, so a band's edit never marks an artist that has the same id.
        if (e.entityType == entityType && e.entityId == id && e.status == QLatin1String("PENDING"))
            return true;
    }
    return false;
}

QString StudioDashboard::artistNameFor(const Track &track) const {
    // Prefers the track's own artistId; when that is missing or empty, the id of its embedded
    // artist is used, else "".
    const QString id = track.artistId && !track.artistId->isEmpty()
                           ? *track.artistId
                           : (track.artist ? track.artist->id : QString());
    for (const ArtistSummary &a : artists_) {
        // The empty check stops a track without an artist id from matching a listed artist whose
        // id is empty. A name from the list wins over the embedded one, which is only the
        // fallback.
        if (!id.isEmpty() && a.id == id)
            return a.name;
    }
    if (track.artist)
        return track.artist->name;
    return QStringLiteral("\u2014");
}

// The keys are plain strings, so a key renamed here still compiles and shows up only where the map
// is read. Bands use the same five keys.
QVariantMap StudioDashboard::artistEditValues(const ArtistSummary &a) const {
    return {{QStringLiteral("name"), a.name},
            {QStringLiteral("bio"), a.qmlBio()},
            {QStringLiteral("origin_city"), a.qmlOriginCity()},
            {QStringLiteral("origin_country"), a.qmlOriginCountry()},
            {QStringLiteral("genre_id"), a.qmlGenreId()}};
}

QVariantMap StudioDashboard::bandEditValues(const BandSummary &b) const {
    return {{QStringLiteral("name"), b.name},
            {QStringLiteral("bio"), b.qmlBio()},
            {QStringLiteral("origin_city"), b.qmlOriginCity()},
            {QStringLiteral("origin_country"), b.qmlOriginCountry()},
            {QStringLiteral("genre_id"), b.qmlGenreId()}};
}

// Tracks have their own key set, with title in place of name, and no bio or origin.
QVariantMap StudioDashboard::trackEditValues(const Track &t) const {
    return {{QStringLiteral("title"), t.title},
            {QStringLiteral("lyrics"), t.qmlLyrics()},
            {QStringLiteral("is_explicit"), t.isExplicit},
            {QStringLiteral("genre_id"), t.qmlGenreId()}};
}

} // namespace orvane
