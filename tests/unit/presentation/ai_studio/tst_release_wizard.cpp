// The release wizard's rules: the guard of each step, the WAV duration estimate, album titles
// from file names, the track order and the "tracks_meta" JSON, the cover check, the audio size
// cap, and what a single sends. Audio files are described by name and size only: the wizard
// never reads them (their paths lead nowhere).
#include "fixtures/scripted_file_picker.h"
#include "presentation/ai_studio/month_grid.h"
#include "presentation/ai_studio/release_wizard.h"
#include "presentation/ai_studio/studio_rules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

// Drives a ReleaseWizard through its setters and checks what it lets through and what it would
// send. The helpers build its inputs: artists with a given moderation status, WAV picks that are
// just a name and a size, and real PNG files for covers. Picks go in through the offer methods,
// which accept or refuse them; the guards then judge a step, and trackRequest, albumRequest and
// tracksMeta show the outcome without sending it. A slot that needs a wizard makes its own, so
// order matters just within a slot, where later checks build on earlier edits.
ArtistSummary artist(const QString &id, ModerationStatus status) {
    ArtistSummary a;
    a.id = id;
    a.name = "Artist " + id;
    a.moderationStatus = status;
    return a;
}

PickedFile wav(const QString &name, qint64 size) {
    return PickedFile{name, QStringLiteral("/nonexistent/") + name, size};
}

// A real file: images are measured from their header on disk.
PickedFile fileWith(const QString &name, const QByteArray &bytes) {
    // One directory serves all calls and is removed when the program ends, so a file outlives the
    // call that wrote it and can still be read by the wizard.
    static QTemporaryDir dir;
    return PickedFile{name, test::writeFile(dir.path(), name, bytes), bytes.size()};
}

PickedFile png(const QString &name, int w, int h) {
    return fileWith(name, test::pngBytes(w, h));
}

QStringList names(const QList<StudioFile> &files) {
    QStringList out;
    for (const StudioFile &f : files)
        out.append(f.name);
    return out;
}

} // namespace

