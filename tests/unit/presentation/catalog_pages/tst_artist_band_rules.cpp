// The artist and band pages' derived figures and texts: audience figures derived when the
// service gives none, origin, years, rank, and which rows and actions show.
#include "page_fixtures.h"
#include "presentation/artist/artist_rules.h"
#include "presentation/band/band_rules.h"

#include <QLocale>
#include <QTest>

using namespace orvane;
using namespace orvane::test;

// Each test fills a fresh artist or band record with the fields it needs and passes it to the rule
// functions, so no state is carried from one test to the next apart from the default locale.
class TestArtistBandRules : public QObject {
    Q_OBJECT

    static QStringList labels(const QVariantList &rows) {
        // Rows are maps with "label" and "value". The labels are returned in row order, so
        // comparing the whole list checks both the order and which rows were left out.
        QStringList out;
        for (const QVariant &r : rows)
            out.append(r.toMap().value("label").toString());
        return out;
    }
    // Returns the value of the first row with this label. A missing row and a row with a blank
    // value both give an empty string; use labels() to tell them apart.
    static QString valueOf(const QVariantList &rows, const QString &label) {
        for (const QVariant &r : rows) {
            if (r.toMap().value("label").toString() == label)
                return r.toMap().value("value").toString();
        }
        return {};
    }

private slots:
    // Qt Test runs this slot before all the others. Fixing the locale keeps texts such as "Jan 5,
    // 2026" the same on every machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English)); }

    void artistAudience_data() {
        QTest::addColumn<QList<Track>>("popular");
        QTest::addColumn<std::optional<qint64>>("listeners");
        QTest::addColumn<std::optional<qint64>>("followers");
        QTest::addColumn<QString>("listenersText");
        QTest::addColumn<QString>("followersText");
        // Listeners are the sum of the plays, 1200 + 800 = 2000. Followers are listeners × 1.4 +
        // 120000, here 2800 + 120000 = 122800, shown as "123K".
        QTest::newRow("derived from play counts")
            << tracksWithPlays({1200, 800}) << std::optional<qint64>() << std::optional<qint64>()
            << "2K"
            << "123K";
        QTest::newRow("nothing to derive from")
            << QList<Track>() << std::optional<qint64>() << std::optional<qint64>() << "200K"
            << "120K";
        QTest::newRow("given followers below the floor shown as given")
            << QList<Track>() << std::optional<qint64>(5000) << std::optional<qint64>(1500) << "5K"
            << "1.5K";
        // The given figure also drives the followers: 3.4M × 1.4 + 120000 = 4.88M, shown as
        // "4.9M".
        QTest::newRow("given listeners win over play counts")
            << tracksWithPlays({1200, 800}) << std::optional<qint64>(3'400'000)
            << std::optional<qint64>() << "3.4M"
            << "4.9M";
        // 90M × 1.4 + 120000 is about 126.1M, which is cut to the upper limit of 52M.
        QTest::newRow("derived followers capped")
            << QList<Track>() << std::optional<qint64>(90'000'000) << std::optional<qint64>()
            << "90M"
            << "52M";
        // A given zero does not bring back the play counts: 1200 plays would show "1.2K" listeners
        // and "122K" followers. The rule differs for bands, where a given zero is shown as "0".
        QTest::newRow("given zero listeners still shows 200K")
            << tracksWithPlays({1200}) << std::optional<qint64>(0) << std::optional<qint64>()
            << "200K"
            << "120K";
    }
    void artistAudience() {
        QFETCH(QList<Track>, popular);
        QFETCH(std::optional<qint64>, listeners);
        QFETCH(std::optional<qint64>, followers);
        QFETCH(QString, listenersText);
        QFETCH(QString, followersText);
        ArtistDetail a;
        a.popularTracks = popular;
        a.monthlyListeners = listeners;
        a.followersCount = followers;
        QCOMPARE(ArtistRules::monthlyListenersText(a), listenersText);
        QCOMPARE(ArtistRules::followersText(a), followersText);
    }

    // The floor of 80000 needs a negative input to show: -100000 × 1.4 + 120000 = -20000, which is
    // raised to 80000.
    void followersFloorApplies() {
        ArtistDetail a; // listener value 0: 0 × 1.4 + 120000 is already above the floor
        QCOMPARE(ArtistRules::followersValue(a), qint64(120000));
        a.monthlyListeners = -100000; // a nonsense figure must not go below the floor
        QCOMPARE(ArtistRules::followersValue(a), qint64(80000));
    }

