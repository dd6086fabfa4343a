// Dates as read and m:ss durations of the catalogue pages, the album page's texts, the
// genre pages' rules and the browse lists' grid.
#include "presentation/album/album_rules.h"
#include "presentation/artist/page_format.h"
#include "presentation/genres/genre_rules.h"
#include "presentation/trending/browse_list_rules.h"

#include <QTest>

using namespace orvane;

// Checks the text, layout and colour rules behind the catalogue pages by calling them with plain
// values, without building a page. Slots ending in _data fill a table of inputs and expected
// results, and Qt Test runs the slot of the same name once per row, reading the columns back by
// name with QFETCH. The other slots state their cases inline. No slot keeps state in the class, so
// each can run alone and in any order.
class TestPageFormat : public QObject {
    Q_OBJECT

private slots:
    void datesAreShownAsRead() {
        // 23:30 at UTC-5 is already the next day in UTC and maybe locally: "as read" keeps
        // the 5th whatever the machine's zone.
        const QDateTime late(QDate(2026, 1, 5), QTime(23, 30), Qt::OffsetFromUTC, -5 * 3600);
        // The locale is passed in, so the expected English text does not depend on the machine.
        // One more M in the pattern turns the short month name into the full one.
        QCOMPARE(PageFormat::dateAsReadIn(late, "yMMMd", "en"), QString("Jan 5, 2026"));
        QCOMPARE(PageFormat::dateAsReadIn(late, "yMMMMd", "en"), QString("January 5, 2026"));
        // The opposite case: 00:30 at UTC+14 is 10:30 on the 4th in UTC, so a conversion to UTC
        // would print Jan 4.
        const QDateTime early(QDate(2026, 1, 5), QTime(0, 30), Qt::OffsetFromUTC, 14 * 3600);
        QCOMPARE(PageFormat::dateAsReadIn(early, "yMMMd", "en"), QString("Jan 5, 2026"));
        // A null date gives an empty text, not a placeholder.
        QCOMPARE(PageFormat::dateAsReadIn(QDateTime(), "yMMMd", "en"), QString());
    }

