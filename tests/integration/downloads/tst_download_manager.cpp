// The download manager against a real HTTP server on 127.0.0.1: collections go into the user's
// own folder under names the client makes, two files at a time, resumed with byte ranges,
// checked against the announced length, never fetched from outside the media storage; the
// plan, the size limit and the session decide what stays.
#include "downloads_fixture.h"

#include "fixtures/await.h"
#include "services/downloads/download_transfer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using test::DownloadsPlatform;
using test::RecordedRequest;
using test::ScriptedResponse;

namespace {

// Milliseconds, as the QTRY macros take them. It is only an upper bound: the macros run the event
// loop and return as soon as the condition holds.
constexpr int kTimeout = 20000;

// Waits for the answer to the switch itself, not for the files. True means the collection was
// accepted, so callers go on to wait with complete(). Without a title, "p1" becomes "List p1".
bool switchOn(DownloadManager &m, const QString &playlistId, const QString &title = {}) {
    return test::await(m.setDownloaded(
        DownloadKind::Playlist, playlistId, title.isEmpty() ? "List " + playlistId : title,
        QString("http://unused/playlists/%1.png").arg(playlistId), true));
}

// The key under which view() and playableTrackList() know a playlist. Liked songs have no id, and
// their test writes "liked:" out instead.
QString key(const QString &playlistId) {
    return downloadKey(DownloadKind::Playlist, playlistId);
}

// Both halves are needed: the view must exist and be complete, and the whole manager must be idle.
// A transfer that belongs to another collection therefore also keeps this false.
bool complete(const DownloadManager &m, const QString &playlistId) {
    const auto v = m.view(key(playlistId));
    return v && v->complete && m.idle();
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Each test that downloads builds its own DownloadsPlatform before the manager, so
// destruction in reverse order ends the manager while the server and folder still exist.
class TestDownloadManager : public QObject {
    Q_OBJECT

private slots:
    void aPlaylistLandsInTheUsersFolderUnderItsOwnNames() {
        DownloadsPlatform p;
        // Keeps the bytes the server hands out per track id, so the files can be compared with
        // them byte for byte.
        const QHash<QString, QByteArray> served = p.servePlaylist("p1", {"t1", "t2", "t3"});
        auto m = p.manager();
        QVERIFY(switchOn(*m, "p1"));
        QTRY_VERIFY_WITH_TIMEOUT(complete(*m, "p1"), kTimeout);

        // Builds the same folder object for u1 from outside the manager, so the expected paths do
        // not come from the manager under test.
        const DownloadFolder folder(p.dir.filePath("downloads"), "u1");
        for (const char *id : {"t1", "t2", "t3"}) {
            const std::optional<QString> file = m->localAudioFile(id);
            QVERIFY(file);
            QCOMPARE(*file, folder.audioPath(id));
            QCOMPARE(test::readAll(*file), served.value(id));
        }
        // No name from the service reaches the disk, and nothing is left half-written.
        for (const QString &name : p.filesOnDisk()) {
            // The ids and the server's file extension must not show up in a local name, as
            // audioPath() makes its own from the id.
            QVERIFY2(!name.contains("t1") && !name.contains(".wav") && !name.contains("p1"),
                     qPrintable(name));
            QVERIFY2(!name.endsWith(".part"), qPrintable(name));
            QVERIFY2(name.startsWith(DownloadFolder::folderName("u1") + '/'), qPrintable(name));
        }
        const DownloadCollectionView v = *m->view(key("p1"));
        QCOMPARE(v.trackCount, 3);
        QCOMPARE(v.doneCount, 3);
        QCOMPARE(v.progress, 1.0);
        QVERIFY(v.coverUrl.startsWith("file://"));
        QCOMPARE(m->filesDone(), 3);
        QCOMPARE(m->filesWanted(), 3);
        // A lower bound, because anything stored beside the audio, such as a cover, may count as
        // well.
        QVERIFY(m->bytesUsed() >= 3 * test::makeWav(1.0).size());
        // The audio answers were asked for exactly once each, whole.
        for (const char *id : {"t1", "t2", "t3"}) {
            const QList<RecordedRequest> asked =
                p.server.requestsTo(DownloadsPlatform::audioPath(id));
            QCOMPARE(asked.size(), 1);
            QVERIFY(!asked.first().hasHeader("Range"));
            // Content-Length and byte ranges count the encoded bytes. With a compressed answer
            // neither could be compared with the size of the file being written, so the client has
            // to ask for the plain form.
            QCOMPARE(asked.first().header("Accept-Encoding"), QByteArray("identity"));
        }

        // Another run finds them in the index.
        m.reset();
        // The first manager is gone before this one starts, and no refresh follows, so what the
        // new one knows can only come from what was left on disk.
        auto again = p.manager();
        QCOMPARE(again->collectionCount(), 1);
        QCOMPARE(again->localAudioFile("t2"), std::optional<QString>(folder.audioPath("t2")));
        QCOMPARE(again->playableTrackList(key("p1")).size(), 3);
    }

    // Each answer takes a while: the third file is asked for only after the first has arrived.
    void noMoreThanTwoFilesAtATime() {
        DownloadsPlatform p;
        const QStringList ids = {"t1", "t2", "t3", "t4", "t5", "t6"};
        // With false as the last argument the audio answers are left to the test, which registers
        // its own just below.
        p.servePlaylist("p1", ids, 1.0, false);
        constexpr int kAnswerMs = 400;
        QElapsedTimer clock;
        clock.start();
        QList<qint64> arrivals;
        int mostAtOnce = 0;
        for (const QString &id : ids) {
            // The handler notes the time when the request is handled, before the 400 ms delay of
            // its answer begins. The arrival list thus shows when the client asked, not when it
            // was served.
            p.server.on("GET", DownloadsPlatform::audioPath(id), [&](const RecordedRequest &) {
                arrivals.append(clock.elapsed());
                ScriptedResponse r = ScriptedResponse::bytes(test::makeWav(1.0), "audio/wav");
                r.delayMs = kAnswerMs;
                return r;
            });
        }
        auto m = p.manager();
        // This samples the client's own count only when progress is signalled, so a short peak
        // could slip by. The arrival times seen by the server give the second, independent measure
        // further down.
        connect(m.get(), &DownloadManager::progressChanged, this,
                [&] { mostAtOnce = std::max(mostAtOnce, m->runningTransfers()); });
        QVERIFY(switchOn(*m, "p1"));
        QTRY_VERIFY_WITH_TIMEOUT(complete(*m, "p1"), kTimeout);
        // Six ids, six requests: a file fetched twice would add an arrival and fail here.
        QCOMPARE(arrivals.size(), ids.size());
        QVERIFY(mostAtOnce <= DownloadManager::kMaxParallel);
        // An answer goes out kAnswerMs after its request arrived, and the client asks for the
        // next file only once one has arrived whole: when a request arrives, the answers still
        // held by the server (arrived less than kAnswerMs earlier) are all running.
        int heldAtOnce = 0;
        // With arrivals at 0, 5, 410, 415, 820 and 825 ms, the request at 5 counts itself and the
        // one at 0, which makes 2. The request at 410 counts only itself, since 410 and 405 are
        // not below 400. A third request at 10 ms would give 3 and break the limit.
        for (qsizetype i = 0; i < arrivals.size(); ++i) {
            int held = 0;
            // j runs up to and including i, so a request counts itself and held is at least 1.
            for (qsizetype j = 0; j <= i; ++j)
                held += arrivals.at(i) - arrivals.at(j) < kAnswerMs ? 1 : 0;
            heldAtOnce = std::max(heldAtOnce, held);
        }
        QVERIFY2(heldAtOnce <= DownloadManager::kMaxParallel,
                 qPrintable(QString::number(heldAtOnce)));
        // Two did run side by side.
        QCOMPARE(heldAtOnce, 2);
    }

    void anInterruptedDownloadResumesWhereItStopped() {
        DownloadsPlatform p;
        p.servePlaylist("p1", {"t1"}, 2.0, false);
        const QByteArray wav = test::makeWav(2.0);
        ScriptedResponse broken = ScriptedResponse::bytes(wav, "audio/wav");
        broken.dropMidBody = true; // announces it all, sends half, closes
        // Answers registered for the same path are used in order: the first request gets the
        // broken one, the second the sound one.
        p.server.on("GET", DownloadsPlatform::audioPath("t1"), broken);
        p.server.on("GET", DownloadsPlatform::audioPath("t1"),
                    ScriptedResponse::bytes(wav, "audio/wav"));
        auto m = p.manager();
        QVERIFY(switchOn(*m, "p1"));
        QTRY_VERIFY_WITH_TIMEOUT(complete(*m, "p1"), kTimeout);

        const QList<RecordedRequest> asked =
            p.server.requestsTo(DownloadsPlatform::audioPath("t1"));
        // Exactly two requests: the drop led to one more attempt, and that attempt was enough.
        QCOMPARE(asked.size(), 2);
        QVERIFY(!asked.at(0).hasHeader("Range"));
        // The server sent half before closing, so the rest starts at that offset: for a file of
        // 1000 bytes the header reads "bytes=500-".
        QCOMPARE(asked.at(1).header("Range"), "bytes=" + QByteArray::number(wav.size() / 2) + '-');
        // Comparing the whole content catches a byte repeated or lost at the joint, which a check
        // of the size alone could miss if the two cancelled out.
        QCOMPARE(test::readAll(*m->localAudioFile("t1")), wav);
    }

    // The part and its announced length outlive the run: the next one asks for the rest.
    void aPartLeftByAnEarlierRunIsResumed() {
        DownloadsPlatform p;
        p.servePlaylist("p1", {"t1"}, 2.0, false);
        const QByteArray wav = test::makeWav(2.0);
        ScriptedResponse broken = ScriptedResponse::bytes(wav, "audio/wav");
        broken.dropMidBody = true;
        p.server.on("GET", DownloadsPlatform::audioPath("t1"), broken);
        p.server.on("GET", DownloadsPlatform::audioPath("t1"),
                    ScriptedResponse::bytes(wav, "audio/wav"));
        {
            // The manager is built by hand here because its options differ from those p.manager()
            // uses. The user must then be set explicitly before anything is switched on.
            DownloadManager::Options slow = p.options();
            slow.firstRetry = std::chrono::minutes(10); // it will not try again in this run
            DownloadManager first(slow);
            first.setUser("u1");
            QVERIFY(
                test::await(first.setDownloaded(DownloadKind::Playlist, "p1", "List", {}, true)));
            // No running transfer is also the state before the first one starts, so the request
            // count is needed to know that the attempt has really been made.
            QTRY_VERIFY_WITH_TIMEOUT(
                first.runningTransfers() == 0 &&
                    p.server.requestsTo(DownloadsPlatform::audioPath("t1")).size() == 1,
                kTimeout);
            QTRY_VERIFY(first.runningTransfers() == 0);
            // Half a file is on disk, but a part is not offered for playing.
            QVERIFY(!first.localAudioFile("t1"));
        }
        const DownloadFolder folder(p.dir.filePath("downloads"), "u1");
        // The part lies beside its final name and holds just what arrived. The block above has
        // ended, so the first manager is destroyed and only the disk carries the state over.
        QCOMPARE(QFileInfo(DownloadFolder::partPath(folder.audioPath("t1"))).size(),
                 wav.size() / 2);

        auto second = p.manager();
        // Nobody switches the collection on again in this run; the refresh is what the test relies
        // on to take up the unfinished one.
        second->refreshAll();
        QTRY_VERIFY_WITH_TIMEOUT(complete(*second, "p1"), kTimeout);
        const QList<RecordedRequest> asked =
            p.server.requestsTo(DownloadsPlatform::audioPath("t1"));
        QCOMPARE(asked.size(), 2);
        // The offset can only stem from the part on disk, as this manager has received nothing for
        // the track itself.
        QCOMPARE(asked.at(1).header("Range"), "bytes=" + QByteArray::number(wav.size() / 2) + '-');
        QCOMPARE(test::readAll(*second->localAudioFile("t1")), wav);
    }

    // A resumed answer that does not continue the part as it was announced is not joined to
    // it: the part goes and the file is fetched whole again.
    void aResumeThatDoesNotFitStartsOver_data() {
        // The number picks the second answer the server gives; the first (cut off halfway) and the
        // last (the whole new file) are the same for all rows.
        QTest::addColumn<int>("kind");
        QTest::newRow("the file's length changed") << 0;
        QTest::newRow("the bytes start elsewhere") << 1;
        QTest::newRow("the range is not satisfiable") << 2;
    }
    void aResumeThatDoesNotFitStartsOver() {
        QFETCH(int, kind);
        DownloadsPlatform p;
        p.servePlaylist("p1", {"t1"}, 2.0, false);
        // The two files differ in length and content, so half of the first joined to a piece of
        // the second cannot equal the second, and the final comparison would show it.
        const QByteArray first = test::makeWav(2.0, 300);
        const QByteArray now = test::makeWav(3.0, 500);
        ScriptedResponse broken = ScriptedResponse::bytes(first, "audio/wav");
        broken.dropMidBody = true;
        const QString path = DownloadsPlatform::audioPath("t1");
        p.server.on("GET", path, broken);
        // The size of the part left by the broken answer, and so the offset the second request
        // must ask from.
        const qint64 half = first.size() / 2;
        if (kind == 0) {
            // The file was replaced: its range comes with another total.
            p.server.on("GET", path, ScriptedResponse::bytes(now, "audio/wav"));
        } else if (kind == 1) {
            // A well-formed 206 for the wrong place: the client asks from the middle and gets
            // bytes 0 to 99, with the right total. Only the start in Content-Range gives it away,
            // and appending it would spoil the file.
            ScriptedResponse wrong = ScriptedResponse::text(first.left(100), "audio/wav", 206);
            wrong.headers.append(
                {"Content-Range", "bytes 0-99/" + QByteArray::number(first.size())});
            p.server.on("GET", path, wrong);
        } else {
            ScriptedResponse refused = ScriptedResponse::empty(416);
            refused.headers.append({"Content-Range", "bytes */" + QByteArray::number(half)});
            p.server.on("GET", path, refused);
        }
        // Registered after the misfit, so it serves the fresh start whichever row is running.
        p.server.on("GET", path, ScriptedResponse::bytes(now, "audio/wav"));
        auto m = p.manager();
        QVERIFY(switchOn(*m, "p1"));
        QTRY_VERIFY_WITH_TIMEOUT(complete(*m, "p1"), kTimeout);

        const QList<RecordedRequest> asked = p.server.requestsTo(path);
        // The broken answer, the misfit and the whole file make three. The test leaves room for
        // further attempts and fixes only the second and the last request.
        QVERIFY(asked.size() >= 3);
        QCOMPARE(asked.at(1).header("Range"), "bytes=" + QByteArray::number(half) + '-');
        // The last request has no Range, so the part was given up and nothing of it went into the
        // file compared below.
        QVERIFY(!asked.last().hasHeader("Range"));
        QCOMPARE(test::readAll(*m->localAudioFile("t1")), now);
    }

    // Answers that are never kept: no file appears, and the track is not tried again.
    void answersThatAreRefused_data() {
        // The second column is a piece of the message, matched with contains(), so the wording
        // around it may change without breaking the row.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("no announced length") << 0 << "did not announce its length";
        QTest::newRow("over the cap") << 1 << "Answer too large (over 512 MiB)";
        QTest::newRow("a web page") << 2 << "not audio";
        QTest::newRow("missing") << 3 << "HTTP 404";
        QTest::newRow("redirect to another origin") << 4 << "Redirect to another address refused";
    }
    void answersThatAreRefused() {
        QFETCH(int, kind);
        QFETCH(QString, why);
        DownloadsPlatform p;
        // This server would deliver perfectly good audio to anyone who asks. Its empty request
        // list at the end therefore proves that the redirect was not followed, not merely that its
        // result was dropped.
        test::TestHttpServer elsewhere;
        elsewhere.setFallback([](const RecordedRequest &) {
            return ScriptedResponse::bytes(test::makeWav(1.0), "audio/wav");
        });
        p.servePlaylist("p1", {"t1"}, 1.0, false);
        const QString path = DownloadsPlatform::audioPath("t1");
        ScriptedResponse r;
        switch (kind) {
        case 0:
            // Without an announced length there is nothing to check the received bytes against, so
            // the refusal has to come without waiting for the body to end.
            r = ScriptedResponse::text({}, "audio/wav");
            r.endlessChunk = QByteArray(4096, 'x');
            break;
        case 1:
            r = ScriptedResponse::text(QByteArray(1024, 'x'), "audio/wav");
            // Announces 629145600 bytes against a cap of 536870912 but carries only 1024. The
            // reason expected in this row can thus only come from the header, not from counting
            // what arrived.
            r.headers.append({"Content-Length", QByteArray::number(600LL * 1024 * 1024)});
            r.dropMidBody = true;
            break;
        case 2:
            // The status is a plain success, as a hotel login page would give, so the content type
            // has to decide.
            r = ScriptedResponse::text("<html>Sign in to the hotel wifi</html>", "text/html");
            break;
        case 3:
            r = ScriptedResponse::json(R"({"detail":"Not found"})", 404);
            break;
        default:
            r = ScriptedResponse::redirect(302, elsewhere.url("/t1.wav"));
            break;
        }
        p.server.on("GET", path, r);
        auto m = p.manager();
        QVERIFY(switchOn(*m, "p1"));
        // The view is tested before it is dereferenced, since it may be empty. complete() cannot
        // be used for waiting, because a collection with a failed track does not become complete.
        QTRY_VERIFY_WITH_TIMEOUT(
            m->view(key("p1")) && m->view(key("p1"))->failedCount == 1 && m->idle(), kTimeout);
        QVERIFY(!m->localAudioFile("t1"));
        const DownloadFolder folder(p.dir.filePath("downloads"), "u1");
        QVERIFY(!QFileInfo::exists(folder.audioPath("t1")));
        // The part must go too, or a later run would find something to resume from an answer that
        // was refused.
        QVERIFY(!QFileInfo::exists(DownloadFolder::partPath(folder.audioPath("t1"))));
        // One request only: these refusals are final, unlike a dropped connection, which is tried
        // again.
        QCOMPARE(p.server.requestsTo(path).size(), 1);
        QVERIFY(elsewhere.requests().isEmpty());
        QVERIFY(!m->view(key("p1"))->complete);
        QVERIFY2(m->failureReason("t1").contains(why), qPrintable(m->failureReason("t1")));
    }

    void onlyTheMediaStorageIsAsked_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        // The base has no slash at its end, so the check itself must see to it that the folder
        // name ends where the base ends.
        const QString base = "http://127.0.0.1:4000/music-files";
        QTest::newRow("a storage file") << base + "/songs/a.wav" << true;
        QTest::newRow("a bare name below the folder") << base + "/a.wav" << true;
        QTest::newRow("another host") << "http://10.0.0.1:4000/music-files/a.wav" << false;
        QTest::newRow("another port") << "http://127.0.0.1:4001/music-files/a.wav" << false;
        QTest::newRow("another scheme") << "https://127.0.0.1:4000/music-files/a.wav" << false;
        // Host, port and folder are all right here; a user name in the address is enough to refuse
        // it.
        QTest::newRow("user info") << "http://me:pw@127.0.0.1:4000/music-files/a.wav" << false;
        QTest::newRow("a local file") << "file:///etc/passwd" << false;
        QTest::newRow("outside the folder") << "http://127.0.0.1:4000/api/v1/me" << false;
        // A plain comparison of the beginning would let this through: "/music-filesx" starts with
        // "/music-files". What follows the base has to be a slash.
        QTest::newRow("a folder of the same prefix")
            << "http://127.0.0.1:4000/music-filesx/a" << false;
        // As text it begins with the base, but two steps up from /music-files/songs lead to the
        // root, so it would end at /api/v1/me.
        QTest::newRow("a dot segment") << base + "/songs/../../api/v1/me" << false;
        // Resolved, this would still lie inside the folder, at /music-files/x.wav. It is refused
        // all the same, so a dot segment counts against the address wherever it leads, encoded or
        // not.
        QTest::newRow("an encoded dot segment") << base + "/songs/%2e%2e/x.wav" << false;
        // Nothing follows the slash, so no file is named.
        QTest::newRow("the folder itself") << base + "/" << false;
    }
    // Calls the address check directly, without a server or a manager, so the rows can name hosts
    // and ports that nothing listens on.
    void onlyTheMediaStorageIsAsked() {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(isStorageAddress(QUrl(url), "http://127.0.0.1:4000/music-files"), allowed);
    }

    // A track whose audio lies on another host is neither fetched nor played from a file.
    void aTrackOffTheStorageIsNotFetched() {
        DownloadsPlatform p;
        test::TestHttpServer elsewhere;
        elsewhere.setFallback([](const RecordedRequest &) {
            return ScriptedResponse::bytes(test::makeWav(1.0), "audio/wav");
        });
        p.serveTrack("t1");
        // Replaces the playlist answer with one of two tracks, t1 in the storage and t2 on the
        // other server. The address is filled into the second piece before the joining, so a
        // percent sign in the first track's JSON is not touched.
        p.server.replace("GET", "/api/v1/playlists/p1",
                         ScriptedResponse::json(
                             "{\"id\":\"p1\",\"title\":\"L\",\"tracks\":[" +
                             DownloadsPlatform::trackJson("t1") +
                             QStringLiteral(R"(,{"id":"t2","title":"Far","audio_url":"%1"}]})")
                                 .arg(elsewhere.url("/far.wav"))
                                 .toUtf8()));
        auto m = p.manager();
        QVERIFY(switchOn(*m, "p1"));
        // Idle with one file done is the end state here: t2 counts as failed, so waiting for
        // complete() would run into the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(m->idle() && m->view(key("p1"))->doneCount == 1, kTimeout);
        QCOMPARE(m->view(key("p1"))->failedCount, 1);
        QVERIFY(elsewhere.requests().isEmpty());
        QVERIFY(m->localAudioFile("t1"));
        QVERIFY(!m->localAudioFile("t2"));
    }

    void aFileChangedOnDiskIsNotUsed() {
        DownloadsPlatform p;
        const QByteArray wav = p.serveTrack("t1");
        p.servePlaylist("p1", {"t1"}, 1.0, false);
        auto m = p.manager();
        QVERIFY(switchOn(*m, "p1"));
        QTRY_VERIFY_WITH_TIMEOUT(complete(*m, "p1"), kTimeout);
        const QString file = *m->localAudioFile("t1");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Ten bytes shorter, but still there under its name: a check for existence alone would
            // accept it.
            QVERIFY(f.resize(wav.size() - 10));
        }
        // The same manager that wrote the file refuses it without a refresh, so the file is looked
        // at when it is asked for, not only at the start.
        QVERIFY(!m->localAudioFile("t1"));

        // The next run finds it short and fetches it again.
        m.reset();
        auto again = p.manager();
        QVERIFY(!again->localAudioFile("t1"));
        again->refreshAll();
        QTRY_VERIFY_WITH_TIMEOUT(complete(*again, "p1"), kTimeout);
        QCOMPARE(test::readAll(*again->localAudioFile("t1")), wav);
        // One request per run: the damaged file was fetched again once, and not by the first
        // manager.
        QCOMPARE(p.server.requestsTo(DownloadsPlatform::audioPath("t1")).size(), 2);
    }