    // The rows fit 320 − 6 × tracks with a floor of 42: 10 tracks give 260, while 50 would give 20
    // and 80 would go below zero, so both end at 42.
    void artistRank_data() {
        QTest::addColumn<int>("tracks");
        QTest::addColumn<int>("rank");
        QTest::newRow("none") << 0 << 320;
        QTest::newRow("ten") << 10 << 260;
        QTest::newRow("fifty hits the floor") << 50 << 42;
        QTest::newRow("more stays at the floor") << 80 << 42;
    }
    void artistRank() {
        QFETCH(int, tracks);
        QFETCH(int, rank);
        ArtistDetail a;
        for (int i = 0; i < tracks; ++i)
            a.popularTracks.append(trackWithPlays(1));
        QCOMPARE(ArtistRules::rank(a), rank);
    }

    // A missing start shows "?" and a missing end "present"; with neither there is no text at all.
    // The years are joined by an en dash (0x2013), while the band texts use a plain hyphen.
    void artistActiveYears_data() {
        QTest::addColumn<std::optional<qint64>>("from");
        QTest::addColumn<std::optional<qint64>>("to");
        QTest::addColumn<QString>("text");
        QTest::newRow("neither") << std::optional<qint64>() << std::optional<qint64>() << "";
        QTest::newRow("first only") << std::optional<qint64>(2022) << std::optional<qint64>()
                                    << QString("Active 2022") + QChar(0x2013) + "present";
        QTest::newRow("last only") << std::optional<qint64>() << std::optional<qint64>(2024)
                                   << QString("Active ?") + QChar(0x2013) + "2024";
        QTest::newRow("both") << std::optional<qint64>(2019) << std::optional<qint64>(2021)
                              << QString("Active 2019") + QChar(0x2013) + "2021";
    }
    void artistActiveYears() {
        QFETCH(std::optional<qint64>, from);
        QFETCH(std::optional<qint64>, to);
        QFETCH(QString, text);
        ArtistDetail a;
        a.activeFrom = from;
        a.activeTo = to;
        QCOMPARE(ArtistRules::activeYears(a), text);
    }

    // Each part is trimmed, blank parts are dropped and the rest are joined with ", ". The state
    // holds just spaces here, so it must leave no empty place between the commas.
    void artistOriginSkipsBlankParts() {
        ArtistDetail a;
        a.originCity = QStringLiteral(" Berlin ");
        a.originState = QStringLiteral("  ");
        a.originCountry = QStringLiteral("Germany");
        a.isAi = true;
        QCOMPARE(ArtistRules::origin(a), QString("Berlin, Germany"));
        // The same origin text feeds the chips, the "Top city" row and the "Origin" row, so a
        // change to origin() shows in all three.
        QCOMPARE(ArtistRules::heroChips(a), QStringList({"Berlin, Germany", "AI Artist"}));
        QCOMPARE(valueOf(ArtistRules::statsRows(a), "Top city"), QString("Berlin, Germany"));
        QCOMPARE(valueOf(ArtistRules::aboutRows(a), "Origin"), QString("Berlin, Germany"));
        // With city and country unset, just the blank state remains. The origin is then empty, and
        // the stats row is left out rather than shown without a value.
        a.originCity.reset();
        a.originCountry.reset();
        QCOMPARE(ArtistRules::origin(a), QString());
        QVERIFY(!labels(ArtistRules::statsRows(a)).contains("Top city"));
    }

    void artistAboutTextAndRows() {
        ArtistDetail a;
        a.name = "Echo Drift";
        // Without a bio, a sentence is built from the name, and "eclectic inspirations" fills the
        // place of a missing genre.
        QCOMPARE(ArtistRules::aboutText(a),
                 QString("Echo Drift keeps pushing genre boundaries with eclectic inspirations. "
                         "Stay tuned for more drops soon."));
        a.genreName = QStringLiteral("Ambient");
        QVERIFY(ArtistRules::aboutText(a).contains("with Ambient."));
        // A bio replaces the built sentence even though the genre is still set, and is trimmed
        // first.
        a.bio = QStringLiteral("  Made in the cloud.  ");
        QCOMPARE(ArtistRules::aboutText(a), QString("Made in the cloud."));
        // A label made of spaces gets no row, while the website is kept and trimmed. Origin is
        // unset, so it has no row either.
        a.label = QStringLiteral("  ");
        a.website = QStringLiteral(" https://x.example ");
        a.activeFrom = 2021;
        QCOMPARE(labels(ArtistRules::aboutRows(a)),
                 QStringList({"Active years", "Genre", "Website"}));
        QCOMPARE(valueOf(ArtistRules::aboutRows(a), "Website"), QString("https://x.example"));
    }