    void minutesSeconds_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0:00";
        QTest::newRow("seconds padded") << qint64(65) << "1:05";
        // Minutes are not carried into hours: 65 * 60 = 3900 seconds stays 65:00 and does not
        // become 1:05:00.
        QTest::newRow("minutes past the hour stay minutes") << qint64(65 * 60) << "65:00";
        QTest::newRow("negative counts as zero") << qint64(-3) << "0:00";
    }
    void minutesSeconds() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(PageFormat::minutesSeconds(seconds), text);
    }

    // One number of seconds feeds two formats: the row text counts minutes without limit, the
    // album text splits off hours. For 3723 the row gives 62 * 60 + 3, so 62:03, and the album
    // 3600 + 2 * 60 + 3, so 1 hr 2 min 3 sec.
    void albumDurations_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("album");
        // A zero album length drops the seconds part, while a whole number of minutes past the
        // hour keeps it, as the last row's "0 sec" shows.
        QTest::newRow("zero") << qint64(0) << "0:00"
                              << "0 min";
        QTest::newRow("three minutes five") << qint64(185) << "3:05"
                                            << "3 min 5 sec";
        QTest::newRow("under an hour") << qint64(42 * 60 + 7) << "42:07"
                                       << "42 min 7 sec";
        QTest::newRow("an hour and more") << qint64(3723) << "62:03"
                                          << "1 hr 2 min 3 sec";
        QTest::newRow("sixty-five minutes in a row") << qint64(65 * 60) << "65:00"
                                                     << "1 hr 5 min 0 sec";
    }
    void albumDurations() {
        QFETCH(qint64, seconds);
        QFETCH(QString, row);
        QFETCH(QString, album);
        QCOMPARE(AlbumRules::formatTrackDuration(seconds), row);
        QCOMPARE(AlbumRules::formatAlbumDuration(seconds), album);
    }

    // One album is changed step by step, so the order counts: the first checks need it without a
    // release date.
    void albumHeroAndSidebar() {
        AlbumDetail album;
        album.id = "7";
        album.title = "Solar Waves";
        album.artist.id = "3";
        album.artist.name = "Nova Vale";
        album.trackCount = 1;
        album.totalDuration = std::chrono::seconds(185);
        // A description of blanks counts as none, so the about text falls back to a sentence made
        // from the title and the artist's name.
        album.description = QStringLiteral("   ");
        QCOMPARE(AlbumRules::heroChips(album),
                 QStringList({"Unknown date", "1 songs", "3 min 5 sec"}));
        QCOMPARE(AlbumRules::aboutText(album),
                 QString("Solar Waves is a focused release from Nova Vale."));
        QCOMPARE(AlbumRules::metaRows(album).size(), 1);
        // Setting the date adds a second row after the one already there.
        album.releaseDate = QDateTime(QDate(2025, 3, 9), QTime(12, 0), Qt::UTC);
        const QVariantList rows = AlbumRules::metaRows(album);
        // A failed QCOMPARE leaves the slot, so this size check also guards the rows[1] access
        // below.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1].toMap().value("label").toString(), QString("Release date"));
        const QVariantMap credit = AlbumRules::credits(album).first().toMap();
        QCOMPARE(credit.value("role").toString(), QString("Primary artist"));
        QCOMPARE(credit.value("route").toString(), QString("/artist/3"));
        QCOMPARE(credit.value("initial").toString(), QString("N"));
        QCOMPARE(AlbumRules::savedMessage(10), QString("Added 10 tracks to playlist"));
    }

    void genreColourIsStablePerId() {
        const QColor a = GenreRules::genreColor("genre-42");
        QCOMPARE(GenreRules::genreColor("genre-42"), a);
        // Different ids spread over the palette rather than all landing on one colour.
        QSet<QRgb> seen;
        // The ids "0" to "39" must give at least 7 different colours. The bound is loose because
        // ids may share a colour.
        for (int i = 0; i < 40; ++i)
            seen.insert(GenreRules::genreColor(QString::number(i)).rgba());
        QVERIFY(seen.size() > 6);
    }

    // Rows sit on both sides of the limits at 1600 and 1280, where the limit itself belongs to the
    // wider layout: 1280 gives 5 and 1279 gives 4.
    void genreArtistGrid_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<int>("perLine");
        // The mobile flag wins over the width: 2000 would otherwise fall in the widest layout.
        QTest::newRow("mobile") << 2000.0 << true << 2;
        QTest::newRow("1600") << 1600.0 << false << 6;
        QTest::newRow("just under 1600") << 1599.0 << false << 5;
        QTest::newRow("1300") << 1300.0 << false << 5;
        QTest::newRow("1280") << 1280.0 << false << 5;
        QTest::newRow("1279") << 1279.0 << false << 4;
        QTest::newRow("1024") << 1024.0 << false << 4;
        QTest::newRow("900") << 900.0 << false << 3;
    }
    void genreArtistGrid() {
        QFETCH(double, width);
        QFETCH(bool, mobile);
        QFETCH(int, perLine);
        QCOMPARE(GenreRules::artistsPerLine(width, mobile), perLine);
    }

    void genreCardWidthSharesTheLine() {
        // Five cards have four gaps between them: (1300 - 4 * 16) / 5 = 247.2.
        QCOMPARE(GenreRules::cardWidth(1300, 5, 16), (1300.0 - 4 * 16) / 5);
        // Zero cards per line gives the full width instead of dividing by zero.
        QCOMPARE(GenreRules::cardWidth(100, 0, 16), 100.0);
    }

    void genreTexts() {
        QCOMPARE(GenreRules::curatedTracksText(3), QString("3 curated tracks"));
        QCOMPARE(GenreRules::curatedTracksText(0), QString("No tracks yet"));
        GenreDetail detail;
        QVERIFY(GenreRules::isEmpty(detail));
        // A single band, even a default one, is enough for the genre to stop being empty.
        detail.bands.append(BandSummary{});
        QVERIFY(!GenreRules::isEmpty(detail));
        // The limit depends on both the section and the flag: tracks get 8 with true and 12 with
        // false.
        QCOMPARE(GenreRules::sectionLimit("tracks", true), 8);
        QCOMPARE(GenreRules::sectionLimit("tracks", false), 12);
        QCOMPARE(GenreRules::sectionLimit("bands", false), 10);
        QCOMPARE(GenreRules::sectionLimit("artists", true), 6);
    }

    // The limits do not all fall on the same side: 600 already belongs to the wider grid, while
    // 900, 1100 and 1400 still belong to the narrower one. Changing a comparison between strict
    // and inclusive breaks one of these rows.
    void browseGridColumns_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("mobile") << 599.0 << 2;
        QTest::newRow("600 is not mobile") << 600.0 << 3;
        QTest::newRow("900") << 900.0 << 3;
        QTest::newRow("901") << 901.0 << 4;
        QTest::newRow("1100") << 1100.0 << 4;
        QTest::newRow("1101") << 1101.0 << 5;
        QTest::newRow("1400") << 1400.0 << 5;
        QTest::newRow("1401") << 1401.0 << 6;
    }
    void browseGridColumns() {
        QFETCH(double, width);
        QFETCH(int, columns);
        QCOMPARE(BrowseListRules::columns(width), columns);
    }

    void browseGridAspect() {
        // The two kinds differ at width 500 and share one ratio at 1280. QCOMPARE allows for
        // rounding when it compares doubles.
        QCOMPARE(BrowseListRules::aspect("artists", 500), 0.72);
        QCOMPARE(BrowseListRules::aspect("playlists", 500), 0.75);
        QCOMPARE(BrowseListRules::aspect("artists", 1280), 0.82);
        QCOMPARE(BrowseListRules::aspect("playlists", 1280), 0.82);
        QCOMPARE(BrowseListRules::spacing(500), 12);
        QCOMPARE(BrowseListRules::spacing(1280), 16);
    }
};

QTEST_MAIN(TestPageFormat)
#include "tst_page_format.moc"
