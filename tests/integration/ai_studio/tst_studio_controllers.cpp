// The six creator controllers over the real repository and data source, against a scripted
// HTTP server: one operation at a time, the order and content of the calls, what a failure
// leaves behind, which list queries reload after a success, and an upload's progress and
// cancel.
#include "app/app_scope.h"
#include "fixtures/await.h"
#include "fixtures/round_trip.h"
#include "fixtures/scripted_file_picker.h"
#include "fixtures/test_http_server.h"
#include "presentation/ai_studio/ai_studio_controllers.h"
#include "presentation/ai_studio/ai_studio_queries.h"
#include "services/auth/memory_token_store.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace orvane;
using orvane::test::RecordedRequest;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

namespace {

// Each test scripts answers on a local HTTP server, fills a request struct, awaits one controller
// call and then reads the recorded requests and the signals sent. init() builds a new server and
// scope before every test function and data row, so answers, requests and controller state do not
// carry over. Reloads are read from the keys of AppScope::invalidated or, with live queries
// attached, from the requests to the list addresses. Several bodies are compared as whole JSON
// text, so the order of the keys counts as well as their values.
const QByteArray kBand = R"({"id":"band-1","name":"The Loops","moderation_status":"PENDING"})";
const QByteArray kArtist = R"({"id":"art-9","name":"Neon Echo","moderation_status":"PENDING"})";

} // namespace

class TestStudioControllers : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;
    std::unique_ptr<AppScope> scope;
    // One directory for the whole run, unlike the server and the scope: files written by one test,
    // and the settings file named in init(), stay there for the next.
    QTemporaryDir dir;

    // A picked file with these bytes, as the forms hand it on.
    StudioFile file(const QByteArray &bytes, const QString &name) {
        // Only the path and the shown name travel in the struct, not the bytes. The content is
        // therefore read from disk later, which the test with a removed file depends on.
        return StudioFile{test::writeFile(dir.path(), name, bytes), name};
    }

    // Collects the first argument of every recorded signal, the query key. Order and repeats are
    // kept, so two reloads of the same list give two entries.
    QStringList invalidatedKeys(const QSignalSpy &spy) const {
        QStringList keys;
        for (const auto &args : spy)
            keys.append(args.at(0).toString());
        return keys;
    }