    void artistPopularListAndFollowSummary() {
        ArtistDetail a;
        a.id = "9";
        a.name = "Mira Bloom";
        a.isGroup = true;
        a.imageUrl = QStringLiteral("http://m/x.png");
        a.moderationStatus = ModerationStatus::Approved;
        a.genreName = QStringLiteral("Pop");
        // Seven tracks with ids "1" to "7"; the first five must be kept in the order received, so
        // index 2 holds id "3".
        a.popularTracks = tracksWithPlays({9, 8, 7, 6, 5, 4, 3});
        const QVariantList five = ArtistRules::popularFive(a);
        QCOMPARE(five.size(), 5);
        QCOMPARE(five[2].value<Track>().id, QString("3"));
        // The summary takes over id, group flag and image. The genre was set to "Pop" above so
        // that its absence here shows it is not copied.
        const ArtistSummary s = ArtistRules::followSummary(a);
        QCOMPARE(s.id, QString("9"));
        QVERIFY(s.isGroup);
        QCOMPARE(s.imageUrl, a.imageUrl);
        QVERIFY(!s.genreName); // the other fields stay absent
        // The day is not padded with a zero. The QDateTime is in local time, so 01:00 can't slip
        // to the day before.
        QCOMPARE(ArtistRules::upcomingDate(QDateTime(QDate(2026, 1, 5), QTime(1, 0))),
                 QString("Jan 5, 2026"));
    }

