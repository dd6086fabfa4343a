// The downloads' index and folder: what is written reads back the same, a damaged index is set
// aside rather than trusted, files the index does not name go, and no name comes from the
// service.
#include "services/downloads/download_store.h"

#include "data/utils/storage_path_resolver.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

// These tests follow a user's downloads from the index in memory to its JSON text and to the
// folder on disk. DownloadIndex says which tracks, collections and covers there are, and
// DownloadFolder turns ids into paths, loads and saves the index, and removes files it does not
// name. This sample is the shared starting point: tests write it out, damage its text or put files
// beside it. The last test stands apart and covers the choice of cover addresses.
DownloadIndex sampleIndex() {
    DownloadIndex index;
    Track t;
    t.id = "t1";
    t.title = "Night drive";
    t.duration = std::chrono::seconds(215);
    t.audioUrl = "http://storage/music-files/songs/t1.wav";
    t.imageUrl = "http://storage/music-files/songs/t1.png";
    t.artist = ArtistSummary{};
    t.artist->id = "a1";
    t.artist->name = "Nova";
    // The file record holds a length and whether it is complete. t1 is complete with 123456 bytes;
    // t2 below is unfinished and its length unknown, written as -1.
    index.tracks.insert(t.id, DownloadedTrack{t, DownloadFile{123456, true}});
    // t2 is a copy of t1 under another id, so the two differ only in id and file record.
    Track u = t;
    u.id = "t2";
    index.tracks.insert(u.id, DownloadedTrack{u, DownloadFile{-1, false}});
    index.collections.append(
        {DownloadKind::Playlist, "p1", "Road", "http://storage/p1.png", 1000, {"t1", "t2"}, true});
    // The liked songs have neither an id nor an image. They list t2 alone, which gives the text
    // ["t2"] that a damaged row below looks for.
    index.collections.append(
        {DownloadKind::Liked, {}, "Liked Songs", std::nullopt, 2000, {"t2"}, true});
    // A cover is filed under the stem made from its address, the same stem coverPath() takes.
    index.covers.insert(DownloadFolder::coverStem("http://storage/c.webp"),
                        DownloadedCover{"http://storage/c.webp", DownloadFile{42, true}});
    return index;
}

