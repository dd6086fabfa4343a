// The track page's rules: the performer list, the meta line, lyrics, the upcoming-release
// texts and the header's play queue.
#include "page_fixtures.h"
#include "presentation/track/track_rules.h"

#include <QLocale>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

namespace {

// Checks how a track becomes what its page shows: who performs it, the meta line, the lyrics and
// the list to play. The performer cases flatten each performer to "name|role|route", so one string
// list comparison covers content, order and length at once. Cases build tracks from small fixture
// helpers and pass them to TrackRules, which hands most lists back as QVariant items that the
// tests unpack. The default locale is set once before all cases, because the expected dates are in
// English.
QStringList describe(const QList<TrackPerformer> &performers) {
    QStringList out;
    for (const TrackPerformer &p : performers)
        out.append(p.name + "|" + p.role + "|" + p.route);
    return out;
}

// The id and name equal those of the band summary used in most rows, so the detail belongs to the
// track's band. The list is taken by value and moved in, which lets callers pass temporaries
// without a further copy.
BandDetail bandWithMembers(QList<ArtistMember> members) {
    BandDetail b;
    b.id = "b1";
    b.name = "Glass Arcade";
    b.members = std::move(members);
    return b;
}

} // namespace

class TestTrackRules : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the other slots. A QLocale built without arguments
    // takes this default, so month and day names do not follow the machine's language.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English)); }

    void performers_data() {
        QTest::addColumn<Track>("track");
        // The band is a QVariant so that an invalid one can stand for a detail that has not
        // arrived.
        QTest::addColumn<QVariant>("band");
        QTest::addColumn<bool>("needsMembers");
        QTest::addColumn<QStringList>("expected");

        // With a band and no solo artist, the track alone does not name a person, so needsMembers
        // is true in the rows using it.
        Track bandOnly;
        bandOnly.band = bandSummary("b1", "Glass Arcade");
        // The vocalist comes second on purpose: picking her proves that the role decides and not
        // the position.
        const QVariant drumsThenVocals = QVariant::fromValue(
            bandWithMembers({member("a1", "Kairo Static", QStringLiteral("Drums")),
                             member("a2", "Mira Bloom", QStringLiteral("Lead Vocals"))}));
        QTest::newRow("band without solo artist: lead vocalist follows the band")
            << bandOnly << drumsThenVocals << true
            << QStringList{"Glass Arcade|Main artist|/band/b1",
                           "Mira Bloom|Lead Vocals|/artist/a2"};
        // Neither Drums nor Bass counts as a vocal role, so the choice falls back to the first
        // member, who keeps his own role text.
        QTest::newRow("no matching role: the first member")
            << bandOnly
            << QVariant::fromValue(
                   bandWithMembers({member("a1", "Kairo Static", QStringLiteral("Drums")),
                                    member("a2", "Mira Bloom", QStringLiteral("Bass"))}))
            << true
            << QStringList{"Glass Arcade|Main artist|/band/b1", "Kairo Static|Drums|/artist/a1"};
        QTest::newRow("member without role reads Main artist")
            << bandOnly
            << QVariant::fromValue(bandWithMembers({member("a1", "Kairo Static", std::nullopt)}))
            << true
            << QStringList{"Glass Arcade|Main artist|/band/b1",
                           "Kairo Static|Main artist|/artist/a1"};
        // The list must be usable before the members arrive: it shows the band now and can be
        // built again with the detail.
        QTest::newRow("band still loading: only the band")
            << bandOnly << QVariant() << true << QStringList{"Glass Arcade|Main artist|/band/b1"};
        // Unlike the row above, the detail is here but its member list is empty. Taking a first
        // member without checking would fail.
        QTest::newRow("band without members: only the band")
            << bandOnly << QVariant::fromValue(bandWithMembers({})) << true
            << QStringList{"Glass Arcade|Main artist|/band/b1"};

        Track soloInBand;
        soloInBand.band = bandSummary("b1", "Glass Arcade");
        soloInBand.artist = artistSummary("a9", "Nova Vale");
        // The band's detail is passed although it is not needed, so the row also proves that its
        // vocalist, Mira Bloom, stays out of the list.
        QTest::newRow("solo artist in a band: band, then artist, members not consulted")
            << soloInBand << drumsThenVocals << false
            << QStringList{"Glass Arcade|Main artist|/band/b1", "Nova Vale|Main artist|/artist/a9"};

        Track sameName;
        sameName.band = bandSummary("b1", "Nova Vale");
        // The ids b1 and a9 differ, so the name alone makes this a duplicate. The band's entry is
        // the one kept, with its spelling and route.
        sameName.artist = artistSummary("a9", "  nova vale ");
        QTest::newRow("same name ignoring case and outer spaces: listed once")
            << sameName << QVariant() << false << QStringList{"Nova Vale|Main artist|/band/b1"};

        Track group;
        group.artist = artistSummary("g1", "The Signals", true);
        QTest::newRow("group artist without band")
            << group << QVariant() << false << QStringList{"The Signals|Main artist|/artist/g1"};

        Track sameId;
        // Here the names differ and the ids match once trimmed. Trimming serves the comparison:
        // the route still carries the id as it was given, blanks included.
        sameId.band = bandSummary(" 5 ", "Glass Arcade");
        sameId.artist = artistSummary("5", "Other Name");
        QTest::newRow("same id after trimming: listed once")
            << sameId << QVariant() << false << QStringList{"Glass Arcade|Main artist|/band/ 5 "};

        // A track with neither band nor artist gives an empty list, not an entry without a name.
        QTest::newRow("nobody") << Track{} << QVariant() << false << QStringList{};
    }
    void performers() {
        QFETCH(Track, track);
        QFETCH(QVariant, band);
        QFETCH(bool, needsMembers);
        QFETCH(QStringList, expected);
        // The question takes the track alone, so it can be asked before any band detail is loaded.
        QCOMPARE(TrackRules::needsBandMembers(track), needsMembers);
        // The view's form (the band's detail as QML holds it) gives the same list.
        QList<TrackPerformer> viaView;
        // Each item must really hold a TrackPerformer: value() on another type gives a default
        // one, which would show up as a wrong string in the comparison.
        for (const QVariant &v : TrackRules::performers(track, band))
            viaView.append(v.value<TrackPerformer>());
        QCOMPARE(describe(viaView), expected);
    }

    void unreleasedTrackMetaShowsYearAndFullDate() {
        Track t;
        t.artist = artistSummary("a1", "Nova Vale");
        t.duration = std::chrono::seconds(65);
        t.playCount = 1234;
        // The date is relative to the real clock because metaItems takes no current time. A fixed
        // date would pass one day and the "event" item would go.
        const QDateTime tomorrow = QDateTime::currentDateTimeUtc().addDays(1);
        t.releaseDate = tomorrow;
        const QVariantList items = TrackRules::metaItems(t);
        QStringList icons, texts;
        for (const QVariant &v : items) {
            icons.append(v.toMap().value("icon").toString());
            texts.append(v.toMap().value("text").toString());
        }
        // This check comes first because the indexes used below rely on this order and on there
        // being five items.
        QCOMPARE(icons, QStringList({"person", "schedule", "play", "calendar", "event"}));
        // Minutes are padded to two digits here: 65 seconds reads 01:05.
        QCOMPARE(texts[1], QString("01:05"));
        QCOMPARE(texts[2], QString("1.2K"));
        // The year comes from the date as stored, in UTC, while the full date and time below are
        // in local time. Near New Year the two may name different years.
        QCOMPARE(texts[3], QString::number(tomorrow.date().year()));
        const QDateTime local = tomorrow.toLocalTime();
        QCOMPARE(texts[4], QLocale(QLocale::English).toString(local.date(), "MMMM d, yyyy") + " " +
                               local.time().toString("HH:mm"));
        QCOMPARE(items[0].toMap().value("route").toString(), QString("/artist/a1"));
        // Just the beginning is compared, weekday included, which leaves the wording after the
        // date free.
        QVERIFY(TrackRules::upcomingDateTime(t).startsWith(
            QLocale(QLocale::English).toString(local.date(), "dddd, MMMM d, yyyy")));
    }

    void releasedTrackWithoutDateHasNoYear() {
        Track t;
        // The album has to be given a value before its fields can be reached through the arrow.
        t.album = AlbumSummary{};
        t.album->id = "al1";
        t.album->title = "Solar";
        QStringList icons;
        for (const QVariant &v : TrackRules::metaItems(t))
            icons.append(v.toMap().value("icon").toString());
        // Without a date the track counts as released: neither the year nor the full date appears,
        // while length and play count stay even when unset.
        QCOMPARE(icons, QStringList({"album", "schedule", "play"}));
        // A past date adds the year alone. The full date with its time is for tracks still to
        // come.
        t.releaseDate = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
        icons.clear();
        for (const QVariant &v : TrackRules::metaItems(t))
            icons.append(v.toMap().value("icon").toString());
        QCOMPARE(icons, QStringList({"album", "schedule", "play", "calendar"}));
    }

    void lyrics_data() {
        // The text is optional, so a missing text and an empty one are separate rows, and both
        // must lead to "none" when there are no lines.
        QTest::addColumn<std::optional<QString>>("plain");
        QTest::addColumn<QList<LyricLine>>("lines");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("shown");
        // The times are out of order, so a result in input order would fail.
        const QList<LyricLine> unordered{{3000, "third"}, {1000, "first"}, {2000, "second"}};
        QTest::newRow("nothing") << std::optional<QString>() << QList<LyricLine>() << "none"
                                 << QStringList();
        QTest::newRow("empty text, no lines")
            << std::optional<QString>(QString()) << QList<LyricLine>() << "none" << QStringList();
        // In text mode the line list stays empty, so the mode tells the page which of the two to
        // show.
        QTest::newRow("plain text only")
            << std::optional<QString>("la la") << QList<LyricLine>() << "text" << QStringList();
        QTest::newRow("lines sorted by time") << std::optional<QString>() << unordered << "lines"
                                              << QStringList({"first", "second", "third"});
        // An empty text must not hide the timed lines: it is treated like a missing one.
        QTest::newRow("empty plain text, lines exist")
            << std::optional<QString>(QString()) << unordered << "lines"
            << QStringList({"first", "second", "third"});
    }
    void lyrics() {
        QFETCH(std::optional<QString>, plain);
        QFETCH(QList<LyricLine>, lines);
        QFETCH(QString, mode);
        QFETCH(QStringList, shown);
        TrackDetail t;
        t.lyrics = plain;
        t.lyricLines = lines;
        QCOMPARE(TrackRules::lyricsMode(t), mode);
        QCOMPARE(TrackRules::lyricLines(t), shown);
    }

    void playQueueIsTheTrackThenItsSimilarTracks() {
        TrackDetail t;
        t.id = "t1";
        // Without similar tracks the queue still holds the track itself, so there is something to
        // play.
        QCOMPARE(TrackRules::playQueue(t).size(), 1);
        t.relatedTracks = tracksWithPlays({1, 2});
        const QVariantList queue = TrackRules::playQueue(t);
        QCOMPARE(queue.size(), 3);
        // The detail goes in as a Track, the same type as its similar tracks, so a reader can
        // unpack each item alike.
        QCOMPARE(queue[0].value<Track>().id, QString("t1"));
    }
};

QTEST_MAIN(TestTrackRules)
#include "tst_track_rules.moc"
