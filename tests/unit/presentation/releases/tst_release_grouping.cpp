// The release feed's grouping: the "Out today" strip, the days in order with the undated
// releases last, a day's tracks by artist, and a refresh reaching the view day by day. Dates are
// built in local time unless a case is about UTC.
#include "presentation/releases/release_grouping.h"
#include "presentation/releases/releases_queries.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace orvane;
namespace rg = orvane::release_grouping;

namespace {

// 10 March 2026, 09:00 local.
const QDateTime kNow(QDate(2026, 3, 10), QTime(9, 0));
// Taken from kNow, so that the offsets below and the layout's idea of today cannot drift apart.
const QDate kToday = kNow.date();

// Local time on the day dayOffset days from kToday: at(-1, 10) is 9 March at 10:00, at(5, 1) is 15
// March at 01:00.
QDateTime at(int dayOffset, int hour, int minute = 0) {
    return QDateTime(kToday.addDays(dayOffset), QTime(hour, minute));
}

// Builds a track whose title equals its id. An empty artistId or bandId leaves that summary unset,
// which is how the grouping cases get tracks with a band only or with neither.
Track track(const QString &id, std::optional<QDateTime> when, const QString &artistId = "a1",
            const QString &bandId = {}) {
    Track t;
    t.id = id;
    t.title = id;
    t.releaseDate = when;
    if (!artistId.isEmpty())
        t.artist = ArtistSummary{
            .id = artistId, .name = "Artist " + artistId, .imageUrl = "http://img/" + artistId};
    if (!bandId.isEmpty())
        t.band =
            BandSummary{.id = bandId, .name = "Band " + bandId, .imageUrl = "http://img/" + bandId};
    return t;
}

// An album release with its id doubling as title; std::nullopt makes it undated.
AlbumRelease album(const QString &id, std::optional<QDateTime> when) {
    AlbumRelease a;
    a.album.id = id;
    a.album.title = id;
    a.releaseDate = when;
    return a;
}

// Reduces tracks to their ids in order, so one comparison covers content, order and duplicates.
QStringList ids(const QList<Track> &tracks) {
    QStringList out;
    for (const Track &t : tracks)
        out.append(t.id);
    return out;
}

QStringList albumIds(const QList<AlbumRelease> &albums) {
    QStringList out;
    for (const AlbumRelease &a : albums)
        out.append(a.album.id);
    return out;
}

// Fixes today and the language, so the expected labels don't depend on the clock or the system
// locale.
QString label(const ReleaseGroupData &g) {
    return rg::groupLabel(g, kToday, "en");
}

} // namespace

// Checks the path from a raw feed to what the view shows. The first slots go through rg::layout,
// which splits a feed into today's strip and the day groups; the next ones call its helpers for
// removing, grouping and comparing directly; the last two go through ReleaseFeedQuery, which adds
// labels and counts for the view. Each slot builds its own feed, and kNow is passed in, so the
// real date plays no part.
class TestReleaseGrouping : public QObject {
    Q_OBJECT

private slots:
    void daysInOrderTodayApartUndatedLast() {
        ReleaseFeed feed;
        // Both lists are given out of order, with the undated items in the middle, so the order
        // checked below has to come from the layout itself.
        feed.albums = {album("al-later", at(5, 10)), album("al-undated", std::nullopt),
                       album("al-today", at(0, 20)), album("al-tomorrow", at(1, 8))};
        feed.newTracks = {track("t-later", at(5, 1)), track("t-undated", std::nullopt),
                          track("t-today-late", at(0, 23)), track("t-tomorrow", at(1, 12)),
                          track("t-today-early", at(0, 1))};
        const ReleaseFeedLayout l = rg::layout(feed, kNow);

        // Today's tracks only in the strip, latest first, including those later today.
        QCOMPARE(ids(l.today), QStringList({"t-today-late", "t-today-early"}));

        // Four groups: today, 11 March, 15 March and the undated one. The size is compared first
        // because a failed QCOMPARE leaves the slot before the indexing below.
        QCOMPARE(l.groups.size(), 4);
        QCOMPARE(label(l.groups[0]), QString("Today")); // made by the album alone
        QCOMPARE(albumIds(l.groups[0].albums), QStringList({"al-today"}));
        // Today's two tracks appear in the strip and must not be repeated in the group of the same
        // day.
        QVERIFY(l.groups[0].tracks.isEmpty());
        QCOMPARE(label(l.groups[1]), QString("March 11, 2026"));
        QCOMPARE(albumIds(l.groups[1].albums), QStringList({"al-tomorrow"}));
        QCOMPARE(ids(l.groups[1].tracks), QStringList({"t-tomorrow"}));
        QCOMPARE(label(l.groups[2]), QString("March 15, 2026"));
        QCOMPARE(label(l.groups[3]), QString("Undated releases"));
        QCOMPARE(albumIds(l.groups[3].albums), QStringList({"al-undated"}));
        QCOMPARE(ids(l.groups[3].tracks), QStringList({"t-undated"}));
    }