private slots:
    void init() {
        // The server comes first because its address goes into the session options.
        server = std::make_unique<TestHttpServer>();
        scope = std::make_unique<AppScope>();
        AppScope::SessionOptions options;
        options.tokenStore = std::make_shared<MemoryTokenStore>();
        options.apiBaseUrl = server->baseUrl();
        options.settingsFile = dir.filePath("settings.ini");
        scope->setSessionOptions(options);
    }
    void cleanup() {
        // The client side goes before the server it talks to.
        scope.reset();
        server.reset();
    }

    // A call made while another runs is dropped, not queued: it returns at once, sends nothing and
    // leaves the running one alone.
    void aSecondCallWhileLoadingSendsNothing() {
        ScriptedResponse slowUpload = ScriptedResponse::json(R"({"path":"bands/p1.png"})");
        // Holds the first operation in its upload long enough for the second call to come in while
        // it runs.
        slowUpload.delayMs = 400;
        server->on("POST", "/api/v1/storage/upload", slowUpload);
        server->on("POST", "/api/v1/bands/", ScriptedResponse::json(kBand));
        BandCreateController *c = scope->bandCreateController();
        QSignalSpy invalidated(scope.get(), &AppScope::invalidated);

        BandRequest request;
        request.name = "The Loops";
        request.photo = file("png-bytes", "photo.png");
        // Kept and not awaited yet, so the operation is still under way during the checks below.
        auto first = c->createBand(request);
        QVERIFY(c->loading());
        BandRequest other;
        other.name = "Another";
        test::await(c->createBand(other)); // dropped at once
        // The second call has already ended, yet loading() is still true: that state belongs to
        // the first operation, and the dropped call did not clear it.
        QVERIFY(c->loading());
        test::await(std::move(first));

        QVERIFY(!c->loading());
        QVERIFY(!c->hasError());
        QCOMPARE(server->requestsTo("/api/v1/storage/upload").size(), 1);
        const auto created = server->requestsTo("/api/v1/bands/");
        QCOMPARE(created.size(), 1);
        // Only the last part of the uploaded path goes into the profile: "bands/p1.png" becomes
        // "p1.png".
        QCOMPARE(created[0].body, QByteArray(R"({"name":"The Loops","image_url":"p1.png"})"));
        QCOMPARE(invalidatedKeys(invalidated), QStringList{"myBands"});
    }

    void aPhotoWithoutACoverMakesExactlyOneUpload() {
        server->on("POST", "/api/v1/storage/upload",
                   ScriptedResponse::json(R"({"path":"artists/2024/abc.png"})"));
        server->on("POST", "/api/v1/artists/", ScriptedResponse::json(kArtist));
        AiArtistCreateController *c = scope->aiArtistCreateController();
        QSignalSpy succeeded(c, &StudioController::succeeded);

        ArtistProfileRequest request;
        request.name = "Neon Echo";
        request.isAi = true;
        request.photo = file("avatar-bytes", "me.png");
        test::await(c->createArtistProfile(request));

        QVERIFY2(!c->hasError(), qPrintable(c->error()));
        QCOMPARE(succeeded.size(), 1);
        const auto uploads = server->requestsTo("/api/v1/storage/upload");
        QCOMPARE(uploads.size(), 1);
        // The query carries the smallest size accepted for a photo, 500 by 500; a cover has other
        // figures, as the next test shows.
        QCOMPARE(uploads[0].query, QString("folder=artists&min_width=500&min_height=500"));
        QVERIFY(uploads[0].body.contains("filename=\"me.png\""));
        const auto created = server->requestsTo("/api/v1/artists/");
        QCOMPARE(created.size(), 1);
        // Without a cover the body has no cover_url key at all, rather than an empty or null one.
        // The image is the last part of "artists/2024/abc.png", and is_group goes out as false
        // though the request never set it.
        QCOMPARE(created[0].body,
                 QByteArray(R"({"name":"Neon Echo","is_ai":true,"is_group":false,)"
                            R"("moderation_status":"PENDING","image_url":"abc.png"})"));
    }

    void aCoverIsUploadedAfterThePhotoWithItsOwnMinimum() {
        // The answer depends on the size asked for, so photo and cover get different paths. If the
        // client mixed them up, the wrong name would show in the profile's body below.
        server->on("POST", "/api/v1/storage/upload", [](const RecordedRequest &r) {
            return ScriptedResponse::json(r.query.contains("min_width=1600")
                                              ? R"({"path":"cover.png"})"
                                              : R"({"path":"photo.png"})");
        });
        server->on("POST", "/api/v1/artists/", ScriptedResponse::json(kArtist));
        ArtistProfileRequest request;
        request.name = "Neon Echo";
        request.photo = file("a", "a.png");
        request.cover = file("b", "b.png");
        test::await(scope->aiArtistCreateController()->createArtistProfile(request));
        const auto uploads = server->requestsTo("/api/v1/storage/upload");
        QCOMPARE(uploads.size(), 2);
        // Index 1 is the second upload to arrive, which proves the order as well as the size.
        QCOMPARE(uploads[1].query, QString("folder=artists&min_width=1600&min_height=420"));
        QVERIFY(server->requestsTo("/api/v1/artists/")[0].body.endsWith(
            R"("image_url":"photo.png","cover_url":"cover.png"})"));
    }

    void membersWithAnEmptyArtistIdAreSkipped() {
        server->on("POST", "/api/v1/bands/", ScriptedResponse::json(kBand));
        // The address holds the id from the answer in kBand, so the members can only be sent once
        // the band has been created.
        server->on("POST", "/api/v1/bands/band-1/members", ScriptedResponse::json("{}"));
        BandRequest request;
        request.name = "The Loops";
        // Three cases in one list: a member with a role, one without an artist id, and one without
        // a role.
        request.members = {{"a1", QString("Vocals")}, {"", QString("Drums")}, {"a2", std::nullopt}};
        test::await(scope->bandCreateController()->createBand(request));

        QVERIFY(!scope->bandCreateController()->hasError());
        // No photo was given, so the band is created without an upload.
        QCOMPARE(server->requestsTo("/api/v1/storage/upload").size(), 0);
        const auto members = server->requestsTo("/api/v1/bands/band-1/members");
        // The entry with the empty id sends no request and does not stop those after it: a1 and a2
        // go out, in the order given.
        QCOMPARE(members.size(), 2);
        QCOMPARE(members[0].body, QByteArray(R"({"artist_id":"a1","role":"Vocals"})"));
        // A missing role leaves its key out of the body instead of sending null.
        QCOMPARE(members[1].body, QByteArray(R"({"artist_id":"a2"})"));
    }

    void aFailingMemberStopsTheLoopKeepsTheErrorAndRefreshesNothing() {
        server->on("POST", "/api/v1/bands/", ScriptedResponse::json(kBand));
        server->on("POST", "/api/v1/bands/band-1/members", [](const RecordedRequest &r) {
            // Only a2 is refused, which puts the failure in the middle of the list, with one
            // member before it and one after.
            return r.body.contains("\"a2\"") ? ScriptedResponse::json(R"({"detail":"no"})", 500)
                                             : ScriptedResponse::json("{}");
        });
        QSignalSpy invalidated(scope.get(), &AppScope::invalidated);
        BandCreateController *c = scope->bandCreateController();
        QSignalSpy failed(c, &StudioController::failed);
        BandRequest request;
        request.name = "The Loops";
        request.members = {{"a1", std::nullopt}, {"a2", std::nullopt}, {"a3", std::nullopt}};
        test::await(c->createBand(request));

        // Two requests for three members: a1 was accepted, a2 was refused, and a3 was never sent.
        QCOMPARE(server->requestsTo("/api/v1/bands/band-1/members").size(), 2);
        QVERIFY(c->hasError());
        QVERIFY(!c->loading());
        QVERIFY(!c->error().isEmpty());
        QCOMPARE(failed.size(), 1);
        // The signal carries the same text that error() keeps, so a listener and a later reader
        // see the same reason.
        QCOMPARE(failed.at(0).at(0).toString(), c->error());
        // The band itself was created before the member failed, but myBands is still not reloaded:
        // the reload follows only when the whole operation succeeds.
        QVERIFY(invalidated.isEmpty());
    }

    // Each row is an answer to the album creation, and "sent" says whether the tracks may follow.
    // Only an id that is JSON text counts; the number 42 is not turned into "42".
    void albumAnswerWithoutATextIdFailsBeforeTheTracks_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("sent");
        QTest::newRow("no id") << QByteArray(R"({"title":"LP"})") << false;
        QTest::newRow("numeric id") << QByteArray(R"({"id":42})") << false;
        QTest::newRow("null id") << QByteArray(R"({"id":null})") << false;
        QTest::newRow("text id") << QByteArray(R"({"id":"alb-1"})") << true;
    }
    void albumAnswerWithoutATextIdFailsBeforeTheTracks() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, sent);
        server->on("POST", "/api/v1/albums/", ScriptedResponse::json(answer));
        // Answers whatever is not scripted, so a tracks request would succeed at any address and
        // be recorded.
        server->setFallback([](const RecordedRequest &) { return ScriptedResponse::json("{}"); });
        QSignalSpy invalidated(scope.get(), &AppScope::invalidated);
        AlbumReleaseController *c = scope->albumReleaseController();
        AlbumReleaseRequest request;
        request.artistId = "art-1";
        request.title = "LP";
        // Two files in one request: the row with a text id expects one tracks call with two
        // audio_files parts.
        request.audio = {file("RIFFa", "a.wav"), file("RIFFb", "b.wav")};
        request.tracksMeta = "[]";
        test::await(c->submit(request));

        const auto tracks = server->requestsTo("/api/v1/albums/alb-1/tracks");
        int trackCalls = 0;
        // Counts by the end of the path and not by the full address, so a call built from an
        // unusable id, such as /albums/42/tracks, would be noticed too.
        for (const auto &r : server->requests())
            trackCalls += r.path.endsWith("/tracks") ? 1 : 0;
        QCOMPARE(trackCalls, sent ? 1 : 0);
        QCOMPARE(c->hasError(), !sent);
        // A failed album reloads nothing; a complete one reloads the track list, under the key
        // "myTracks".
        QCOMPARE(invalidatedKeys(invalidated), sent ? QStringList{"myTracks"} : QStringList{});
        if (!sent)
            QVERIFY2(c->error().contains("type error"), qPrintable(c->error()));
        else
            QCOMPARE(tracks[0].body.count("name=\"audio_files\""), 2);
    }

    // All four list queries are alive here, so a reload shows as a real request to its address and
    // not only as a signal.
    void aSuccessfulEditRefreshesOnlyThePendingEdits() {
        server->on("GET", "/api/v1/artists/my", ScriptedResponse::json("[]"));
        server->on("GET", "/api/v1/bands/my", ScriptedResponse::json("[]"));
        server->on("GET", "/api/v1/tracks/my", ScriptedResponse::json("[]"));
        server->on("GET", "/api/v1/pending-edits/my", ScriptedResponse::json("[]"));
        server->on("POST", "/api/v1/pending-edits/",
                   ScriptedResponse::json(R"({"id":"e1","entity_type":"ARTIST",)"
                                          R"("entity_id":"art-1","status":"PENDING"})"));
        MyArtistsQuery artists;
        artists.setScope(scope.get());
        MyBandsQuery bands;
        bands.setScope(scope.get());
        MyTracksQuery tracks;
        tracks.setScope(scope.get());
        MyPendingEditsQuery edits;
        edits.setScope(scope.get());
        // The first loads have to be over before the record is cleared, or a late one would be
        // counted as a reload.
        QTRY_VERIFY(!artists.loading() && !bands.loading() && !tracks.loading() &&
                    !edits.loading());
        server->clearRequests();

        PendingEditRequest request;
        request.entityId = "art-1";
        request.entityType = "ARTIST";
        request.changes["genre_id"] = "g2";
        test::await(scope->pendingEditController()->submitEdit(request));
        QVERIFY(!scope->pendingEditController()->hasError());
        // The expected reload starts after the edit has succeeded, so it is waited for. The three
        // lists that must stay quiet are checked only after the round trip that follows.
        QTRY_COMPARE(server->requestsTo("/api/v1/pending-edits/my").size(), 1);
        QVERIFY(test::roundTrip(scope->apiClient(), *server)); // any other reload has arrived
        QCOMPARE(server->requestsTo("/api/v1/artists/my").size(), 0);
        QCOMPARE(server->requestsTo("/api/v1/bands/my").size(), 0);
        QCOMPARE(server->requestsTo("/api/v1/tracks/my").size(), 0);
        // The changes travel as an object holding just the fields that were set, here the genre
        // alone.
        QVERIFY(
            server->requestsTo("/api/v1/pending-edits/")[0].body.contains(R"({"genre_id":"g2"})"));
    }

    // Every creation reloads its own list, and a failure keeps the state for the screens.
    void eachControllerReloadsItsOwnList() {
        // The two track calls need an answer with an id and a title; for other requests an empty
        // object will do.
        server->setFallback([](const RecordedRequest &r) {
            if (r.path.endsWith("/resubmit") || r.path.endsWith("/submit"))
                return ScriptedResponse::json(R"({"id":"t1","title":"Song"})");
            return ScriptedResponse::json("{}");
        });
        QSignalSpy invalidated(scope.get(), &AppScope::invalidated);
        TrackReleaseRequest release;
        release.artistId = "art-1";
        release.audio = file("RIFF", "a.wav");
        release.title = "Song";
        release.duration = 3;
        test::await(scope->trackReleaseController()->submit(release));
        TrackResubmitRequest resubmit;
        resubmit.trackId = "t1";
        resubmit.title = "Song";
        test::await(scope->trackResubmitController()->resubmit(resubmit));
        // One key for the release and one for the resubmission: the signal comes once for each
        // success and is not merged.
        QCOMPARE(invalidatedKeys(invalidated), (QStringList{"myTracks", "myTracks"}));
        // The request names no new audio or cover. A file part in a multipart body would carry
        // "filename=", so its absence shows that no file was sent.
        QVERIFY(!server->requestsTo("/api/v1/tracks/t1/resubmit")[0].body.contains("filename="));
    }

    // A failed submission ends in the error the dialogs show after "Error: " (a refusal with the
    // service's reason, never as a network failure), and the next call runs again.
    void aFailedRequestEndsInTheErrorFormAndTheNextCallRunsAgain_data() {
        // The rows cover three ways to the shown text: 413 has wording of its own even with an
        // empty body, 422 passes on the service's "detail", and 500 falls back to the general
        // network text.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("413 too large") << 413 << QByteArray("{}") << "Upload too large (HTTP 413)";
        QTest::newRow("422 with the service's reason")
            << 422 << QByteArray(R"({"detail":"Audio must be WAV"})") << "Audio must be WAV";
        QTest::newRow("500") << 500 << QByteArray("{}") << "Network failure";
    }
    void aFailedRequestEndsInTheErrorFormAndTheNextCallRunsAgain() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        // Refused once, accepted after.
        server->on("POST", "/api/v1/tracks/submit", ScriptedResponse::json(body, status));
        // A second on() for the same address adds the next answer behind the first. Swapping an
        // answer takes replace(), as the cancel test does.
        server->on("POST", "/api/v1/tracks/submit",
                   ScriptedResponse::json(R"({"id":"t1","title":"Song"})"));
        TrackReleaseController *c = scope->trackReleaseController();
        QSignalSpy failed(c, &StudioController::failed);
        TrackReleaseRequest release;
        release.artistId = "art-1";
        release.audio = file("RIFF", "a.wav");
        release.title = "Song";
        test::await(c->submit(release));
        QVERIFY(c->hasError());
        QCOMPARE(c->error(), expected);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), expected);
        // The same controller and request again: the earlier error neither blocks the call nor
        // outlives its success.
        test::await(c->submit(release));
        QVERIFY2(!c->hasError(), qPrintable(c->error()));
        // Two calls, two requests: a refused submission is not repeated by the client itself, not
        // even after the 500.
        QCOMPARE(server->requestsTo("/api/v1/tracks/submit").size(), 2);
    }

    // The progress counts every file of the operation from the start: the planned total is the
    // files' size on disk, the final one the bodies that went out, and the figures end there.
    void progressCountsTheWholeOperation() {
        // This one answer serves both uploads, the photo and the cover.
        server->on("POST", "/api/v1/storage/upload", ScriptedResponse::json(R"({"path":"x.png"})"));
        server->on("POST", "/api/v1/artists/", ScriptedResponse::json(kArtist));
        AiArtistCreateController *c = scope->aiArtistCreateController();
        QList<std::pair<qint64, qint64>> seen;
        QStringList texts;
        connect(c, &StudioController::progressChanged, this, [&] {
            // The figures are cleared when the upload ends. Without this check the last entries
            // would be those cleared values and not the final totals.
            if (c->uploading()) {
                seen.append({c->sentBytes(), c->totalBytes()});
                texts.append(c->progressText());
            }
        });
        ArtistProfileRequest request;
        request.name = "Neon Echo";
        // 3 MB here and 2 MB for the cover give the planned total of 5 × 1024 × 1024 = 5242880
        // bytes.
        request.photo = file(QByteArray(3 * 1024 * 1024, 'p'), "photo.png");
        request.cover = file(QByteArray(2 * 1024 * 1024, 'c'), "cover.png");
        test::await(c->createArtistProfile(request));
        QVERIFY2(!c->hasError(), qPrintable(c->error()));

        // Both files are counted before the first byte goes out.
        const auto firstSent =
            std::find_if(seen.cbegin(), seen.cend(), [](const auto &s) { return s.first > 0; });
        // An entry with nothing sent has to come first; std::prev below needs it, and it is the
        // one that holds the planned total.
        QVERIFY(firstSent != seen.cbegin() && firstSent != seen.cend());
        QCOMPARE(std::prev(firstSent)->second, qint64(5 * 1024 * 1024));
        // Once bytes go out, the total counts request bodies, which add the multipart wrapping to
        // the files and so exceed 5242880.
        for (auto it = firstSent; it != seen.cend(); ++it)
            QVERIFY(it->second > 5 * 1024 * 1024);
        // Summed from what the server received, which makes the expected total independent of the
        // client's own counting.
        qint64 bodies = 0;
        for (const RecordedRequest &r : server->requestsTo("/api/v1/storage/upload"))
            bodies += r.body.size();
        QCOMPARE(seen.last(), (std::pair<qint64, qint64>{bodies, bodies}));
        // The sent count must not fall, in particular not when the cover starts after the photo:
        // both belong to one running figure.
        for (qsizetype i = 1; i < seen.size(); ++i)
            QVERIFY(seen[i].first >= seen[i - 1].first);
        // The multipart wrapping is counted but too small to show, so the text still rounds to 5.0
        // MB on both sides.
        QCOMPARE(texts.last(), QString("5.0 MB of 5.0 MB"));
        // Done: no upload runs, and the figures are gone.
        QVERIFY(!c->uploading());
        QCOMPARE(c->progressText(), QString());
    }

    // Cancel while the photo is being uploaded: that request is aborted, the cover is not sent,
    // no profile is created, and the operation ends as cancelled, not failed, reloading nothing.
    void cancelStopsTheOperationAndNothingIsCreatedAfterwards() {
        AiArtistCreateController *c = scope->aiArtistCreateController();
        ScriptedResponse slow = ScriptedResponse::json(R"({"path":"photo.png"})");
        slow.delayMs = 30000; // answered only if the cancel failed
        server->on("POST", "/api/v1/storage/upload", [&](const RecordedRequest &) {
            // The request has reached the server at this point, so the upload is surely under way.
            // The zero timer lets the handler return its answer first; cancel() then runs from the
            // event loop, as it would after a click.
            QTimer::singleShot(0, c, [c] {
                QVERIFY(c->uploading());
                c->cancel();
            });
            return slow;
        });
        // A cover upload or profile creation sent by mistake would be answered and recorded, and
        // so break the count of one request below.
        server->setFallback([](const RecordedRequest &) { return ScriptedResponse::json("{}"); });
        QSignalSpy cancelled(c, &StudioController::cancelled);
        QSignalSpy failed(c, &StudioController::failed);
        QSignalSpy invalidated(scope.get(), &AppScope::invalidated);
        ArtistProfileRequest request;
        request.name = "Neon Echo";
        request.photo = file("photo", "photo.png");
        request.cover = file("cover", "cover.png");
        test::await(c->createArtistProfile(request));

        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(failed.size(), 0);
        QVERIFY(!c->loading());
        // A cancelled operation still leaves a text in error() and sets hasError(), but it is
        // announced by cancelled() and not by failed(). Listeners have to tell the two apart by
        // the signal.
        QVERIFY(c->hasError());
        QCOMPARE(c->error(), QString("Upload cancelled"));
        QVERIFY(!c->uploading());
        QVERIFY(invalidated.isEmpty());
        QCOMPARE(server->requests().size(), 1);
        QCOMPARE(server->requests().first().path, QString("/api/v1/storage/upload"));

        // The next operation runs as usual, and its upload is the next request: nothing went
        // out after the cancel.
        server->replace("POST", "/api/v1/storage/upload",
                        ScriptedResponse::json(R"({"path":"photo.png"})"));
        test::await(c->createArtistProfile(request));
        QVERIFY2(!c->hasError(), qPrintable(c->error()));
        // Index 1 comes right after the aborted upload, so neither the old cover nor a profile
        // slipped in between.
        QCOMPARE(server->requests().at(1).path, QString("/api/v1/storage/upload"));
        // One aborted photo upload, then the photo and the cover of the second run: 1 + 2 = 3.
        QCOMPARE(server->requestsTo("/api/v1/storage/upload").size(), 3);
        QCOMPARE(server->requestsTo("/api/v1/artists/").size(), 1);
    }

    // A file that has gone since it was picked fails the operation by its name, before
    // anything is sent.
    void aFileGoneSincePickingFailsBeforeSending() {
        TrackReleaseController *c = scope->trackReleaseController();
        QSignalSpy failed(c, &StudioController::failed);
        TrackReleaseRequest release;
        release.artistId = "art-1";
        release.audio = file("RIFF", "gone.wav");
        release.title = "Song";
        // Removed after the request was filled, so the request still holds a path that no longer
        // leads to a file.
        QVERIFY(QFile::remove(release.audio.path));
        test::await(c->submit(release));
        QCOMPARE(failed.size(), 1);
        // The message names the file as the user picked it, not by its path on disk.
        QCOMPARE(failed.at(0).at(0).toString(), QString("Cannot read \u201cgone.wav\u201d"));
        // Not even a partial request went out: the missing file is noticed before the submission
        // starts.
        QVERIFY(server->requests().isEmpty());
    }
};

QTEST_MAIN(TestStudioControllers)
#include "tst_studio_controllers.moc"