    // Without a listener figure, bands show the sum of plays, 3000 + 1500 = 4500. A given value is
    // used as it stands, zero included.
    void bandListenersFallBackToStreams_data() {
        QTest::addColumn<std::optional<qint64>>("listeners");
        QTest::addColumn<QString>("listenersText");
        QTest::newRow("absent: the streams sum") << std::optional<qint64>() << "4.5K";
        QTest::newRow("given") << std::optional<qint64>(120'000) << "120K";
        QTest::newRow("given zero is a figure, not absent") << std::optional<qint64>(0) << "0";
    }
    void bandListenersFallBackToStreams() {
        QFETCH(std::optional<qint64>, listeners);
        QFETCH(QString, listenersText);
        BandDetail b;
        b.popularTracks = tracksWithPlays({3000, 1500});
        b.monthlyListeners = listeners;
        // The streams figure comes from the tracks alone, so it stays at 4500 whatever listener
        // value the row gives.
        QCOMPARE(BandRules::streams(b), qint64(4500));
        QCOMPARE(BandRules::monthlyListenersText(b), listenersText);
        QCOMPARE(BandRules::streamsText(b), QString("4.5K"));
        // The listeners must be the first hero stat and show the same text as
        // monthlyListenersText().
        const QVariantMap first = BandRules::heroStats(b).first().toMap();
        QCOMPARE(first.value("label").toString(), QString("Monthly listeners"));
        QCOMPARE(first.value("value").toString(), listenersText);
    }

    // The overview shows at most five tracks, so songs need a "view all" from the sixth on: 5
    // gives none, 6 gives one. Albums get theirs from the first album.
    void bandViewAllActions_data() {
        QTest::addColumn<int>("tracks");
        QTest::addColumn<int>("albums");
        QTest::addColumn<bool>("songsViewAll");
        QTest::addColumn<bool>("albumsViewAll");
        QTest::addColumn<int>("overview");
        QTest::newRow("five tracks, no albums") << 5 << 0 << false << false << 5;
        QTest::newRow("six tracks, one album") << 6 << 1 << true << true << 5;
        QTest::newRow("nothing") << 0 << 0 << false << false << 0;
    }
    void bandViewAllActions() {
        QFETCH(int, tracks);
        QFETCH(int, albums);
        QFETCH(bool, songsViewAll);
        QFETCH(bool, albumsViewAll);
        QFETCH(int, overview);
        BandDetail b;
        for (int i = 0; i < tracks; ++i)
            b.popularTracks.append(trackWithPlays(1, QString::number(i)));
        for (int i = 0; i < albums; ++i)
            b.albums.append(AlbumSummary{});
        QCOMPARE(BandRules::songsViewAll(b), songsViewAll);
        QCOMPARE(BandRules::albumsViewAll(b), albumsViewAll);
        QCOMPARE(BandRules::overviewTracks(b).size(), overview);
    }

    // With an end year but no start, "Formed" shows "-"; with neither year it is empty. The
    // "Since" chip needs a start year.
    void bandYearsAndRows_data() {
        QTest::addColumn<std::optional<qint64>>("from");
        QTest::addColumn<std::optional<qint64>>("to");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("formed");
        QTest::addColumn<bool>("sinceChip");
        QTest::newRow("neither") << std::optional<qint64>() << std::optional<qint64>() << ""
                                 << "" << false;
        QTest::newRow("only to") << std::optional<qint64>() << std::optional<qint64>(2024)
                                 << "?-2024"
                                 << "-" << false;
        QTest::newRow("only from")
            << std::optional<qint64>(2020) << std::optional<qint64>() << "2020-present"
            << "2020" << true;
    }
    void bandYearsAndRows() {
        QFETCH(std::optional<qint64>, from);
        QFETCH(std::optional<qint64>, to);
        QFETCH(QString, active);
        QFETCH(QString, formed);
        QFETCH(bool, sinceChip);
        BandDetail b;
        b.activeFrom = from;
        b.activeTo = to;
        QCOMPARE(BandRules::activeYears(b), active);
        // In the "neither" row the expected text is empty, which valueOf() also returns when the
        // row is missing, so this check accepts both.
        QCOMPARE(valueOf(BandRules::aboutRows(b), "Active"), active);
        QCOMPARE(valueOf(BandRules::sidebarRows(b), "Formed"), formed);
        // The chip text is fixed to 2020, so another start year in the table would need this line
        // changed too.
        QCOMPARE(BandRules::heroChips(b).contains("Since 2020"), sinceChip);
    }

    // A country alone is trimmed and shown without a leading comma, even though the state is set
    // to an empty string.
    void bandOriginWithOnlyCountry() {
        BandDetail b;
        b.originCountry = QStringLiteral(" Norway ");
        b.originState = QStringLiteral("");
        QCOMPARE(BandRules::origin(b), QString("Norway"));
        b.genreName = QStringLiteral("Rock");
        QCOMPARE(BandRules::heroChips(b), QStringList({"Rock", "Norway"}));
        // With no years set, "Formed" has no row at all; genre comes before origin.
        QCOMPARE(labels(BandRules::sidebarRows(b)), QStringList({"Genre", "Origin"}));
    }

    // Both limits are inclusive: 560 already gives three columns and 940 four. The widths one
    // below them guard against an off-by-one change.
    void bandAlbumColumns_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("559") << 559.0 << 2;
        QTest::newRow("560") << 560.0 << 3;
        QTest::newRow("939") << 939.0 << 3;
        QTest::newRow("940") << 940.0 << 4;
    }
    void bandAlbumColumns() {
        QFETCH(double, width);
        QFETCH(int, columns);
        QCOMPARE(BandRules::albumColumns(width), columns);
    }

    // A track's own artist comes first, then the band name passed in, and "Unknown band" when that
    // name is blank. The first two checks use a track without an artist.
    void bandTrackLineAndMemberRole() {
        Track t;
        QCOMPARE(BandRules::trackArtistLine(t, "Glass Arcade"), QString("Glass Arcade"));
        QCOMPARE(BandRules::trackArtistLine(t, " "), QString("Unknown band"));
        t.artist = artistSummary("1", "Nova Vale");
        QCOMPARE(BandRules::trackArtistLine(t, "Glass Arcade"), QString("Nova Vale"));
        // A missing role and a blank one both read "Member"; a real role is shown as given.
        QCOMPARE(BandRules::memberRole(member("1", "A", std::nullopt)), QString("Member"));
        QCOMPARE(BandRules::memberRole(member("1", "A", QStringLiteral(" "))), QString("Member"));
        QCOMPARE(BandRules::memberRole(member("1", "A", QStringLiteral("Drums"))),
                 QString("Drums"));
    }
};

// Creates an application object before running the tests. The .moc include below supplies the
// meta-object code for the class defined in this .cpp.
QTEST_MAIN(TestArtistBandRules)
#include "tst_artist_band_rules.moc"