    void aTrackOfTodayDoesNotMakeATodayGroup() {
        ReleaseFeed feed;
        feed.newTracks = {track("t", at(0, 23))};
        const ReleaseFeedLayout l = rg::layout(feed, kNow);
        QCOMPARE(ids(l.today), QStringList({"t"}));
        QVERIFY(l.groups.isEmpty());
        // The strip counts as content: a layout without any group is still not empty while today
        // has a track.
        QVERIFY(!l.isEmpty());
    }

    void pastItemsAreDroppedAndOnlyPastShowsEmpty() {
        ReleaseFeed feed;
        feed.albums = {album("al", at(-1, 10))};
        // One minute before midnight yesterday is already past. The calendar day decides, not the
        // ten hours or so up to kNow.
        feed.newTracks = {track("t", at(-1, 23, 59)), track("t2", at(-30, 12))};
        const ReleaseFeedLayout l = rg::layout(feed, kNow);
        QVERIFY(l.today.isEmpty());
        QVERIFY(l.groups.isEmpty());
        QVERIFY(l.isEmpty());
    }

    void utcDateOnTheNextLocalDayGroupsThere() {
        // An instant given in UTC; whichever zone the test runs in, it belongs to the local
        // day it falls on.
        const QDateTime utc(QDate(2026, 3, 12), QTime(23, 30), QTimeZone::utc());
        ReleaseFeed feed;
        feed.newTracks = {track("t", utc)};
        const ReleaseFeedLayout l = rg::layout(feed, kNow);
        // 23:30 UTC falls on 12 or 13 March depending on the zone, in either case after kToday, so
        // the track makes a group and never lands in the strip.
        QCOMPARE(l.groups.size(), 1);
        QCOMPARE(*l.groups[0].day, utc.toLocalTime().date());
        QCOMPARE(rg::calendarDay(utc), utc.toLocalTime().date());
    }

    void removingTodaysTracksById() {
        const QList<Track> all = {track("a", at(0, 1)), track("b", std::nullopt),
                                  track("a", at(2, 1))};
        // With nothing to remove, the list comes back in order, its repeated id included.
        QCOMPARE(ids(rg::_removeTracksById(all, {})), QStringList({"a", "b", "a"}));
        // The id alone decides: both tracks named "a" go, although the second has another date.
        QCOMPARE(ids(rg::_removeTracksById(all, {track("a", at(0, 1))})), QStringList({"b"}));
    }

    void tracksGroupedByArtistInFirstSeenOrder() {
        // Artists x and y, then band b, then a track with neither; 3 and 6 return to groups opened
        // earlier.
        const QList<Track> day = {track("1", at(1, 1), "x"),    track("2", at(1, 2), "y"),
                                  track("3", at(1, 3), "x"),    track("4", at(1, 4), "", "b"),
                                  track("5", at(1, 5), "", ""), track("6", at(1, 6), "", "b")};
        const QList<ArtistTrackGroup> groups = rg::_groupTracksByArtist(day);
        QCOMPARE(groups.size(), 4);
        // The prefix in the key keeps an artist and a band with the same id in separate groups.
        QCOMPARE(groups[0].key, QString("artist:x"));
        QCOMPARE(ids(groups[0].tracks), QStringList({"1", "3"}));
        QCOMPARE(groups[0].name, QString("Artist x"));
        QCOMPARE(groups[1].key, QString("artist:y"));
        // With no artist set, the band supplies the key, the name and the image.
        QCOMPARE(groups[2].key, QString("band:b"));
        QCOMPARE(groups[2].name, QString("Band b"));
        QCOMPARE(groups[2].imageUrl, std::optional<QString>("http://img/b"));
        QCOMPARE(ids(groups[2].tracks), QStringList({"4", "6"}));
        // A track with neither artist nor band still gets a group, with a fixed key and name and
        // no image.
        QCOMPARE(groups[3].key, QString("unknown"));
        QCOMPARE(groups[3].name, QString("Unknown artist"));
        QVERIFY(!groups[3].imageUrl);
    }