    void aPlanWithoutDownloadsCannotStartOne_data() {
        // A plan that leaves the question open blocks just like a clear no; the rows differ only
        // in the reason shown to the user.
        QTest::addColumn<QByteArray>("canDownload");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not included")
            << QByteArray("false") << "Your plan does not include downloads.";
        QTest::newRow("not said") << QByteArray()
                                  << "The platform did not say whether your plan includes "
                                     "downloads.";
    }
    void aPlanWithoutDownloadsCannotStartOne() {
        QFETCH(QByteArray, canDownload);
        QFETCH(QString, reason);
        DownloadsPlatform p;
        p.canDownload = canDownload;
        p.servePlaylist("p1", {"t1"});
        auto m = p.manager();
        QSignalSpy notices(m.get(), &DownloadManager::notice);
        QVERIFY(!switchOn(*m, "p1"));
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first().first().toString(), reason);
        QCOMPARE(m->blockedReason(), reason);
        QVERIFY(!m->canDownload());
        QVERIFY(!m->isDownloaded("playlist", "p1"));
        // The plan is asked for first and ends the attempt: neither the playlist nor any media is
        // requested, and nothing is written to disk.
        QCOMPARE(p.server.requestsTo("/api/v1/billing/me").size(), 1);
        QVERIFY(p.server.requestsTo("/api/v1/playlists/p1").isEmpty());
        QVERIFY(p.mediaRequests().isEmpty());
        QVERIFY(p.filesOnDisk().isEmpty());
    }

    void signedOutNothingStarts() {
        DownloadsPlatform p;
        p.servePlaylist("p1", {"t1"});
        // An empty user id stands for being signed out.
        auto m = p.manager(QString());
        QSignalSpy notices(m.get(), &DownloadManager::notice);
        QVERIFY(!switchOn(*m, "p1"));
        QCOMPARE(notices.first().first().toString(), QString("Sign in to download music."));
        // Not even billing is asked: without a user the refusal is made before any request.
        QVERIFY(p.server.requests().isEmpty());
    }

    // Whenever billing is read and the plan no longer has downloads, they go.
    void aDowngradeRemovesThem() {
        DownloadsPlatform p;
        p.servePlaylist("p1", {"t1", "t2"});
        auto m = p.manager();
        // Billing read anywhere in the application tells the manager.
        p.billing = std::make_shared<BillingRepositoryImpl>(
            std::make_shared<BillingRemoteDataSource>(p.client),
            [&m](const BillingAccount &a) { m->applyPlan("u1", a.canDownload); });
        QVERIFY(switchOn(*m, "p1"));
        QTRY_VERIFY_WITH_TIMEOUT(complete(*m, "p1"), kTimeout);
        QVERIFY(!p.filesOnDisk().isEmpty());

        QSignalSpy notices(m.get(), &DownloadManager::notice);
        // Still included: nothing changes.
        test::await(p.billing->fetchMe());
        QVERIFY(m->localAudioFile("t1"));
        QVERIFY(notices.isEmpty());

        p.canDownload = "false";
        const BillingAccount account = test::await(p.billing->fetchMe());
        QCOMPARE(account.canDownload, std::optional<bool>(false));
        // Reading billing is all it takes: the removal is done by the time the fetch has been
        // awaited, which is why the checks below do not poll.
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.first().first().toString().contains("no longer includes downloads"));
        QVERIFY(!m->localAudioFile("t1"));
        QCOMPARE(m->collectionCount(), 0);
        QCOMPARE(m->bytesUsed(), 0);
        // Nothing at all remains, not even the index, which switching off a single collection is
        // allowed to leave behind.
        QVERIFY(p.filesOnDisk().isEmpty());
        QVERIFY(!m->canDownload());
        // Another user's account says nothing about this one's downloads.
        m->applyPlan("u2", true);
        QVERIFY(!m->canDownload());
    }

    // Past the limit the collection switched on first goes first; files another collection
    // still lists stay.
    void theSizeLimitRemovesTheOldest() {
        DownloadsPlatform p;
        // A track id has one file per user, so "shared" is stored once. Old and mid make four
        // tracks: a1, a2, shared and b1. New adds c1 and c2, six in all with room for five.
        // Removing old frees a1 and a2 but not "shared", which mid still lists, and leaves four.
        p.servePlaylist("old", {"a1", "a2", "shared"});
        p.servePlaylist("mid", {"b1", "shared"});
        p.servePlaylist("new", {"c1", "c2"});
        auto m = p.manager();
        const qint64 track = test::makeWav(1.0).size();
        QVERIFY(switchOn(*m, "old", "Old times"));
        // Each collection is finished before the next is switched on, so their order of age is
        // fixed.
        QTRY_VERIFY_WITH_TIMEOUT(complete(*m, "old"), kTimeout);
        QVERIFY(switchOn(*m, "mid"));
        QTRY_VERIFY_WITH_TIMEOUT(complete(*m, "mid"), kTimeout);
        // Room for five tracks and their covers, not six.
        m->setLimitBytes(5 * track + 4096);
        QCOMPARE(m->collectionCount(), 2);
        QSignalSpy notices(m.get(), &DownloadManager::notice);
        QVERIFY(switchOn(*m, "new"));
        // The notice is part of the condition because it shows that a removal has happened, rather
        // than that the new collection is not counted yet.
        QTRY_VERIFY_WITH_TIMEOUT(m->idle() && m->collectionCount() == 2 && !notices.isEmpty(),
                                 kTimeout);
        QVERIFY(!m->isDownloaded("playlist", "old"));
        QVERIFY(m->isDownloaded("playlist", "mid"));
        QVERIFY(m->isDownloaded("playlist", "new"));
        // The notice names the collection by the title given when it was switched on, in curly
        // quotation marks.
        QVERIFY(notices.first().first().toString().startsWith("\u201COld times\u201D removed"));
        QVERIFY(!m->localAudioFile("a1"));
        QVERIFY(m->localAudioFile("shared"));
        QVERIFY(m->bytesOnDevice() <= m->limitBytes());
        // The limit is a preference: the next run keeps it.
        m.reset();
        // The temporary manager lives until the end of the statement. It was never told a limit,
        // so the value must have been stored by the one before it.
        QCOMPARE(p.manager()->limitBytes(), 5 * track + 4096);
    }

    // The limit bounds every account's downloads on this computer: another account's older
    // collection goes first, and the listener is not told its name.
    void theLimitCountsOtherAccounts() {
        DownloadsPlatform p;
        p.servePlaylist("theirs", {"x1", "x2"});
        p.servePlaylist("mine", {"y1", "y2"});
        // Starts as u2, so that the other account's collection is the older one.
        auto m = p.manager("u2");
        QVERIFY(switchOn(*m, "theirs", "Their secret mix"));
        QTRY_VERIFY_WITH_TIMEOUT(complete(*m, "theirs"), kTimeout);
        m->setUser("u1");
        // The collection of u2 is out of sight for u1 but still on disk, so it still counts
        // towards the limit.
        QCOMPARE(m->collectionCount(), 0);
        const qint64 track = test::makeWav(1.0).size();
        // Two tracks each make four against room for three. Once the older pair is gone, the
        // remaining two and their covers fit.
        m->setLimitBytes(3 * track);
        QSignalSpy notices(m.get(), &DownloadManager::notice);
        QVERIFY(switchOn(*m, "mine"));
        QTRY_VERIFY_WITH_TIMEOUT(complete(*m, "mine") && !notices.isEmpty(), kTimeout);
        QCOMPARE(notices.size(), 1);
        const QString told = notices.first().first().toString();
        QVERIFY(told.contains("another account"));
        // The title given above contains "secret"; finding the word in the notice would mean that
        // another account's title was shown.
        QVERIFY(!told.contains("secret"));
        // Back as the owner: the collection is really gone, not merely hidden as it was from u1.
        m->setUser("u2");
        QCOMPARE(m->collectionCount(), 0);
        QVERIFY(!m->localAudioFile("x1"));
    }

    void anotherUsersDownloadsAreHidden() {
        DownloadsPlatform p;
        p.servePlaylist("p1", {"t1", "t2"});
        auto m = p.manager("u1");
        QVERIFY(switchOn(*m, "p1"));
        QTRY_VERIFY_WITH_TIMEOUT(complete(*m, "p1"), kTimeout);
        const QStringList onDisk = p.filesOnDisk();

        // Another user and nobody signed in must look the same: no collections, no files to play
        // and no bytes used, while the disk stays as it was.
        for (const QString &other : {QString("u2"), QString()}) {
            m->setUser(other);
            QCOMPARE(m->collectionCount(), 0);
            QCOMPARE(m->collectionsModel()->count(), 0);
            QVERIFY(!m->isDownloaded("playlist", "p1"));
            QVERIFY(!m->localAudioFile("t1"));
            QVERIFY(m->playableTrackList(key("p1")).isEmpty());
            QCOMPARE(m->bytesUsed(), 0);
            // Kept on disk for their owner.
            QCOMPARE(p.filesOnDisk(), onDisk);
        }
        m->setUser("u1");
        // Checked straight after the switch, without waiting for a transfer: the files are found
        // again, not fetched again.
        QCOMPARE(m->collectionCount(), 1);
        QVERIFY(m->localAudioFile("t1"));
    }

    void switchingOffCancelsAndRemoves() {
        DownloadsPlatform p;
        p.servePlaylist("p1", {"t1", "t2", "t3"}, 1.0, false);
        for (const char *id : {"t1", "t2", "t3"}) {
            ScriptedResponse slow = ScriptedResponse::bytes(test::makeWav(1.0), "audio/wav");
            // Longer than kTimeout, so no transfer can finish by itself while the test waits. What
            // ends them is the switching off.
            slow.delayMs = 60000;
            p.server.on("GET", DownloadsPlatform::audioPath(id), slow);
        }
        auto m = p.manager();
        QVERIFY(switchOn(*m, "p1"));
        // Two of the three are running and the third is waiting, so the switch has to clear both
        // the transfers under way and the queue.
        QTRY_COMPARE_WITH_TIMEOUT(m->runningTransfers(), 2, kTimeout);
        QVERIFY(test::await(m->setDownloaded(DownloadKind::Playlist, "p1", "", {}, false)));
        // Read right after the awaited call, without polling: when switching off has answered, the
        // transfers have already ended.
        QCOMPARE(m->runningTransfers(), 0);
        QVERIFY(m->idle());
        QCOMPARE(m->collectionCount(), 0);
        QVERIFY(!m->active());
        // The index may stay; any other name would be media or a part left behind.
        for (const QString &name : p.filesOnDisk())
            QVERIFY2(name.endsWith("index.json"), qPrintable(name));
    }

    // An outage while downloading: nothing is given up, and everything arrives once the
    // platform is back.
    void anOutageOnlyDelaysThem() {
        DownloadsPlatform p;
        // The address Connectivity is given below. It must have an answer, or the platform could
        // not be seen as reachable again.
        p.server.on("GET", "/api/v1/genres/", ScriptedResponse::json("[]"));
        p.servePlaylist("p1", {"t1", "t2", "t3"}, 1.0, false);
        for (const char *id : {"t1", "t2", "t3"}) {
            ScriptedResponse slow = ScriptedResponse::bytes(test::makeWav(1.0), "audio/wav");
            // Long enough for the server to go down while two answers are still held back.
            slow.delayMs = 300;
            p.server.on("GET", DownloadsPlatform::audioPath(id), slow);
            // Covers are missing throughout, yet the playlist is expected to become complete: a
            // cover that cannot be had does not hold up the music.
            p.server.on("GET", DownloadsPlatform::coverPath(id), ScriptedResponse::empty(404));
        }
        // Declared before the manager, which gets its address, so it is destroyed after it.
        Connectivity connectivity(p.server.url("/api/v1/genres/"));
        auto m = p.manager("u1", &connectivity);
        QVERIFY(switchOn(*m, "p1"));
        QTRY_COMPARE_WITH_TIMEOUT(m->runningTransfers(), 2, kTimeout);
        p.server.goDown();
        // Reports the failure outright, so the test need not wait for the outage to be noticed.
        connectivity.reportTransportFailure();
        QTRY_VERIFY_WITH_TIMEOUT(m->runningTransfers() == 0, kTimeout);
        QVERIFY(!m->view(key("p1"))->complete);
        // Transfers cut off by an outage are not counted as failed, unlike refused answers; a
        // failed track would not be tried again.
        QCOMPARE(m->view(key("p1"))->failedCount, 0);
        p.server.comeBack();
        for (const char *id : {"t1", "t2", "t3"})
            p.server.replace("GET", DownloadsPlatform::audioPath(id),
                             ScriptedResponse::bytes(test::makeWav(1.0), "audio/wav"));
        // Nothing calls the manager after the server is back, so it has to take up the work on its
        // own.
        QTRY_VERIFY_WITH_TIMEOUT(complete(*m, "p1"), kTimeout);
        QVERIFY(connectivity.online());
    }

    // A liked track added on screen joins the downloaded Liked Songs; one unliked leaves.
    void likedSongsFollowTheList() {
        DownloadsPlatform p;
        p.serveTrack("t1");
        p.serveTrack("t2");
        // The likes answer holds only ids, while titles and audio addresses are in the track list.
        // Both are served, so that the liked ids can be matched to their tracks.
        p.server.on("GET", "/api/v1/tracks/",
                    ScriptedResponse::json("[" + DownloadsPlatform::trackJson("t1") + "," +
                                           DownloadsPlatform::trackJson("t2") + "]"));
        p.server.on("GET", "/api/v1/likes/tracks",
                    ScriptedResponse::json(R"([{"track_id":"t1"}])"));
        auto m = p.manager();
        QVERIFY(test::await(m->setDownloaded(DownloadKind::Liked, {}, "Liked Songs", {}, true)));
        QTRY_VERIFY_WITH_TIMEOUT(m->idle() && m->view("liked:") && m->view("liked:")->complete,
                                 kTimeout);
        QVERIFY(m->localAudioFile("t1"));
        QVERIFY(!m->localAudioFile("t2"));

        Track t2;
        t2.id = "t2";
        t2.title = "Song t2";
        // The address must lie in the media storage, or the track would be counted as failed and
        // not fetched.
        t2.audioUrl = p.server.url(DownloadsPlatform::audioPath("t2"));
        // The list passed is the whole new state, not an addition. With only t2 in it, t2 is
        // fetched and t1 is dropped, and its file goes because no other collection lists it.
        m->updateCollection(DownloadKind::Liked, {}, {t2});
        QTRY_VERIFY_WITH_TIMEOUT(m->idle() && m->localAudioFile("t2"), kTimeout);
        QVERIFY(!m->localAudioFile("t1"));
        QCOMPARE(m->view("liked:")->trackCount, 1);
    }
};

// Supplies main() with the application object whose event loop the network code and the QTRY
// macros need. The moc file is included after it because the class with Q_OBJECT is declared in
// this source file and not in a header.
QTEST_MAIN(TestDownloadManager)
#include "tst_download_manager.moc"
