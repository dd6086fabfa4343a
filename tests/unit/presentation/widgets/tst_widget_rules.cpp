// The shared catalogue views' rules: genre looks by name, artist and release lines, dates and
// compact counts, the default play decision and share links.
#include "presentation/widgets/catalog_format.h"
#include "presentation/widgets/genre_identity.h"
#include "presentation/widgets/share_utils.h"
#include "presentation/widgets/track_actions.h"

#include <QTest>

using namespace orvane;

namespace {

// A fixed "now" that is handed to the rules under test, so the release rows give the same answer
// on whatever day they run.
const QDateTime kNow(QDate(2026, 3, 10), QTime(12, 0));

// An argument left as nullopt leaves the matching field unset, which is different from an empty
// name. The id is "t1" for each track, and the play and liked tests compare against it.
Track trackWith(std::optional<QString> artist, std::optional<QString> band,
                std::optional<QDateTime> release = std::nullopt) {
    Track t;
    t.id = QStringLiteral("t1");
    t.title = QStringLiteral("Song");
    if (artist)
        t.artist = ArtistSummary{.id = "a1", .name = *artist};
    if (band)
        t.band = BandSummary{.id = "b1", .name = *band};
    t.releaseDate = release;
    return t;
}

} // namespace

class TestWidgetRules : public QObject {
    Q_OBJECT

private slots:
    // The name is trimmed, lower-cased and has its white space turned into dashes before the
    // look-up. The key column is the key of the row found, or empty when the fallback look is
    // returned.
    void genreLookUp_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("exact") << "electronic"
                               << "electronic";
        QTest::newRow("any case, outer spaces") << "  Rock "
                                                << "rock";
        QTest::newRow("space becomes a dash") << "Hip Hop"
                                              << "hip-hop";
        QTest::newRow("runs of white space become one dash") << "  Hip  \t Hop  "
                                                             << "hip-hop";
        QTest::newRow("dash kept") << "Hip-Hop"
                                   << "hip-hop";
        // Lower-cased this is "hiphop", which has no dash to put back, so it does not meet the key
        // "hip-hop".
        QTest::newRow("no separator finds nothing") << "HipHop"
                                                    << "";
        // "cine-matic" is not found as it stands; without its dash it is. The second try only
        // removes dashes, so it cannot help a name that lacks one.
        QTest::newRow("dashes removed on the second look-up") << "Cine-matic"
                                                              << "cinematic";
        QTest::newRow("unknown genre") << "Polka"
                                       << "";
        QTest::newRow("empty name") << ""
                                    << "";
    }
    void genreLookUp() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        // An unknown name still gives an identity that can be read; its empty key is the sign that
        // no row matched.
        QCOMPARE(GenreIdentityTable::metaFor(name).key, key);
    }

    void genreRowsCarryTheirColours() {
        const GenreIdentity hipHop = GenreIdentityTable::metaFor("Hip Hop");
        QCOMPARE(hipHop.accent, QColor("#7DD3FC"));
        QCOMPARE(hipHop.glow, QColor("#22D3EE"));
        QCOMPARE(hipHop.icon, QString("genre_mic_external"));
        // QColor keeps alpha as an integer, so a fraction such as 0.07 may not come back exactly.
        // The margin of 0.01 is wider than one step of 1/255, about 0.004.
        QVERIFY(qAbs(hipHop.gradientStart.alphaF() - 0.20f) < 0.01f);
        QVERIFY(qAbs(hipHop.gradientMiddle.alphaF() - 0.07f) < 0.01f);
        QCOMPARE(hipHop.gradientEnd.alpha(), 0);

        // Uses a name that is known to miss, so these are the values a view gets for an unlisted
        // genre.
        const GenreIdentity fallback = GenreIdentityTable::metaFor("HipHop");
        QCOMPARE(fallback.icon, QString("genre_music_note"));
        // rgb() leaves the alpha out, so this compares the colour alone; the translucency is
        // checked separately below.
        QCOMPARE(fallback.accent.rgb(), QColor(Qt::white).rgb());
        QVERIFY(qAbs(fallback.accent.alphaF() - 0.70f) < 0.01f);
        QVERIFY(qAbs(fallback.glow.alphaF() - 0.38f) < 0.01f);
        QCOMPARE(GenreIdentityTable::metaFor("jazz").glow, QColor("#F97316"));
    }

    // Both columns are optional, so a row can tell a missing name from a present one. The first
    // row sets both, to show that the artist wins over the band.
    void artistLine_data() {
        QTest::addColumn<std::optional<QString>>("artist");
        QTest::addColumn<std::optional<QString>>("band");
        QTest::addColumn<QString>("line");
        QTest::newRow("artist") << std::optional<QString>("Nova") << std::optional<QString>("Crew")
                                << "Nova";
        QTest::newRow("band when no artist")
            << std::optional<QString>() << std::optional<QString>("Crew") << "Crew";
        QTest::newRow("neither") << std::optional<QString>() << std::optional<QString>()
                                 << "Unknown artist";
    }
    void artistLine() {
        QFETCH(std::optional<QString>, artist);
        QFETCH(std::optional<QString>, band);
        QFETCH(QString, line);
        QCOMPARE(CatalogFormat::artistLine(trackWith(artist, band)), line);
    }

    // An empty result means there is no release line to show. It covers a past date and a missing
    // date alike, so a caller cannot tell the two apart from it.
    void releaseLineOnlyForUnreleasedTracks() {
        // April 2 lies after the fixed March 10, so the line appears. It names the day only and
        // leaves out the 9:30.
        const Track future = trackWith("A", {}, QDateTime(QDate(2026, 4, 2), QTime(9, 30)));
        QCOMPARE(CatalogFormat::releaseLineAt(future, kNow, "en"), QString("Releases Apr 2, 2026"));
        const Track past = trackWith("A", {}, QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
        QCOMPARE(CatalogFormat::releaseLineAt(past, kNow, "en"), QString());
        const Track undated = trackWith("A", {});
        QCOMPARE(CatalogFormat::releaseLineAt(undated, kNow, "en"), QString());
        // The release instant itself counts as released.
        const Track exact = trackWith("A", {}, kNow);
        QCOMPARE(CatalogFormat::releaseLineAt(exact, kNow, "en"), QString());
    }

    // The one moment used, March 7 at 9:05, has a single-digit day, hour and minute. That shows
    // the padding rules: the day stays 7, while the time becomes 09:05.
    void dates_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("yMMMd en") << "yMMMd"
                                  << "en"
                                  << "Mar 7, 2026";
        QTest::newRow("yMMMMd en") << "yMMMMd"
                                   << "en"
                                   << "March 7, 2026";
        QTest::newRow("Hm") << "Hm"
                            << "en"
                            << "09:05";
        // The combined pattern gives the date, a space and the time, the same texts as the two
        // single patterns.
        QTest::newRow("yMMMd Hm") << "yMMMd Hm"
                                  << "en"
                                  << "Mar 7, 2026 09:05";
        QTest::newRow("yMMMMd ru") << "yMMMMd"
                                   << "ru"
                                   << "7 марта 2026 г.";
        // A pattern that is not known gives an empty text; it is not passed on as a format of its
        // own.
        QTest::newRow("unknown pattern") << "qqq"
                                         << "en"
                                         << "";
    }
    void dates() {
        QFETCH(QString, pattern);
        QFETCH(QString, language);
        QFETCH(QString, text);
        const QDateTime when(QDate(2026, 3, 7), QTime(9, 5));
        QCOMPARE(CatalogFormat::dateIn(when, pattern, language), text);
        // An invalid date gives an empty text for the pattern and language of each row, so callers
        // may pass an unset date.
        QCOMPARE(CatalogFormat::dateIn(QDateTime(), pattern, language), QString());
    }

    // Below 1000 the number is shown as it is. Above, it is divided by its unit and keeps one
    // decimal only while the result is under ten and the decimal is not zero.
    void compactCounts_data() {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("small") << qint64(999) << "en"
                               << "999";
        QTest::newRow("thousand") << qint64(1000) << "en"
                                  << "1K";
        // 1234 / 1000 is 1.234, which is shown as 1.2; 12,345 in the next row gives 12.345 and
        // loses the decimal because it has two whole digits.
        QTest::newRow("one decimal") << qint64(1234) << "en"
                                     << "1.2K";
        QTest::newRow("tens whole") << qint64(12'345) << "en"
                                    << "12K";
        QTest::newRow("hundreds whole") << qint64(123'456) << "en"
                                        << "123K";
        // 999,999 is 999.999 thousand, which rounds to 1000. The unit has to be chosen again after
        // rounding, or this would read 1000K.
        QTest::newRow("rounds up into millions") << qint64(999'999) << "en"
                                                 << "1M";
        QTest::newRow("millions") << qint64(3'400'000) << "en"
                                  << "3.4M";
        QTest::newRow("billions") << qint64(2'000'000'000) << "en"
                                  << "2B";
        // The language changes the decimal sign and the unit as well: a comma and an abbreviated
        // word set apart from the number, where English puts a letter right after it.
        QTest::newRow("ru thousands") << qint64(1234) << "ru"
                                      << "1,2 тыс.";
        QTest::newRow("ru millions") << qint64(5'000'000) << "ru"
                                     << "5 млн";
    }
    void compactCounts() {
        QFETCH(qint64, count);
        QFETCH(QString, language);
        QFETCH(QString, text);
        QCOMPARE(CatalogFormat::compactCountIn(count, language), text);
    }

    // The track under test has the id "t1", so a currentId of "t1" makes it the current one. The
    // decision travels as an int, and the result is cast the same way before comparing.
    void playDecision_data() {
        QTest::addColumn<std::optional<QDateTime>>("release");
        QTest::addColumn<std::optional<QString>>("currentId");
        QTest::addColumn<int>("decision");
        using D = TrackActions::PlayDecision;
        QTest::newRow("not current: play alone")
            << std::optional<QDateTime>() << std::optional<QString>("other") << int(D::playAlone);
        QTest::newRow("nothing current: play alone")
            << std::optional<QDateTime>() << std::optional<QString>() << int(D::playAlone);
        // The decision takes no playback status, so playing and paused give the same answer.
        QTest::newRow("current (playing or paused): toggle")
            << std::optional<QDateTime>() << std::optional<QString>("t1") << int(D::toggle);
        // The release date is looked at before the current id. Otherwise the row after this one,
        // with "t1" current and a release one second away, would come out as toggle.
        QTest::newRow("unreleased: nothing") << std::optional<QDateTime>(kNow.addDays(1))
                                             << std::optional<QString>() << int(D::none);
        QTest::newRow("unreleased current: still nothing")
            << std::optional<QDateTime>(kNow.addSecs(1)) << std::optional<QString>("t1")
            << int(D::none);
    }
    void playDecision() {
        QFETCH(std::optional<QDateTime>, release);
        QFETCH(std::optional<QString>, currentId);
        QFETCH(int, decision);
        const Track t = trackWith("A", {}, release);
        // The clock is an argument, so the rows can place the release one second after "now"
        // without waiting.
        QCOMPARE(int(TrackActions::decidePlay(t, currentId, kNow)), decision);
    }

    // Starts from the one case that holds and then changes one input at a time: the status, the
    // id, the current track, and an empty id.
    void playingNeedsCurrentAndPlaying() {
        const QVariant current = QVariant::fromValue(trackWith("A", {}));
        QVERIFY(TrackActions::isPlaying("t1", current, PlaybackStatus::Playing));
        QVERIFY(!TrackActions::isPlaying("t1", current, PlaybackStatus::Paused));
        QVERIFY(!TrackActions::isPlaying("t2", current, PlaybackStatus::Playing));
        // An empty QVariant stands for no current track, and must not match even while the status
        // is Playing.
        QVERIFY(!TrackActions::isPlaying("t1", QVariant(), PlaybackStatus::Playing));
        QVERIFY(!TrackActions::isPlaying("", current, PlaybackStatus::Playing));
        QVERIFY(TrackActions::isLiked("t1", {"t0", "t1"}));
        QVERIFY(!TrackActions::isLiked("t2", {"t0", "t1"}));
    }

    // The link is base, prefix and id put together, with the slashes and the id treated as the
    // rows show.
    void shareLinks_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("link");
        QTest::newRow("track") << "https://orvane.example"
                               << "/track/"
                               << "42"
                               << "https://orvane.example/track/42";
        // The base ends with a slash and the prefix begins with one; plain joining would give
        // "//band/".
        QTest::newRow("trailing slash of the base") << "https://orvane.example/"
                                                    << "/band/"
                                                    << "b-7"
                                                    << "https://orvane.example/band/b-7";
        // The slash and the question mark in the id are percent-encoded as %2F and %3F, so
        // "../x?y" stays one path segment and starts no query. Dots need no encoding and remain.
        QTest::newRow("id cannot change the path") << "https://orvane.example"
                                                   << "/album/"
                                                   << "../x?y"
                                                   << "https://orvane.example/album/..%2Fx%3Fy";
    }
    void shareLinks() {
        QFETCH(QString, base);
        QFETCH(QString, prefix);
        QFETCH(QString, id);
        QFETCH(QString, link);
        QCOMPARE(ShareUtils::linkFor(base, prefix, id), link);
    }

    // The first letter is upper-cased. A name of spaces counts as empty, and both give "?" so that
    // there is a character to draw.
    void initials() {
        QCOMPARE(CatalogFormat::initial("nova"), QString("N"));
        QCOMPARE(CatalogFormat::initial("   "), QString("?"));
        QCOMPARE(CatalogFormat::initial(""), QString("?"));
    }
};

// A core application is enough here: QColor is a plain value type and no widget is created.
QTEST_GUILESS_MAIN(TestWidgetRules)
#include "tst_widget_rules.moc"