    void sameDayComparesTheCalendarDay() {
        QVERIFY(rg::_isSameDay(QDate(2026, 3, 10), QDate(2026, 3, 10)));
        // The same day and month in another year is a different day, and so is the same day number
        // in another month.
        QVERIFY(!rg::_isSameDay(QDate(2026, 3, 10), QDate(2025, 3, 10)));
        QVERIFY(!rg::_isSameDay(QDate(2026, 3, 10), QDate(2026, 4, 10)));
    }

    void layoutForTheViewCountsAlbums() {
        ReleaseFeed feed;
        feed.albums = {album("a1", at(1, 1)), album("a2", at(1, 2)), album("a3", at(1, 3))};
        // The view's form is a map with the keys "groups" and "empty"; the label is already made
        // for the given language.
        const QVariantMap l = ReleaseFeedQuery::layoutAt(feed, kNow, "en");
        const QVariantList groups = l.value("groups").toList();
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups[0].toMap().value("albumCount").toInt(), 3);
        QCOMPARE(groups[0].toMap().value("label").toString(), QString("March 11, 2026"));
        QCOMPARE(l.value("empty").toBool(), false);
    }

    void aRefreshChangesOnlyTheDaysThatChanged() {
        ReleaseFeed feed;
        feed.albums = {album("a1", at(1, 1))};
        feed.newTracks = {track("t1", at(1, 2)), track("t2", at(2, 2), "a2"),
                          track("t3", std::nullopt)};
        // The function hands the model each row's label, which stays the same for a day across
        // both calls to setItems.
        GadgetListModel<ReleaseGroupRow> groups("group",
                                                [](const ReleaseGroupRow &g) { return g.label; });
        groups.setItems(ReleaseFeedQuery::groupRowsAt(feed, kNow, "en"));
        // 11 March, 12 March and the undated group, in that order.
        QCOMPARE(groups.count(), 3);
        const ReleaseGroupRow first = groups.at(0);
        QCOMPARE(first.label, QString("March 11, 2026"));
        QCOMPARE(first.albumCount, 1);
        QCOMPARE(first.artistGroups.size(), 1);
        // Artist rows travel inside variants; a variant of another type would yield a default row
        // and fail the name check.
        const auto artist = first.artistGroups.first().value<ReleaseArtistRow>();
        QCOMPARE(artist.name, QString("Artist a1"));
        QCOMPARE(artist.tracks.size(), 1);

        // Another track on the second day: that day's row alone reports a change.
        feed.newTracks.append(track("t4", at(2, 5), "a3"));
        // The spies are attached after the first fill, so they count only what the refresh causes.
        QSignalSpy changed(&groups, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&groups, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&groups, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&groups, &QAbstractItemModel::modelReset);
        groups.setItems(ReleaseFeedQuery::groupRowsAt(feed, kNow, "en"));
        QCOMPARE(changed.size(), 1);
        // Row 1 is 12 March, the day that received t4; the rows before and after it keep quiet.
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        // A reset or a remove and insert would show the same data, but views would rebuild their
        // delegates for it.
        QCOMPARE(inserted.size() + removed.size() + reset.size(), 0);
        // t2 belongs to a2 and t4 to a3, so the day now has two artist groups.
        QCOMPARE(groups.at(1).artistGroups.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestReleaseGrouping)
#include "tst_release_grouping.moc"
