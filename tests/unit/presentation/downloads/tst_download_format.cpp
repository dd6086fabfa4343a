// The downloads' texts: sizes, a collection's line under its switch, the sidebar's line and the
// size limits offered.
#include "presentation/downloads/download_format.h"

#include <QTest>

using namespace orvane;

namespace {

// Checks the wording shown for downloads, from raw byte counts to whole status lines, and the list
// of size limits. The helper builds a collection's state from its counts and derives completeness
// from them: done must equal total and the track list must be known. Without that second condition
// an unread list, 0 of 0, would count as complete. Tables drive the size and status cases, and the
// limit checks tie the list of choices to the lookup that returns an index into it.
DownloadCollectionView view(int done, int total, int failed = 0, bool listed = true) {
    DownloadCollectionView v;
    v.listed = listed;
    v.trackCount = total;
    v.doneCount = done;
    v.failedCount = failed;
    v.complete = listed && done == total;
    return v;
}

} // namespace

class TestDownloadFormat : public QObject {
    Q_OBJECT

private slots:
    // Units are decimal, so a megabyte is 1,000,000 bytes. Small values keep one decimal and
    // larger ones are rounded to whole numbers: 4.3 MB but 350 MB, 1.2 GB but 13 GB.
    void bytesText_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << qint64(0) << "0 MB";
        // 0.04 MB rounds to nothing and is written without a decimal.
        QTest::newRow("a small file") << qint64(40'000) << "0 MB";
        QTest::newRow("a track") << qint64(4'300'000) << "4.3 MB";
        QTest::newRow("an album") << qint64(350'400'000) << "350 MB";
        // 999.6 MB would round to 1000 MB, so the unit has to be chosen with the rounding in mind.
        QTest::newRow("just under a gigabyte") << qint64(999'600'000) << "1 GB";
        QTest::newRow("one and a bit") << qint64(1'240'000'000) << "1.2 GB";
        // A whole value drops its decimal: 2 GB, not 2.0 GB.
        QTest::newRow("whole") << qint64(2'000'000'000) << "2 GB";
        QTest::newRow("the default limit") << DownloadManager::kDefaultLimitBytes << "10 GB";
        QTest::newRow("above ten") << qint64(12'600'000'000) << "13 GB";
    }
    void bytesText() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(DownloadFormat::bytesText(bytes), text);
    }

    void collectionStatus_data() {
        QTest::addColumn<DownloadCollectionView>("view");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("text");
        QTest::newRow("complete") << view(12, 12) << true << "Downloaded";
        // Being offline does not matter once all is done, so completeness is tested ahead of the
        // connection.
        QTest::newRow("complete offline") << view(12, 12) << false << "Downloaded";
        QTest::newRow("under way") << view(3, 12) << true << "Downloading 3 of 12";
        QTest::newRow("under way offline")
            << view(3, 12) << false << "Waiting for connection \u00B7 3 of 12";
        // The last argument marks the track list as unread. No counts are shown then, since 0 of 0
        // would mean nothing.
        QTest::newRow("list not read")
            << view(0, 0, 0, false) << true << "Preparing download\u2026";
        QTest::newRow("list not read offline")
            << view(0, 0, 0, false) << false << "Waiting for connection";
        // 11 done and 1 failed make 12, so nothing is left to fetch and the failure is reported.
        QTest::newRow("some failed")
            << view(11, 12, 1) << true << "11 of 12 downloaded \u00B7 1 could not be downloaded";
        // 5 done and 1 failed leave 6 to come, so the line still shows progress and keeps the
        // failure back.
        QTest::newRow("failed, others still coming")
            << view(5, 12, 1) << true << "Downloading 5 of 12";
    }
    void collectionStatus() {
        // From here on the name means the fetched value and hides the helper function of the same
        // name.
        QFETCH(DownloadCollectionView, view);
        QFETCH(bool, online);
        QFETCH(QString, text);
        QCOMPARE(DownloadFormat::collectionStatus(view, online), text);
    }

    void overallText_data() {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("text");
        // With nothing wanted the line is empty, not "0 songs downloaded".
        QTest::newRow("nothing") << 0 << 0 << false << true << "";
        QTest::newRow("running") << 12 << 50 << true << true << "Downloading 12 of 50 songs";
        QTest::newRow("offline") << 12 << 50 << true << false
                                 << "Downloads wait for a connection \u00B7 12 of 50";
        // The same kind of counts reads differently once nothing is active: a shortfall is stated
        // as a result, not as progress.
        QTest::newRow("stopped short") << 49 << 50 << false << true << "49 of 50 songs downloaded";
        QTest::newRow("done") << 50 << 50 << false << true << "50 songs downloaded";
        QTest::newRow("one song") << 1 << 1 << false << true << "1 song downloaded";
    }
    void overallText() {
        QFETCH(int, done);
        QFETCH(int, wanted);
        QFETCH(bool, active);
        QFETCH(bool, online);
        QFETCH(QString, text);
        // Two ints and two bools stand side by side, so swapped arguments would still compile. The
        // rows with unequal values catch that.
        QCOMPARE(DownloadFormat::overallText(done, wanted, active, online), text);
    }

    void collectionLine() {
        QCOMPARE(DownloadFormat::collectionLine("playlist", 12),
                 QString("Playlist \u00B7 12 songs"));
        QCOMPARE(DownloadFormat::collectionLine("album", 1), QString("Album \u00B7 1 song"));
        // Zero takes the plural, and the "liked" kind has a label of its own rather than its
        // capitalised key.
        QCOMPARE(DownloadFormat::collectionLine("liked", 0), QString("Liked Songs \u00B7 0 songs"));
    }

    void limitChoices() {
        const QVariantList choices = DownloadFormat::limitChoices();
        QVERIFY(choices.size() >= 3);
        // The default limit must itself be among the choices, which the exact byte comparison
        // below proves. A nearest match alone would not be enough.
        const int standard = DownloadFormat::limitChoiceIndex(DownloadManager::kDefaultLimitBytes);
        QCOMPARE(choices.at(standard).toMap().value("text").toString(), QString("10 GB"));
        QCOMPARE(choices.at(standard).toMap().value("bytes").toLongLong(),
                 DownloadManager::kDefaultLimitBytes);
        // A limit set elsewhere shows the nearest choice.
        QCOMPARE(choices.at(DownloadFormat::limitChoiceIndex(4'800'000'000)).toMap().value("text"),
                 QVariant("5 GB"));
        // Starts at 1 because each choice is compared with the one before it. The strict
        // comparison also rules out duplicates.
        for (qsizetype i = 1; i < choices.size(); ++i)
            QVERIFY(choices.at(i).toMap().value("bytes").toLongLong() >
                    choices.at(i - 1).toMap().value("bytes").toLongLong());
    }
};

QTEST_MAIN(TestDownloadFormat)
#include "tst_download_format.moc"
