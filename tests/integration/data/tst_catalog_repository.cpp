// The repositories over real data sources and a real HTTP server: which errors become empty
// lists and which become which Failure.
#include "core/errors/app_exception.h"
#include "core/errors/failure.h"
#include "data/datasources/catalog_remote_data_source.h"
#include "data/datasources/library_remote_data_source.h"
#include "data/datasources/studio_remote_data_source.h"
#include "data/repositories/catalog_repository_impl.h"
#include "data/repositories/library_repository_impl.h"
#include "data/repositories/repository_tasks.h"
#include "data/repositories/studio_repository_impl.h"
#include "fixtures/await.h"
#include "fixtures/test_http_server.h"
#include "services/api/api_client.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace orvane;
using orvane::test::RecordedRequest;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

// The three repositories of one session, over one transport.
struct Repositories {
    // All three are built over one ApiClient, so whichever repository a row calls, its requests
    // reach the same test server and its request log.
    std::shared_ptr<CatalogRepositoryImpl> catalog;
    std::shared_ptr<LibraryRepositoryImpl> library;
    std::shared_ptr<StudioRepositoryImpl> studio;
};

// Runs one repository call and describes its outcome: "empty", "items:N", "NetworkFailure",
// "UnknownFailure", or "other".
using Outcome = std::function<QString(Repositories &)>;
// QTest stores data columns as QVariants, so Outcome must be a registered metatype before
// addColumn<Outcome> and QFETCH can use it.
Q_DECLARE_METATYPE(Outcome)

namespace {

// An upload of a small file into "albums".
UploadFileInput anUpload() {
    // The folder is static so the file outlives this function: the caller gets only a path, and
    // the upload needs the file later. Repeated calls rewrite the same a.png, and the folder goes
    // when the process ends.
    static QTemporaryDir dir;
    QFile file(dir.filePath("a.png"));
    if (file.open(QIODevice::WriteOnly))
        file.write("x");
    // fileName() is the full path inside the folder, while the second "a.png" is the bare name.
    // Leaving the function closes the file, so its one byte is written out before a caller starts
    // the upload.
    return UploadFileInput{{file.fileName(), "a.png"}, "albums", 1, 1, {}};
}

// Awaits a list call and turns its result into a word a data row can compare. Failures are caught
// by reference, so kind() answers for the actual subclass. Any exception that is not a Failure
// becomes "other", which shows that a repository let an unmapped error through.
template <typename T>
QString outcomeOf(QCoro::Task<QList<T>> &&task) {
    try {
        const QList<T> list = orvane::test::await(std::move(task));
        return list.isEmpty() ? QStringLiteral("empty")
                              : QStringLiteral("items:%1").arg(list.size());
    } catch (const Failure &f) {
        return f.kind();
    } catch (...) {
        return QStringLiteral("other");
    }
}

// For calls that answer a single value, where there is no empty list to fall back to. The value is
// dropped: rows expect the name of a failure, so a call that unexpectedly succeeds gives "ok" and
// fails the comparison.
template <typename T>
QString failureOf(QCoro::Task<T> &&task) {
    try {
        orvane::test::await(std::move(task));
        return QStringLiteral("ok");
    } catch (const Failure &f) {
        return f.kind();
    } catch (...) {
        return QStringLiteral("other");
    }
}

// The same mapping for calls that finish without a value.
QString voidFailureOf(QCoro::Task<> &&task) {
    try {
        orvane::test::await(std::move(task));
        return QStringLiteral("ok");
    } catch (const Failure &f) {
        return f.kind();
    } catch (...) {
        return QStringLiteral("other");
    }
}

} // namespace