class TestReleaseWizard : public QObject {
    Q_OBJECT

private slots:
    void durationEstimate_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("seconds");
        // The estimate takes off a 44-byte header and divides by 176400 bytes a second, with 1 as
        // the lowest result: an empty file and a bare header both give 1.
        QTest::newRow("empty") << qint64(0) << 1;
        QTest::newRow("header only") << qint64(44) << 1;
        QTest::newRow("one second") << qint64(176444) << 1;
        // (264644 - 44) / 176400 is exactly 1.5 and rounds up to 2; one byte less, in the next
        // row, falls to 1.
        QTest::newRow("a second and a half rounds up") << qint64(264644) << 2;
        QTest::newRow("just under a half") << qint64(264643) << 1;
        QTest::newRow("three minutes") << qint64(44 + 176400LL * 180) << 180;
        // 200000 seconds' worth of bytes is cut to 99999. The LL suffix makes the product 64-bit;
        // 35,280,000,000 would overflow an int.
        QTest::newRow("capped") << qint64(176400LL * 200000) << 99999;
    }
    void durationEstimate() {
        QFETCH(qint64, bytes);
        QFETCH(int, seconds);
        QCOMPARE(studio::estimateWavDuration(bytes), seconds);
    }

    void titleFromFileName_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        // Only the part after the last dot is dropped, so ".final" stays, while dashes and
        // underscores turn into spaces.
        QTest::newRow("dashes, underscores, last dot") << "My_New-Song.final.wav"
                                                       << "My New Song.final";
        // Cutting at this dot would leave an empty title, so the name is kept whole.
        QTest::newRow("only an extension") << ".wav"
                                           << ".wav";
        QTest::newRow("no extension") << "demo_take"
                                      << "demo take";
        QTest::newRow("trimmed") << "_intro_.wav"
                                 << "intro";
    }
    void titleFromFileName() {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QCOMPARE(studio::titleFromFileName(file), title);
    }

    // The setup column is a small script: parts split at commas and run from left to right, some
    // with a value after "=". The order counts, as in "album,tracks,blankTitle", where the tracks
    // must be there before one can be renamed.
    void guardOfEachStep_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("holds");
        // step 0
        QTest::newRow("0: nothing chosen") << 0 << "" << false;
        QTest::newRow("0: approved artist") << 0 << "artist=ok" << true;
        QTest::newRow("0: pending artist") << 0 << "artist=pending" << false;
        // The choice was valid when made; the refresh then brings the same artist back as
        // rejected, and the guard must follow the new list.
        QTest::newRow("0: artist no longer approved") << 0 << "artist=ok,refresh" << false;
        QTest::newRow("0: artist not in the list") << 0 << "artist=gone" << false;
        // step 1
        QTest::newRow("1: title and date") << 1 << "title=Song,date" << true;
        QTest::newRow("1: no date") << 1 << "title=Song" << false;
        QTest::newRow("1: blank title") << 1 << "title=   ,date" << false;
        // step 2
        QTest::newRow("2: single without audio") << 2 << "" << false;
        QTest::newRow("2: single with audio") << 2 << "audio" << true;
        QTest::newRow("2: album without tracks") << 2 << "album" << false;
        QTest::newRow("2: album with tracks") << 2 << "album,tracks" << true;
        QTest::newRow("2: album track title of spaces") << 2 << "album,tracks,blankTitle" << false;
        // step 3
        QTest::newRow("3: single without authors") << 3 << "" << false;
        QTest::newRow("3: single with one author") << 3 << "music" << false;
        QTest::newRow("3: single with both authors") << 3 << "music,lyrics" << true;
        QTest::newRow("3: single with blank authors") << 3 << "blankAuthors" << false;
        // No tracks are set here, yet step 3 holds: a guard judges its own step and not the ones
        // before it.
        QTest::newRow("3: album needs no authors") << 3 << "album" << true;
    }
    void guardOfEachStep() {
        QFETCH(int, step);
        QFETCH(QString, setup);
        QFETCH(bool, holds);
        ReleaseWizard w;
        w.setArtists({artist("ok", ModerationStatus::Approved),
                      artist("pending", ModerationStatus::Pending)});
        // Empty parts are skipped, so the setup "" runs no step and leaves a fresh wizard.
        for (const QString &part : setup.split(',', Qt::SkipEmptyParts)) {
            const QString key = part.section('=', 0, 0);
            const QString value = part.section('=', 1);
            if (key == "artist")
                w.setArtistId(value);
            else if (key == "refresh")
                w.setArtists({artist("ok", ModerationStatus::Rejected)});
            else if (key == "title")
                w.setTitle(value);
            else if (key == "date")
                w.setReleaseDate(w.firstSelectableDate());
            else if (key == "audio")
                w.offerAudio(wav("a.wav", 1000));
            else if (key == "album")
                w.setReleaseType("album");
            else if (key == "tracks")
                w.offerAlbumFiles({wav("one.wav", 100), wav("two.wav", 100)});
            else if (key == "blankTitle")
                w.setTrackTitle(1, "   ");
            else if (key == "music")
                w.setMusicAuthor("M");
            else if (key == "lyrics")
                w.setLyricsAuthor("L");
            else if (key == "blankAuthors") {
                w.setMusicAuthor(" ");
                w.setLyricsAuthor(" ");
            }
        }
        QCOMPARE(w.guardHolds(step), holds);
    }

    void nextAndBackMoveOneStepAndNextIsGuarded() {
        ReleaseWizard w;
        w.next();
        QCOMPARE(w.step(), 0);
        w.setArtists({artist("ok", ModerationStatus::Approved)});
        w.setArtistId("ok");
        QVERIFY(w.canGoNext());
        w.next();
        QCOMPARE(w.step(), 1);
        QVERIFY(!w.canGoNext());
        w.back();
        QCOMPARE(w.step(), 0);
        QCOMPARE(w.artistId(), QString("ok")); // nothing is cleared
    }

    void movingATrackUpRenumbersIt() {
        ReleaseWizard w;
        w.setReleaseType("album");
        w.offerAlbumFiles({wav("first.wav", 44), wav("second.wav", 44), wav("third.wav", 44)});
        // Swaps rows 1 and 0: "second" now leads, and the numbers are given again from 1 by
        // position.
        w.moveTrackUp(1);
        const QJsonArray meta = QJsonDocument::fromJson(w.tracksMeta().toUtf8()).array();
        QCOMPARE(meta.size(), 3);
        QCOMPARE(meta[0]["title"].toString(), QString("second"));
        QCOMPARE(meta[0]["track_number"].toInt(), 1);
        QCOMPARE(meta[1]["title"].toString(), QString("first"));
        QCOMPARE(meta[1]["track_number"].toInt(), 2);
        // Files travel in the same order as their metadata.
        QCOMPARE(names(w.albumRequest().audio),
                 (QStringList{"second.wav", "first.wav", "third.wav"}));
        QCOMPARE(w.albumRequest().audio.first().path, QString("/nonexistent/second.wav"));
        QCOMPARE(w.albumTrackRows().at(0).number, 1);
        QCOMPARE(w.albumTrackRows().at(0).title, QString("second"));
        w.moveTrackDown(0);
        QCOMPARE(names(w.albumRequest().audio).first(), QString("first.wav"));
    }

    // The track list reaches the view as row edits: a move is a move and renumbers the rows
    // it passed, a title or explicit mark changes its own row, a removal removes one row; the
    // rows the edit did not touch keep their delegates.
    void trackEditsReachTheViewRowByRow() {
        ReleaseWizard w;
        w.setReleaseType("album");
        w.offerAlbumFiles({wav("a.wav", 44), wav("b.wav", 44), wav("c.wav", 44), wav("d.wav", 44)});
        QAbstractItemModel *model = w.albumTracks();
        QCOMPARE(model->rowCount(), 4);
        // The spies start after the four rows are in, so their counts cover the edits below and
        // not the filling.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy moved(model, &QAbstractItemModel::rowsMoved);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy wizardChanged(&w, &ReleaseWizard::changed);
        // Each row becomes one string, such as "4 d.", where the dot marks the last row. Number,
        // title and last flag are thus compared together.
        auto rows = [&] {
            QStringList out;
            for (const AlbumTrackRow &r : w.albumTrackRows())
                out << QString::number(r.number) + " " + r.title + (r.isLast ? "." : "");
            return out;
        };

        // Row 2 ("c") passes row 1 ("b"), so numbers 2 and 3 change hands. The loop below accepts
        // data changes within rows 1 to 2 and fails on rows 0 and 3, whose contents stayed the
        // same.
        w.moveTrackUp(2);
        QCOMPARE(rows(), (QStringList{"1 a", "2 c", "3 b", "4 d."}));
        QCOMPARE(moved.size(), 1);
        for (const QList<QVariant> &args : changed) {
            QVERIFY(args.at(0).toModelIndex().row() >= 1);
            QVERIFY(args.at(1).toModelIndex().row() <= 2);
        }
        changed.clear();

        w.setTrackTitle(3, "Outro");
        w.toggleTrackExplicit(0);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 3);
        QCOMPARE(changed.at(1).at(0).toModelIndex().row(), 0);
        QVERIFY(w.albumTrackRows().at(0).isExplicit);
        changed.clear();

        // Removing the last row shifts no numbers, but "b" becomes the last row, and that flag is
        // the one data change expected.
        w.removeTrack(3);
        QCOMPARE(rows(), (QStringList{"1 a", "2 c", "3 b."}));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(changed.size(), 1); // the new last row
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);

        // Out of range and no-op edits change nothing.
        wizardChanged.clear();
        // In turn: the top row cannot go up, the last of three (row 2) cannot go down, rows 7 and
        // -1 do not exist, and row 0 is already titled "a".
        w.moveTrackUp(0);
        w.moveTrackDown(2);
        w.removeTrack(7);
        w.setTrackTitle(-1, "x");
        w.setTrackTitle(0, "a");
        QCOMPARE(wizardChanged.size(), 0);
        QCOMPARE(resets.size(), 0);

        // Files picked twice stay two rows.
        w.offerAlbumFiles({wav("a.wav", 44)});
        QCOMPARE(rows(), (QStringList{"1 a", "2 c", "3 b", "4 a."}));
        QCOMPARE(resets.size(), 0);
    }

    // Compares the raw text and not a parsed object, because QJsonObject sorts its keys and would
    // hide their order. The track title is sent trimmed, the shared author is repeated on both
    // tracks, and an author of spaces becomes null.
    void metadataKeysInOrder() {
        ReleaseWizard w;
        w.setReleaseType("album");
        w.offerAlbumFiles({wav("Intro.wav", 264644), wav("Outro.wav", 44)});
        w.setTrackTitle(0, "  Intro  ");
        w.toggleTrackExplicit(1);
        w.setMusicAuthor(" Mia ");
        w.setLyricsAuthor("   ");
        w.setLyrics("never sent with an album");
        QCOMPARE(w.tracksMeta(),
                 QString(R"([{"title":"Intro","track_number":1,"duration_seconds":2,)"
                         R"("is_explicit":false,"music_author":"Mia","lyrics_author":null},)"
                         R"({"title":"Outro","track_number":2,"duration_seconds":1,)"
                         R"("is_explicit":true,"music_author":"Mia","lyrics_author":null}])"));
    }

    void coverCheck_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("error");
        // Both sides must reach 1500: one pixel short in height is refused here, and in the next
        // row a height of 2000 does not make up for a width of 1499.
        QTest::newRow("1500 x 1499 refused")
            << 1500 << 1499 << QString("Image must be at least 1500×1500px (got 1500×1499)");
        QTest::newRow("1499 x 2000 refused")
            << 1499 << 2000 << QString("Image must be at least 1500×1500px (got 1499×2000)");
        QTest::newRow("1500 x 1500 accepted") << 1500 << 1500 << QString();
    }
    void coverCheck() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, error);
        ReleaseWizard w;
        w.offerCover(png("earlier.png", 1600, 1600));
        QVERIFY(w.trackRequest().cover.has_value());
        w.offerCover(png("new.png", width, height));
        QCOMPARE(w.coverError(), error);
        // A refused cover also drops the one accepted before.
        QCOMPARE(w.trackRequest().cover.has_value(), error.isEmpty());
        // The name is read just when a cover was accepted; after a refusal the optional is empty
        // and must not be dereferenced.
        if (error.isEmpty())
            QCOMPARE(w.trackRequest().cover->name, QString("new.png"));
    }

    void aFileThatIsNotAnImageChangesNothing() {
        ReleaseWizard w;
        // A refused 10×10 image leaves an error text behind, so the test notices if the next pick
        // clears or replaces it.
        w.offerCover(png("small.png", 10, 10));
        const QString error = w.coverError();
        w.offerCover(fileWith("song.png", "not an image"));
        QCOMPARE(w.coverError(), error);
    }

    void aSingleSendsTrimmedOptionalTextsAndTheDate() {
        ReleaseWizard w;
        w.setArtists({artist("ok", ModerationStatus::Approved)});
        w.setArtistId("ok");
        w.setBandId("band-1");
        w.setTitle("  Song ");
        w.setReleaseDate(QDate(2027, 1, 5));
        // The pick has no name of its own, and the path's "take.wav" is not used for one: the
        // request falls back to "track.wav", audioFileName to "audio.wav".
        w.offerAudio(PickedFile{"", "/nonexistent/take.wav", 264644});
        w.setMusicAuthor(" Mia ");
        w.setLyricsAuthor("Leo");
        w.setLyrics("   ");
        const TrackReleaseRequest r = w.trackRequest();
        QCOMPARE(r.title, QString("Song"));
        QCOMPARE(r.audio.name, QString("track.wav"));
        QCOMPARE(r.duration, 2);
        QCOMPARE(r.releaseDate, std::optional<QString>("2027-01-05"));
        QCOMPARE(r.musicAuthor, std::optional<QString>("Mia"));
        QVERIFY(!r.lyrics.has_value());
        QVERIFY(!r.genreId.has_value());
        QCOMPARE(w.audioFileName(), QString("audio.wav"));
        // 264644 bytes are about 0.25 MB, shown as 0.3, and the 2 seconds become 0:02.
        QCOMPARE(w.audioInfo(), QString("0.3 MB • 0:02"));
        // An album keeps the band; a single has none to carry.
        w.setReleaseType("album");
        QCOMPARE(w.albumRequest().bandId, std::optional<QString>("band-1"));
    }

    // Audio over the cap is refused by its size alone: a single keeps the file chosen before,
    // an album takes the files that fit and names the others. The cap itself is accepted.
    void audioOverTheCapIsRefusedBySize_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("singleError");
        const qint64 cap = studio::kAudioUploadCap;
        QTest::newRow("at the cap") << cap << QString();
        // The message rounds to one decimal, so one byte over 100 MB still reads "got 100.0 MB".
        QTest::newRow("one byte over")
            << cap + 1 << QString("Audio must be at most 100 MB (got 100.0 MB)");
        // The leading qint64 makes the whole product 64-bit; it comes to 3221225472 bytes, more
        // than an int holds. Divided by 1024 twice it reads 3072.0.
        QTest::newRow("far over") << qint64(3) * 1024 * 1024 * 1024
                                  << QString("Audio must be at most 100 MB (got 3072.0 MB)");
    }
    void audioOverTheCapIsRefusedBySize() {
        QFETCH(qint64, size);
        QFETCH(QString, singleError);
        const bool fits = singleError.isEmpty();
        ReleaseWizard w;
        w.offerAudio(wav("earlier.wav", 264644));
        w.offerAudio(wav("big.wav", size));
        QCOMPARE(w.audioError(), singleError);
        QCOMPARE(w.audioFileName(), QString(fits ? "big.wav" : "earlier.wav"));
        // After a refusal the length is still that of "earlier.wav", 264644 bytes or 2 seconds.
        QCOMPARE(w.audioDuration(), fits ? studio::estimateWavDuration(size) : 2);
        QVERIFY(w.guardHolds(2));
        w.clearAudio();
        QCOMPARE(w.audioError(), QString());

        w.setReleaseType("album");
        w.offerAlbumFiles({wav("one.wav", 44), wav("big.wav", size), wav("two.wav", 44)});
        const QStringList kept =
            fits ? QStringList{"one.wav", "big.wav", "two.wav"} : QStringList{"one.wav", "two.wav"};
        QCOMPARE(names(w.albumRequest().audio), kept);
        // The album note is the single's message with the file's quoted name in place of "Audio".
        // replace works in place, so it runs on a copy.
        QCOMPARE(w.audioError(),
                 fits ? QString() : QString(singleError).replace("Audio", "\u201cbig.wav\u201d"));
        // A later pick where everything fits clears the note.
        w.offerAlbumFiles({wav("three.wav", 44)});
        QCOMPARE(w.audioError(), QString());
        QCOMPARE(w.trackCount(), fits ? 4 : 3);
    }

    void datePickerOffersSevenToThreeHundredSixtyFiveDaysAhead() {
        ReleaseWizard w;
        const QDate today = QDate::currentDate();
        // The lower limits sit a day under 7 and 365, so a wizard whose dates were worked out one
        // day earlier, just before midnight, still passes.
        QVERIFY(w.firstSelectableDate() >= today.addDays(6));
        QVERIFY(w.firstSelectableDate() <= today.addDays(7));
        QVERIFY(w.lastSelectableDate() >= today.addDays(364));
        const QDate first = w.firstSelectableDate();
        const QVariantList cells =
            MonthGrid::cellsOf(first.year(), first.month(), first, w.lastSelectableDate());
        int selectable = 0;
        bool firstDaySelectable = false;
        for (const QVariant &cell : cells) {
            const QVariantMap m = cell.toMap();
            if (m.value("selectable").toBool()) {
                ++selectable;
                firstDaySelectable |= m.value("date").toDate() == first;
            }
            // The day before the first must be refused. When the first day opens its month, that
            // day has no cell here and the check does not run.
            if (m.value("date").toDate() == first.addDays(-1))
                QVERIFY(!m.value("selectable").toBool());
        }
        QVERIFY(firstDaySelectable);
        QVERIFY(selectable >= 1);
    }

    void thePickerChoosesDaysByKeyWithinItsBounds_data() {
        QTest::addColumn<int>("daysAfterFirst");
        QTest::addColumn<QString>("key"); // used when daysAfterFirst < 0
        QTest::addColumn<bool>("taken");
        QTest::newRow("the first selectable day") << 0 << QString() << true;
        // No month is longer than 31 days, so this day always lies in a later month and the picker
        // has to open elsewhere than at the start.
        QTest::newRow("a month later") << 31 << QString() << true;
        // The bounds move with today's date, so the row holds a word that the test turns into a
        // real day; -1 tells it to look at the key.
        QTest::newRow("the day before the first") << -1 << "before" << false;
        QTest::newRow("past the last day") << -1 << "after" << false;
        QTest::newRow("not a day") << -1 << "2027-02-30" << false;
        QTest::newRow("empty") << -1 << "" << false;
    }
    void thePickerChoosesDaysByKeyWithinItsBounds() {
        QFETCH(int, daysAfterFirst);
        QFETCH(QString, key);
        QFETCH(bool, taken);
        ReleaseWizard w;
        const QDate first = w.firstSelectableDate();
        QDate day = first.addDays(daysAfterFirst);
        if (key == "before")
            day = first.addDays(-1);
        else if (key == "after")
            day = w.lastSelectableDate().addDays(1);
        // A day counted from the first, or named by a word, is written as a key; other rows pass
        // their text as it is, to try a key that names no day.
        const QString dayKey = daysAfterFirst >= 0 || key == "before" || key == "after"
                                   ? day.toString("yyyy-MM-dd")
                                   : key;
        QCOMPARE(w.pickerStartKey(), first.toString("yyyy-MM-dd"));
        w.chooseReleaseDay(dayKey);
        // A refused key leaves the date unset, as in a fresh wizard, and not moved to the nearest
        // bound.
        QCOMPARE(w.releaseDate(), taken ? day : QDate());
        QCOMPARE(w.releaseDateKey(), taken ? dayKey : QString());
        if (!taken)
            return;
        QCOMPARE(w.pickerStartKey(), dayKey);
        // Exactly the chosen day's cell carries the chosen key.
        QStringList marked;
        for (const QVariant &cell :
             MonthGrid::cellsOf(day.year(), day.month(), first, w.lastSelectableDate())) {
            const QVariantMap m = cell.toMap();
            if (m.value("day").toInt() > 0 && m.value("key").toString() == w.releaseDateKey())
                marked << QString::number(m.value("day").toInt());
        }
        QCOMPARE(marked, QStringList{QString::number(day.day())});
    }

    void releaseDateText() {
        // Month and day are padded to two digits: 3 and 9 become "03" and "09".
        QCOMPARE(studio::releaseDateText(QDate(2027, 3, 9)), QString("2027-03-09"));
        QCOMPARE(studio::releaseDateText(QDate(2027, 12, 31)), QString("2027-12-31"));
    }
};

QTEST_MAIN(TestReleaseWizard)
#include "tst_release_wizard.moc"