// Creates the parent folders and replaces what the file held. A failed open fails the running test
// but returns only from this helper.
void write(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestDownloadStore : public QObject {
    Q_OBJECT

private slots:
    void theIndexReadsBackAsWritten() {
        const DownloadIndex index = sampleIndex();
        QString why;
        const std::optional<DownloadIndex> back = DownloadIndex::fromJson(index.toJson(), &why);
        QVERIFY2(back, qPrintable(why));
        QCOMPARE(back->collections, index.collections);
        QCOMPARE(back->tracks.size(), 2);
        QCOMPARE(back->tracks.value("t1").audio, (DownloadFile{123456, true}));
        QCOMPARE(back->tracks.value("t1").track.title, QString("Night drive"));
        QCOMPARE(back->tracks.value("t1").track.artist->name, QString("Nova"));
        QCOMPARE(back->tracks.value("t2").audio, (DownloadFile{-1, false}));
        QCOMPARE(back->covers.size(), 1);
        // The same index writes the same bytes.
        QCOMPARE(back->toJson(), index.toJson());
        // find() takes the kind, a colon and the id. With no id the colon stays, and the same id
        // under another kind is not found.
        QVERIFY(index.find("liked:"));
        QVERIFY(index.find("playlist:p1"));
        QVERIFY(!index.find("album:p1"));
    }

    void damagedIndexesAreRefused_data() {
        QTest::addColumn<QByteArray>("text");
        // Each damaged row but the first is a replacement in this valid text, so the patterns rely
        // on the exact way toJson() writes its fields.
        const QByteArray good = sampleIndex().toJson();
        QTest::newRow("not JSON") << QByteArray("{\"version\":1,");
        QTest::newRow("another version")
            << QByteArray(good).replace("\"version\":1", "\"version\":7");
        QTest::newRow("unknown kind") << QByteArray(good).replace("\"playlist\"", "\"podcast\"");
        // The bracket before "t2" makes this match the liked list only, as the playlist's begins
        // with "t1". No record exists for t9.
        QTest::newRow("a listed track without record")
            << QByteArray(good).replace("[\"t2\"]", "[\"t9\"]");
        // Changes t1, which is marked complete. The same -1 is fine for t2, as that one is
        // unfinished.
        QTest::newRow("complete without a length")
            << QByteArray(good).replace("\"length\":123456", "\"length\":-1");
        // Turns the liked collection into a second playlist with the id p1, so two collections
        // share one key.
        QTest::newRow("a collection twice") << QByteArray(good).replace(
            "\"kind\":\"liked\",\"id\":\"\"", "\"kind\":\"playlist\",\"id\":\"p1\"");
    }
    void damagedIndexesAreRefused() {
        QFETCH(QByteArray, text);
        // A pattern that no longer matches leaves the text undamaged; this catches it before the
        // refusal is tested.
        QVERIFY(text != sampleIndex().toJson());
        QString why;
        QVERIFY(!DownloadIndex::fromJson(text, &why));
        QVERIFY(!why.isEmpty());
    }

    void aDamagedIndexIsSetAsideAndItsFilesGo() {
        QTemporaryDir root;
        const DownloadFolder folder(root.path(), "u1");
        write(folder.audioPath("t1"), "audio");
        // Cut off in the middle of the list, so the text cannot be parsed.
        write(folder.indexPath(), "{\"version\":1,\"collections\":[");
        const DownloadIndex loaded = folder.load();
        QVERIFY(loaded.collections.isEmpty());
        QVERIFY(!QFileInfo::exists(folder.indexPath()));
        // The ending of the name varies, so the file is looked up by pattern; there must be just
        // one.
        const QStringList aside = QDir(folder.path()).entryList({"index.json.damaged-*"});
        QCOMPARE(aside.size(), 1);
        // The loaded index is empty and names no track, so t1's audio is now a stray file and
        // goes.
        folder.removeStrayFiles(loaded);
        QVERIFY(!QFileInfo::exists(folder.audioPath("t1")));
    }

    void strayFilesGoAndNamedOnesStay() {
        QTemporaryDir root;
        const DownloadFolder folder(root.path(), "u1");
        const DownloadIndex index = sampleIndex();
        QVERIFY(folder.save(index));
        // Ten bytes, though the index records 123456: whether a file stays depends on its name,
        // not its length.
        write(folder.audioPath("t1"), QByteArray(10, 'a'));
        // t2 is unfinished, so its bytes lie under the part name, which has to be recognised as
        // belonging to it.
        write(DownloadFolder::partPath(folder.audioPath("t2")), QByteArray(5, 'b'));
        // A name of the right form, but the index has no t9.
        write(folder.audioPath("t9"), "not listed");
        write(QDir(folder.path()).filePath("tracks/evil.wav"), "dropped in");
        folder.removeStrayFiles(folder.load());
        QVERIFY(QFileInfo::exists(folder.audioPath("t1")));
        QVERIFY(QFileInfo::exists(DownloadFolder::partPath(folder.audioPath("t2"))));
        QVERIFY(!QFileInfo::exists(folder.audioPath("t9")));
        QVERIFY(!QFileInfo::exists(QDir(folder.path()).filePath("tracks/evil.wav")));
        // Complete files count whole, parts as far as they got.
        QCOMPARE(folder.bytesOnDisk(index), qint64(15));
    }

    // Names come from hashes: an id that looks like a path stays one file in the folder.
    void namesAreMadeHere_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("plain") << "42";
        QTest::newRow("a path") << "../../etc/passwd";
        QTest::newRow("a drive") << "C:\\Windows\\win.ini";
        QTest::newRow("empty-ish") << ".";
    }
    void namesAreMadeHere() {
        QFETCH(QString, id);
        QTemporaryDir root;
        // The same odd id serves as user and as track, so both kinds of name are put to the test.
        const DownloadFolder folder(root.path(), id);
        const QString audio = folder.audioPath(id);
        // The audio file must lie directly in "tracks", with no folder made from the slashes in
        // the id.
        QCOMPARE(QFileInfo(audio).absolutePath(), QDir(folder.path()).filePath("tracks"));
        QVERIFY(QFileInfo(folder.path()).absolutePath() ==
                QFileInfo(root.path()).absoluteFilePath());
        // The whole name has to match: "u-" and 32 lowercase hex digits, so no character of the id
        // can slip through unless it is one of those.
        static const QRegularExpression userName("^u-[0-9a-f]{32}$");
        static const QRegularExpression fileName("^[0-9a-f]{32}\\.audio$");
        QVERIFY(userName.match(QFileInfo(folder.path()).fileName()).hasMatch());
        QVERIFY(fileName.match(QFileInfo(audio).fileName()).hasMatch());
        QCOMPARE(QFileInfo(folder.coverPath(DownloadFolder::coverStem(id))).absolutePath(),
                 QDir(folder.path()).filePath("covers"));
        // Distinct users, distinct folders; the same user, the same one.
        QVERIFY(DownloadFolder(root.path(), id + "x").path() != folder.path());
        QCOMPARE(DownloadFolder(root.path(), id).path(), folder.path());
        // Without a user id there is no folder to use, and isValid() says so.
        QVERIFY(!DownloadFolder(root.path(), QString()).isValid());
    }

    void coversAreTheMiddleVariant() {
        // Set before the first address is asked for, as the expected addresses lie under this
        // base.
        StoragePathResolver::setBaseUrl("http://storage/music-files");
        QCOMPARE(downloadCoverUrl(QString("http://storage/music-files/songs/t1.png")),
                 std::optional<QString>("http://storage/music-files/songs/t1_md.webp"));
        // No image and an empty address both give no cover, instead of an address built from
        // nothing.
        QCOMPARE(downloadCoverUrl(std::nullopt), std::nullopt);
        QCOMPARE(downloadCoverUrl(QString()), std::nullopt);
        Track t;
        t.album = AlbumSummary{};
        t.album->imageUrl = "http://storage/music-files/albums/a.png";
        // The track has no image yet, so the album's is used; once it has its own, below, that one
        // wins.
        QCOMPARE(trackImageOf(t), t.album->imageUrl);
        t.imageUrl = "http://storage/music-files/songs/own.png";
        QCOMPARE(trackImageOf(t), t.imageUrl);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file.
QTEST_MAIN(TestDownloadStore)
#include "tst_download_store.moc"