// QTest pairs each test slot with the slot of the same name ending in _data and runs it once per
// row. The rows hold callables that take the repositories as an argument, because the server and
// the repositories do not exist yet when the table is built.
class TestCatalogRepository : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;
    // The signed-in user as the data sources see it; nullopt means signed out. init() sets it back
    // to "u1", so a test may reset it freely.
    std::optional<QString> user;

    // Needs the server made by init(), since the client takes its base URL.
    Repositories makeRepository() {
        auto client = std::make_shared<ApiClient>(server->baseUrl());
        // Captures this and not a copy of the user, so the data sources get the value that holds
        // at the moment they ask.
        auto userId = [this] {
            return user;
        };
        // The catalog and library sources need the user's id; the studio source works with the
        // client alone.
        return {std::make_shared<CatalogRepositoryImpl>(
                    std::make_shared<CatalogRemoteDataSource>(client, userId)),
                std::make_shared<LibraryRepositoryImpl>(
                    std::make_shared<LibraryRemoteDataSource>(client, userId)),
                std::make_shared<StudioRepositoryImpl>(
                    std::make_shared<StudioRemoteDataSource>(client))};
    }

private slots:
    // Runs before each test function and again before each data row. A new server starts with no
    // scripts and an empty request log, which the checks for "nothing was sent" rely on.
    void init() {
        server = std::make_unique<TestHttpServer>();
        user = QStringLiteral("u1");
    }

    // Each row scripts one path with a body and a status, then names the call and its expected
    // outcome. The values after newRow must follow the order of the columns declared here.
    void errorShapes_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<Outcome>("call");
        QTest::addColumn<QString>("expected");

        const Outcome liked = [](Repositories &r) {
            return outcomeOf(r.catalog->fetchLikedTracks());
        };
        QTest::newRow("liked: 401 is empty")
            << "/api/v1/likes/tracks" << QByteArray("{}") << 401 << liked << "empty";
        // A 403 is split by its text: "Forbidden" counts as a denial and gives an empty list,
        // while "no" in the next row stays a failure.
        QTest::newRow("liked: 403 naming forbidden is empty")
            << "/api/v1/likes/tracks" << QByteArray("Forbidden") << 403 << liked << "empty";
        QTest::newRow("liked: plain 403 is a failure")
            << "/api/v1/likes/tracks" << QByteArray("no") << 403 << liked << "NetworkFailure";
        QTest::newRow("liked: 500 is a network failure")
            << "/api/v1/likes/tracks" << QByteArray("{}") << 500 << liked << "NetworkFailure";
        // The answer arrives with status 200 but cannot be read, so the error is not blamed on the
        // network.
        QTest::newRow("liked: numeric title is unknown")
            << "/api/v1/likes/tracks" << QByteArray(R"([{"track_id":1,"title":5}])") << 200
            << Outcome([](Repositories &r) { return outcomeOf(r.catalog->fetchLikedTracks()); })
            << "UnknownFailure"; // the track list below carries the numeric title
        const Outcome genres = [](Repositories &r) {
            return outcomeOf(r.catalog->fetchGenres(10));
        };
        QTest::newRow("genres: 500 is empty")
            << "/api/v1/genres/" << QByteArray("{}") << 500 << genres << "empty";
        // An object where a list is expected is tolerated for genres, unlike the unreadable
        // records of liked tracks and followed artists, which surface as UnknownFailure.
        QTest::newRow("genres: wrong shape is empty")
            << "/api/v1/genres/" << QByteArray("{}") << 200 << genres << "empty";
        // Records with nothing but an id still count, so both are kept.
        QTest::newRow("genres: list") << "/api/v1/genres/" << QByteArray(R"([{"id":1},{"id":2}])")
                                      << 200 << genres << "items:2";
        const Outcome followed = [](Repositories &r) {
            return outcomeOf(r.catalog->fetchFollowedArtists());
        };
        // Unlike liked tracks, where a 401 reads as an empty list, the followed artists report it.
        QTest::newRow("followed: 401 surfaces")
            << "/api/v1/follows/artists" << QByteArray("{}") << 401 << followed << "NetworkFailure";
        // One incomplete record fails the whole list; it is not skipped.
        QTest::newRow("followed: missing date is unknown")
            << "/api/v1/follows/artists" << QByteArray(R"([{"artist_id":1}])") << 200 << followed
            << "UnknownFailure";
        const Outcome madeForYou = [](Repositories &r) {
            return outcomeOf(r.catalog->fetchMadeForYou(10));
        };
        // The body "x" is not JSON, so the outcome has to come from the status and not from
        // parsing.
        QTest::newRow("made for you: 401 is empty")
            << "/api/v1/tracks/popular" << QByteArray("x") << 401 << madeForYou << "empty";
        QTest::newRow("made for you: 500 surfaces")
            << "/api/v1/tracks/popular" << QByteArray("x") << 500 << madeForYou << "NetworkFailure";
        const Outcome playlist = [](Repositories &r) {
            return failureOf(r.catalog->fetchPlaylist("nope"));
        };
        QTest::newRow("missing playlist")
            << "/api/v1/playlists/nope" << QByteArray("x") << 404 << playlist << "NetworkFailure";
        const Outcome myTracks = [](Repositories &r) {
            return outcomeOf(r.studio->fetchMyTracks());
        };
        // My tracks hide even a server error, while my bands, below, hide the 401 but let the 500
        // surface.
        QTest::newRow("my tracks: 500 is empty")
            << "/api/v1/tracks/my" << QByteArray("x") << 500 << myTracks << "empty";
        const Outcome myBands = [](Repositories &r) {
            return outcomeOf(r.studio->fetchMyBands());
        };
        QTest::newRow("my bands: 401 is empty")
            << "/api/v1/bands/my" << QByteArray("x") << 401 << myBands << "empty";
        QTest::newRow("my bands: 500 surfaces")
            << "/api/v1/bands/my" << QByteArray("x") << 500 << myBands << "NetworkFailure";
        const Outcome like = [](Repositories &r) {
            return voidFailureOf(r.library->likeTrack("t"));
        };
        QTest::newRow("like: 500 surfaces")
            << "/api/v1/likes/tracks" << QByteArray("x") << 500 << like << "NetworkFailure";
        const Outcome upload = [](Repositories &r) {
            return failureOf(r.studio->uploadFile(anUpload()));
        };
        QTest::newRow("upload: 500 is a network failure")
            << "/api/v1/storage/upload" << QByteArray("x") << 500 << upload << "NetworkFailure";
        // Refused before any request, and named as what it is, not as a network failure.
        QTest::newRow("remove track \"..\" from a playlist: invalid id")
            << "/api/v1/playlists/5/" << QByteArray("{}") << 200 << Outcome([](Repositories &r) {
                   return voidFailureOf(r.library->removeTrackFromPlaylist("5", ".."));
               })
            << "InvalidIdFailure";
        // A ".." segment in a URL climbs to the parent path, so an id like this could reach
        // another resource. The server would answer 200 here, so only a refusal made before
        // sending gives InvalidIdFailure.
        QTest::newRow("album \"..\": invalid id")
            << "/api/v1/" << QByteArray("{}") << 200
            << Outcome([](Repositories &r) { return failureOf(r.catalog->fetchAlbum("..")); })
            << "InvalidIdFailure";
    }
    void errorShapes() {
        QFETCH(QString, path);
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(Outcome, call);
        QFETCH(QString, expected);
        // The handler refers to this function's locals, so it may run only while the function
        // does; the call below is awaited before it returns. The path must match exactly: other
        // paths get "[]", which outcomeOf also reports as "empty".
        server->setFallback([&](const RecordedRequest &r) {
            if (r.path == path)
                return ScriptedResponse::text(answer, "application/json", status);
            // Liked tracks take a second request: the likes give the ids and this list gives the
            // tracks. The number 5 as a title is what makes the numeric title row fail.
            if (r.path == "/api/v1/tracks/")
                return ScriptedResponse::json(R"([{"id":1,"title":5}])");
            return ScriptedResponse::json("[]");
        });
        auto repo = makeRepository();
        QCOMPARE(call(repo), expected);
        // The kind alone does not show when the id was refused; the empty log shows that no
        // request left.
        if (expected == u"InvalidIdFailure")
            QVERIFY(server->requests().isEmpty());
    }

    // Uploads share the transport: a dropped connection is a network failure like any other.
    void uploadConnectionDropIsNetworkFailure() {
        // There is no HTTP status at all in this case, so the failure has to be recognised without
        // one.
        ScriptedResponse drop;
        drop.dropConnection = true;
        server->on("POST", "/api/v1/storage/upload", drop);
        auto repo = makeRepository();
        QCOMPARE(failureOf(repo.studio->uploadFile(anUpload())), QStringLiteral("NetworkFailure"));
    }

    // A cancelled upload is the user's choice: it surfaces as itself, never as a failure of the
    // network or the service.
    void aCancelledUploadIsNotAFailure() {
        // The server is ready to accept the upload, so if the cancellation were ignored the await
        // would succeed and reach QFAIL.
        server->on("POST", "/api/v1/storage/upload", ScriptedResponse::json(R"({"path":"a"})"));
        auto repo = makeRepository();
        UploadFileInput upload = anUpload();
        upload.control.cancel = std::make_shared<CancelToken>();
        // Cancelled before uploadFile is called, so the token is already set when the upload
        // starts and the request log must stay empty.
        upload.control.cancel->cancel();
        try {
            test::await(repo.studio->uploadFile(upload));
            QFAIL("the upload was sent");
        } catch (const CancelledFailure &f) {
            QCOMPARE(errorText(f), QString("Upload cancelled"));
        }
        QVERIFY(server->requests().isEmpty());
    }

    // A request the service refuses is named as a refusal with the service's reason; the
    // session, a missing resource, a passing condition and server errors stay network failures.
    void refusalsAreNamed_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected"); // kind, ": ", text

        // A detail is shown to the user only for some statuses: 400 and 409 below carry it
        // through, while the loop at the end sends the same body and expects it to be left out.
        const QByteArray detail = R"({"detail":"Name already taken"})";
        const QString network = QStringLiteral("NetworkFailure: Network failure");
        QTest::newRow("400 with detail") << 400 << detail << "RefusedFailure: Name already taken";
        QTest::newRow("409 with detail") << 409 << detail << "RefusedFailure: Name already taken";
        QTest::newRow("413 text") << 413 << QByteArray("too large")
                                  << "RefusedFailure: Upload too large (HTTP 413)";
        // For 413 the fixed text wins even over a usable detail: "Max 50 MB" does not appear.
        QTest::newRow("413 with detail") << 413 << QByteArray(R"({"detail":"Max 50 MB"})")
                                         << "RefusedFailure: Upload too large (HTTP 413)";
        QTest::newRow("415 text") << 415 << QByteArray("unsupported")
                                  << "RefusedFailure: Request refused (HTTP 415)";
        // Only a detail that is a string is used. A list, like a blank string or an empty body,
        // falls back to the general text with the status.
        QTest::newRow("422 detail list")
            << 422 << QByteArray(R"({"detail":[{"msg":"field required"}]})")
            << "RefusedFailure: Request refused (HTTP 422)";
        QTest::newRow("422 blank detail") << 422 << QByteArray(R"({"detail":"  "})")
                                          << "RefusedFailure: Request refused (HTTP 422)";
        // 400 letters are cut to the first 300 and an ellipsis is added, so the text shown is 301
        // characters long.
        QTest::newRow("422 long detail clipped")
            << 422 << QByteArray(R"({"detail":")" + QByteArray(400, 'w') + R"("})")
            << "RefusedFailure: " + QString(300, u'w') + QChar(0x2026);
        QTest::newRow("418") << 418 << QByteArray() << "RefusedFailure: Request refused (HTTP 418)";
        // These bodies hold a readable detail, yet the text must stay the general one. addRow
        // formats the status into the row name, which keeps the names distinct.
        for (int status : {401, 403, 404, 408, 429, 500, 502, 503})
            QTest::addRow("%d stays a network failure", status) << status << detail << network;
    }
    void refusalsAreNamed() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        // Answers every path alike, so the upload and the profile call below meet the same
        // refusal.
        server->setFallback([&](const RecordedRequest &) {
            return ScriptedResponse::text(body, "application/json", status);
        });
        auto repo = makeRepository();
        // Takes a plain callable so that tasks with different result types fit; their values are
        // dropped. "ok" and "other" match no row, so a success or an unmapped exception fails the
        // test.
        const auto describe = [](std::function<void()> call) {
            try {
                call();
            } catch (const Failure &f) {
                return f.kind() + QStringLiteral(": ") + errorText(f);
            } catch (...) {
                return QStringLiteral("other");
            }
            return QStringLiteral("ok");
        };
        // An upload and a plain JSON call are named alike.
        QCOMPARE(describe([&] { test::await(repo.studio->uploadFile(anUpload())); }), expected);
        QCOMPARE(describe([&] {
                     ArtistProfileInput in;
                     in.name = "Ada";
                     test::await(repo.studio->createArtistProfile(in));
                 }),
                 expected);
    }

    void signedOutCreatePlaylistIsNetworkFailure() {
        // Without a user id the call must fail on its own, before any request; the check of the
        // log below tells this from a refusal by the server.
        user.reset();
        auto repo = makeRepository();
        QCOMPARE(failureOf(repo.library->createPlaylist("x", std::nullopt, true)),
                 QStringLiteral("NetworkFailure"));
        QCOMPARE(server->requests().size(), 0);
    }

    // Covers the empty string, spaces and a tab, spread over the five kinds of search.
    void blankSearchSendsNothing_data() {
        QTest::addColumn<Outcome>("call");
        QTest::newRow("tracks") << Outcome(
            [](Repositories &r) { return outcomeOf(r.catalog->searchTracks("   ", 25)); });
        QTest::newRow("artists") << Outcome(
            [](Repositories &r) { return outcomeOf(r.catalog->searchArtists("", 25)); });
        QTest::newRow("bands") << Outcome(
            [](Repositories &r) { return outcomeOf(r.catalog->searchBands("\t", 25)); });
        QTest::newRow("albums") << Outcome(
            [](Repositories &r) { return outcomeOf(r.catalog->searchAlbums(" ", 25)); });
        QTest::newRow("playlists") << Outcome(
            [](Repositories &r) { return outcomeOf(r.catalog->searchPlaylists("  ", 25)); });
    }
    void blankSearchSendsNothing() {
        QFETCH(Outcome, call);
        auto repo = makeRepository();
        QCOMPARE(call(repo), QStringLiteral("empty"));
        // An empty result could also come from a server with nothing to offer, so the test checks
        // that it was not asked.
        QCOMPARE(server->requests().size(), 0);
    }

    void searchTrimsTheQuery() {
        // The server sends all three playlists and the repository does the matching. Trimmed to
        // "jazz", the query is found in "jazz nights" and " jazz" but not in "jaz z", hence two
        // items. Untrimmed, "  jazz " would be found in none.
        server->on(
            "GET", "/api/v1/playlists/",
            ScriptedResponse::json(
                R"([{"id":1,"title":"jazz nights"},{"id":2,"title":" jazz"},{"id":3,"title":"jaz z"}])"));
        auto repo = makeRepository();
        QCOMPARE(outcomeOf(repo.catalog->searchPlaylists("  jazz ", 25)),
                 QStringLiteral("items:2"));
    }

    void searchDenialIsEmpty() {
        // The body is not valid JSON, so the denial must be recognised before anything is parsed.
        server->on("GET", "/api/v1/tracks/", ScriptedResponse::json("Unauthorized", 401));
        auto repo = makeRepository();
        QCOMPARE(outcomeOf(repo.catalog->searchTracks("x", 25)), QStringLiteral("empty"));
    }

    void releasedOnly() {
        // Computed from the current time so that the release stays in the future whenever the test
        // runs.
        const QString tomorrow = QDateTime::currentDateTimeUtc().addDays(1).toString(Qt::ISODate);
        server->on(
            "GET", "/api/v1/tracks/popular",
            ScriptedResponse::json(
                QStringLiteral(
                    R"([{"id":"soon","releaseDate":"%1"},{"id":"now"},{"id":"past","release_date":"2020-01-01"}])")
                    .arg(tomorrow)
                    .toUtf8()));
        // The likes carry no dates. Whether "soon" is out is known only from the track list
        // scripted next, so the filter has to work on the joined tracks.
        server->on("GET", "/api/v1/likes/tracks",
                   ScriptedResponse::json(R"([{"track_id":"soon"},{"track_id":"now"}])"));
        server->on("GET", "/api/v1/tracks/",
                   ScriptedResponse::json(
                       QStringLiteral(R"([{"id":"soon","releaseDate":"%1"},{"id":"now"}])")
                           .arg(tomorrow)
                           .toUtf8()));
        auto repo = makeRepository();
        const QList<Track> trending = orvane::test::await(repo.catalog->fetchTrendingTracks(10));
        QStringList ids;
        for (const auto &t : trending)
            ids << t.id;
        // "soon" is dropped, a track without a date counts as released, and the rest keep the
        // server's order.
        QCOMPARE(ids, QStringList({"now", "past"}));
        const auto liked = orvane::test::await(repo.catalog->fetchLikedTracks());
        // QCOMPARE leaves the function on a mismatch, so first() below is not reached with an
        // empty list.
        QCOMPARE(liked.size(), 1);
        QCOMPARE(liked.first().track.id, QStringLiteral("now"));
    }

    void mapError() {
        // Calls the mapping directly, without a server. The empty string is returned only if
        // rethrowAsFailure came back without throwing, and it matches none of the kinds expected
        // below.
        auto kindOf = [](std::exception_ptr e) {
            try {
                repository::rethrowAsFailure(e);
            } catch (const Failure &f) {
                return f.kind();
            }
            return QString();
        };
        QCOMPARE(kindOf(std::make_exception_ptr(AppException("Network error"))),
                 QStringLiteral("NetworkFailure"));
        QCOMPARE(kindOf(std::make_exception_ptr(std::runtime_error("x"))),
                 QStringLiteral("UnknownFailure"));
        // An error that is already a Failure keeps its kind, so passing through the mapping again
        // does not turn it into UnknownFailure.
        QCOMPARE(kindOf(std::make_exception_ptr(NetworkFailure())),
                 QStringLiteral("NetworkFailure"));
    }

    // A denial is a refused session, or a refusal whose text says so; never a "401" that only
    // happens to be in a message.
    void permissionDenied_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("denied");
        // For a 401 the status is enough; the message has no further text.
        QTest::newRow("401") << 401 << "HTTP 401: " << true;
        QTest::newRow("403 forbidden") << 403 << "HTTP 403: Forbidden" << true;
        QTest::newRow("403 unauthorized body") << 403 << "HTTP 403: Unauthorized" << true;
        QTest::newRow("403 other") << 403 << "HTTP 403: plan required" << false;
        // The text contains "401" but the status is 500, so matching on the number in the message
        // would give the wrong answer.
        QTest::newRow("500 naming 401") << 500 << "HTTP 500: track 401 missing" << false;
        QTest::newRow("no answer") << 0 << "Network error" << false;
    }
    void permissionDenied() {
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(bool, denied);
        std::optional<AppExceptionCause> cause;
        // Status 0 in the table means that no answer came: the exception then carries no cause,
        // and the message alone must not count as a denial. Otherwise only the status is filled
        // in, so the verdict on a 403 rests on the message.
        if (status != 0)
            cause = HttpResponseCause{status, {}, {}};
        QCOMPARE(
            repository::isPermissionDenied(std::make_exception_ptr(AppException(message, cause))),
            denied);
    }
};

// Gives the tests a QCoreApplication without a display; the asynchronous calls need its event loop
// support. The .moc file must be included below because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(TestCatalogRepository)
#include "tst_catalog_repository.moc"
