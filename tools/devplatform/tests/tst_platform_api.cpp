// The stand-in platform's API, media and site, exercised over real HTTP on 127.0.0.1.
#include "platform_process.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {

QByteArray body(const QJsonObject &o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// An identifier in any JSON form, by its text.
QString idOf(const QJsonValue &v) {
    // Answers carry ids as numbers or as text, so 3 and "3" both become "3". A missing value
    // becomes "0", which matches none of the ids expected below.
    return v.isString() ? v.toString() : QString::number(v.toInteger());
}

// Decodes the middle one of the three dot-separated parts of a JWT. The signature is not checked
// here; a token with another number of parts gives an empty array.
QByteArray claimsOf(const QByteArray &token) {
    const QList<QByteArray> parts = token.split('.');
    return parts.size() == 3 ? QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding)
                             : QByteArray();
}

} // namespace

// Qt Test runs the slots in the order of declaration, between initTestCase() and
// cleanupTestCase(), and they share one running platform and its data. What one test stores is
// there for the next, so tests that count a user's items either sign in with an address of their
// own or rely on nothing else having been stored under token_. Keep this in mind when adding or
// moving a test.
class TestPlatformApi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void seededCatalogueHasEveryKind();
    void authIssuesSignedTokensAndRotatesRefresh();
    void passwordsAreNotStoredInClear();
    void refusesBadInputWithJsonErrors_data();
    void refusesBadInputWithJsonErrors();
    void mediaServesRangesAndImageVariants();
    void uploadChecksImagesAndNeverUsesClientNames();
    void libraryRoundTrip();
    void creatorSubmissionsGoThroughModeration();
    void billingCheckoutIsCompletedByThePayPage();
    void siteServesManifestLegalAndEscapedPages();

private:
    // Declared before http_, which copies its base URL; a restarted platform keeps its port, so
    // that URL would stay valid.
    std::unique_ptr<PlatformProcess> platform_;
    std::unique_ptr<HttpClient> http_;
    // The account most tests act as. Its likes, follows, playlists and history are counted exactly
    // in libraryRoundTrip().
    QByteArray token_;
    QByteArray otherToken_;
    // The private playlist owned by the second account, used to check what token_ may not read or
    // change.
    QString otherPlaylist_;
};

void TestPlatformApi::initTestCase() {
    // With a delay of 0 a submission is decided by the next read of the owner's list, so no test
    // has to sleep; the default in Settings is 5 seconds. No data directory is given, so each run
    // begins with an empty temporary one.
    platform_ = std::make_unique<PlatformProcess>(
        QStringList{QStringLiteral("--moderation-delay"), QStringLiteral("0")});
    // The child's output serves as the failure message. A failure in initTestCase() makes Qt Test
    // skip the test functions, so none of them runs without a platform.
    QVERIFY2(platform_->start(), platform_->output().constData());
    http_ = std::make_unique<HttpClient>(platform_->baseUrl());
    token_ = http_->signIn(QStringLiteral("listener@example.org"));
    otherToken_ = http_->signIn(QStringLiteral("other@example.org"));
    // signIn() reports a failure only through an empty token, so it is caught here and not later
    // as a row of puzzling 401 answers.
    QVERIFY(!token_.isEmpty() && !otherToken_.isEmpty());
    const HttpAnswer made =
        http_->post(QStringLiteral("/api/v1/playlists/"),
                    body({{"title", "Private mix"}, {"is_public", false}}), otherToken_);
    // Creation answers 201; the id must exist before the table rows that contain {other} are run.
    QCOMPARE(made.status, 201);
    otherPlaylist_ = idOf(made.json().object().value(QStringLiteral("id")));
}

void TestPlatformApi::cleanupTestCase() {
    // Destroying the process object stops the child and removes its temporary data directory.
    platform_.reset();
}

void TestPlatformApi::seededCatalogueHasEveryKind() {
    // Exact counts, as the seeded data is the same on every run. The 200 tracks equal the default
    // of Settings::catalogueSize, and the test passes no option that changes it.
    const QList<QPair<QString, int>> lists{{QStringLiteral("/api/v1/genres/"), 8},
                                           {QStringLiteral("/api/v1/artists/"), 20},
                                           {QStringLiteral("/api/v1/bands/"), 5},
                                           {QStringLiteral("/api/v1/albums/"), 30},
                                           {QStringLiteral("/api/v1/tracks/"), 200}};
    for (const auto &[path, count] : lists) {
        const HttpAnswer a = http_->get(path);
        QCOMPARE(a.status, 200);
        QVERIFY2(a.json().isArray(), qPrintable(path));
        QCOMPARE(a.json().array().size(), count);
    }
    // Key spellings are mixed on purpose: both forms occur across the track list.
    const QByteArray tracks = http_->get(QStringLiteral("/api/v1/tracks/")).body;
    // The punctuation in the search strings matters: "artist":{ finds only a nested object, and
    // "play_count":" only a count sent as text. They match because the JSON is compact, without a
    // space after the colon.
    for (const char *key :
         {"\"audioUrl\"", "\"audio_url\"", "\"artist\":{", "\"artist_name\"", "\"artist_details\"",
          "\"album\":{", "\"album_id\"", "\"play_count\":\""})
        QVERIFY2(tracks.contains(key), key);

    const QJsonArray upcoming =
        http_->get(QStringLiteral("/api/v1/tracks/upcoming")).json().array();
    // This check comes first because the loop below would pass on an empty array without testing
    // anything.
    QVERIFY(upcoming.size() >= 3);
    // ISO dates begin with year, month and day at fixed widths, so comparing them as text orders
    // them by time: "2031-05-01" sorts after any moment in 2030.
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    for (const QJsonValue &t : upcoming) {
        const QJsonObject o = t.toObject();
        // A track has its date under one of two spellings, and a missing key reads as an empty
        // string, so joining both gives the one that is present. The moderation status and audio
        // address are read the same way further down.
        const QString date = o.value(QStringLiteral("releaseDate")).toString() +
                             o.value(QStringLiteral("release_date")).toString();
        QVERIFY2(date > now, qPrintable(date));
    }
    const QJsonArray fresh =
        http_->get(QStringLiteral("/api/v1/tracks/new?limit=5")).json().array();
    QCOMPARE(fresh.size(), 5);
    const QJsonArray popular =
        http_->get(QStringLiteral("/api/v1/tracks/popular?limit=3&genre_id=2")).json().array();
    // An upper bound only: the genre filter may leave fewer than three tracks, whereas the
    // unfiltered list above must fill its limit of five.
    QVERIFY(popular.size() <= 3);
    for (const QJsonValue &t : popular) {
        const QJsonObject o = t.toObject();
        // The filter is checked on each track, under whichever spelling of the key it uses. idOf()
        // evens out numbers and text, so both compare with "2".
        QCOMPARE(idOf(o.contains(QStringLiteral("genre_id")) ? o.value(QStringLiteral("genre_id"))
                                                             : o.value(QStringLiteral("genreId"))),
                 QStringLiteral("2"));
    }
    const QJsonArray members = http_->get(QStringLiteral("/api/v1/bands/1/members")).json().array();
    QVERIFY(members.size() >= 2);
    const QJsonArray playlists = http_->get(QStringLiteral("/api/v1/playlists/")).json().array();
    QVERIFY(playlists.size() >= 5);
    // Another user's private playlist is not listed, nor readable.
    for (const QJsonValue &p : playlists)
        QVERIFY(idOf(p.toObject().value(QStringLiteral("id"))) != otherPlaylist_);
    // Reading answers 404, as if the playlist did not exist, even with a valid token. Adding a
    // track to the same playlist answers 403, see the "playlist of another user" row.
    QCOMPARE(http_->get(QStringLiteral("/api/v1/playlists/") + otherPlaylist_, token_).status, 404);
    const QJsonObject detail = http_->get(QStringLiteral("/api/v1/playlists/1")).json().object();
    // The single-playlist answer carries its tracks inside it, so no second request is needed to
    // show it.
    QVERIFY(detail.value(QStringLiteral("tracks")).toArray().size() >= 5);
}

void TestPlatformApi::authIssuesSignedTokensAndRotatesRefresh() {
    const QByteArray credentials = body({{"email", "auth@example.org"}, {"password", "pw-123456"}});
    // The address is used by this test alone; 201 needs an account that does not exist yet, and
    // the repeat must then answer 409.
    QCOMPARE(http_->post(QStringLiteral("/api/v1/auth/signup"), credentials).status, 201);
    QCOMPARE(http_->post(QStringLiteral("/api/v1/auth/signup"), credentials).status, 409);
    // The account exists by now, so the 401 can come only from the password.
    QCOMPARE(http_
                 ->post(QStringLiteral("/api/v1/auth/signin"),
                        body({{"email", "auth@example.org"}, {"password", "wrong-pass"}}))
                 .status,
             401);
    const HttpAnswer in = http_->post(QStringLiteral("/api/v1/auth/signin"), credentials);
    QCOMPARE(in.status, 200);
    const QJsonObject pair = in.json().object();
    const QByteArray access = pair.value(QStringLiteral("access_token")).toString().toUtf8();
    const QString refresh = pair.value(QStringLiteral("refresh_token")).toString();
    QVERIFY(!refresh.isEmpty());
    // The claims are read straight from the token, since the client side has no key to verify it
    // with.
    const QJsonObject claims = QJsonDocument::fromJson(claimsOf(access)).object();
    QVERIFY(!claims.value(QStringLiteral("sub")).toString().isEmpty());
    // Both sides are whole seconds since the epoch, and the platform runs on the same machine, so
    // no clock difference has to be allowed for.
    QVERIFY(claims.value(QStringLiteral("exp")).toInteger() > QDateTime::currentSecsSinceEpoch());
    // Shows that this route accepts the token as issued; without it the 401 below could have some
    // other cause.
    QCOMPARE(http_->get(QStringLiteral("/api/v1/likes/tracks"), access).status, 200);

    // A token whose claims were changed no longer verifies.
    QList<QByteArray> parts = access.split('.');
    // Only the subject changes, while the header and signature parts stay as issued. The token is
    // still well formed, so the refusal has to come from the signature no longer matching the
    // claims.
    QJsonObject forged = claims;
    forged[QStringLiteral("sub")] = QStringLiteral("1");
    // JWT parts are base64url without padding. Encoded in another way, the token could be refused
    // for its form, and the signature check would go untested.
    parts[1] = QJsonDocument(forged)
                   .toJson(QJsonDocument::Compact)
                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    QCOMPARE(http_->get(QStringLiteral("/api/v1/likes/tracks"), parts.join('.')).status, 401);
    QCOMPARE(http_->get(QStringLiteral("/api/v1/likes/tracks")).status, 401);

    // The very same body is sent twice: the first use renews, and the second must fail although
    // the token's text has not changed.
    const QByteArray refreshBody = body({{"refresh_token", refresh}});
    const HttpAnswer renewed = http_->post(QStringLiteral("/api/v1/auth/refresh"), refreshBody);
    QCOMPARE(renewed.status, 200);
    QVERIFY(renewed.json().object().value(QStringLiteral("access_token")).isString());
    // Refresh tokens are single use.
    QCOMPARE(http_->post(QStringLiteral("/api/v1/auth/refresh"), refreshBody).status, 401);
}

void TestPlatformApi::passwordsAreNotStoredInClear() {
    // An unusual password, so that finding it in the files could not be chance.
    http_->signIn(QStringLiteral("clear@example.org"), QStringLiteral("Very-Distinct-Pass-77"));
    QByteArray stored;
    // Reads the files at the top of the data directory whatever their names, so the check does not
    // depend on which one holds the accounts. entryList() does not go into subdirectories.
    for (const QString &name : QDir(platform_->dataDir()).entryList(QDir::Files)) {
        QFile f(platform_->dataDir() + u'/' + name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        stored += f.readAll();
    }
    // Finding the address proves that the account has reached these files. Without that, the
    // missing password in the next check would prove nothing.
    QVERIFY(stored.contains("clear@example.org"));
    QVERIFY(!stored.contains("Very-Distinct-Pass-77"));
    // The prefix names the scheme, so it shows that a PBKDF2 hash was stored, and not merely that
    // the password was left out.
    QVERIFY(stored.contains("pbkdf2-sha256$"));
}

// Each row is one request and the status it must get. The column names and types have to match the
// QFETCH lines of the test function, or the fetch fails at run time. contentType has no effect in
// rows with an empty payload, since send() sets that header only along with a body.
void TestPlatformApi::refusesBadInputWithJsonErrors_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");

    // Text that is not JSON answers 400; the rows after it are valid JSON of the wrong shape, type
    // or value and answer 422.
    QTest::newRow("malformed JSON")
        << QByteArray("POST") << "/api/v1/auth/signin" << QByteArray("{\"email\": ") << false << 400
        << QByteArray("application/json");
    QTest::newRow("JSON array body")
        << QByteArray("POST") << "/api/v1/auth/signin" << QByteArray("[1,2]") << false << 422
        << QByteArray("application/json");
    QTest::newRow("e-mail of wrong type") << QByteArray("POST") << "/api/v1/auth/signup"
                                          << QByteArray(R"({"email":5,"password":"x1234567"})")
                                          << false << 422 << QByteArray("application/json");
    // Unlike the row before, the type is right and only the form of the address is wrong, so this
    // reaches the next check.
    QTest::newRow("bad e-mail") << QByteArray("POST") << "/api/v1/auth/signup"
                                << QByteArray(R"({"email":"nope","password":"x1234567"})") << false
                                << 422 << QByteArray("application/json");
    // The body is one a signed-in user could send, so the missing token alone decides the answer.
    QTest::newRow("like without token")
        << QByteArray("POST") << "/api/v1/likes/tracks" << QByteArray(R"({"track_id":5})") << false
        << 401 << QByteArray("application/json");
    // A proper whole number that belongs to no track answers 404; the two rows after it send
    // values that are no identifier at all and answer 422.
    QTest::newRow("like unknown track")
        << QByteArray("POST") << "/api/v1/likes/tracks" << QByteArray(R"({"track_id":987654})")
        << true << 404 << QByteArray("application/json");
    QTest::newRow("like with boolean id")
        << QByteArray("POST") << "/api/v1/likes/tracks" << QByteArray(R"({"track_id":true})")
        << true << 422 << QByteArray("application/json");
    // Cutting 5.5 down to 5 would like an existing track, so a fraction has to be refused and not
    // rounded.
    QTest::newRow("like with real id")
        << QByteArray("POST") << "/api/v1/likes/tracks" << QByteArray(R"({"track_id":5.5})") << true
        << 422 << QByteArray("application/json");
    QTest::newRow("follow missing id")
        << QByteArray("POST") << "/api/v1/follows/artists" << QByteArray("{}") << true << 422
        << QByteArray("application/json");
    // A malformed id in the path answers 404, whereas a malformed id in a body answers 422.
    QTest::newRow("track id not a number")
        << QByteArray("GET") << "/api/v1/tracks/abc" << QByteArray() << false << 404
        << QByteArray("application/json");
    QTest::newRow("unknown album") << QByteArray("GET") << "/api/v1/albums/424242" << QByteArray()
                                   << false << 404 << QByteArray("application/json");
    QTest::newRow("bad limit") << QByteArray("GET") << "/api/v1/tracks/popular?limit=lots"
                               << QByteArray() << false << 422 << QByteArray("application/json");
    QTest::newRow("unknown route") << QByteArray("GET") << "/api/v1/nothing-here" << QByteArray()
                                   << false << 404 << QByteArray("application/json");
    // The path exists but not for this method, hence 405; an unknown path, as in the row before,
    // answers 404.
    QTest::newRow("wrong method") << QByteArray("DELETE") << "/api/v1/genres/" << QByteArray()
                                  << false << 405 << QByteArray("application/json");
    // The slashes are percent-encoded, so the last part of the URL is one segment that turns into
    // a path leading upwards only when it is decoded.
    QTest::newRow("media path trick")
        << QByteArray("GET") << "/music-files/songs/..%2F..%2Fplatform.db" << QByteArray() << false
        << 404 << QByteArray("application/json");
    // The name has the form of a real track file, as track_7.wav has, but no such track exists.
    QTest::newRow("media unknown file")
        << QByteArray("GET") << "/music-files/songs/track_999999.wav" << QByteArray() << false
        << 404 << QByteArray("application/json");
    // "signing.key" is the default name of the key file in the data directory, so this checks that
    // the media route does not hand out files from there.
    QTest::newRow("media signing key")
        << QByteArray("GET") << "/music-files/signing.key" << QByteArray() << false << 404
        << QByteArray("application/json");
    // {other} stands for an id that exists only once the platform is running; the test function
    // puts it in.
    QTest::newRow("playlist of another user")
        << QByteArray("POST") << "/api/v1/playlists/{other}/tracks"
        << QByteArray(R"({"track_id":5})") << true << 403 << QByteArray("application/json");
    // The owner follows from the token, and a user_id in the body that names someone else is
    // refused, not ignored.
    QTest::newRow("playlist for another user") << QByteArray("POST") << "/api/v1/playlists/"
                                               << QByteArray(R"({"title":"x","user_id":"999"})")
                                               << true << 403 << QByteArray("application/json");
    QTest::newRow("checkout unknown plan")
        << QByteArray("POST") << "/api/v1/billing/subscriptions/checkout"
        << QByteArray(R"({"plan_code":"gold"})") << true << 404 << QByteArray("application/json");
    // The free plan exists, so this is 422 and not the 404 of an unknown plan: there is nothing to
    // pay for.
    QTest::newRow("checkout free plan")
        << QByteArray("POST") << "/api/v1/billing/subscriptions/checkout"
        << QByteArray(R"({"plan_code":"free"})") << true << 422 << QByteArray("application/json");
    // Artist 1 comes with the seeded catalogue and does not belong to the signed-in account.
    QTest::newRow("album for another's artist")
        << QByteArray("POST") << "/api/v1/albums/" << QByteArray(R"({"title":"x","artist_id":1})")
        << true << 403 << QByteArray("application/json");
    // The route takes form data only, so a valid JSON body is refused for its type, with 415.
    QTest::newRow("upload not multipart")
        << QByteArray("POST") << "/api/v1/storage/upload" << QByteArray(R"({"file":"x"})") << true
        << 415 << QByteArray("application/json");
    // The boundary here must be the one in the payloads, where each delimiter is two dashes
    // followed by it.
    const QByteArray multipart = "multipart/form-data; boundary=xyz";
    // The body stops inside the file's data, with no closing --xyz-- line, so it cannot be parsed
    // and answers 400.
    QTest::newRow("truncated multipart")
        << QByteArray("POST") << "/api/v1/storage/upload?folder=albums"
        << QByteArray("--xyz\r\nContent-Disposition: form-data; name=\"file\"; "
                      "filename=\"a.png\"\r\n\r\nabc")
        << true << 400 << multipart;
    // A closing delimiter alone is a complete form with no parts. It parses, so what is missing is
    // the file: 422.
    QTest::newRow("multipart without file")
        << QByteArray("POST") << "/api/v1/storage/upload?folder=albums" << QByteArray("--xyz--\r\n")
        << true << 422 << multipart;
    // The same bytes as in the row before, but the header names no boundary, so the form cannot be
    // split: 400.
    QTest::newRow("multipart without boundary")
        << QByteArray("POST") << "/api/v1/tracks/submit" << QByteArray("--xyz--\r\n") << true << 400
        << QByteArray("multipart/form-data");
    // The form has no audio file either, so the expected 403 also requires ownership to be checked
    // before the missing file is reported.
    QTest::newRow("submit for another's artist")
        << QByteArray("POST") << "/api/v1/tracks/submit"
        << QByteArray("--xyz\r\nContent-Disposition: form-data; name=\"title\"\r\n\r\nT\r\n"
                      "--xyz\r\nContent-Disposition: form-data; name=\"artist_id\"\r\n\r\n1\r\n"
                      "--xyz--\r\n")
        << true << 403 << multipart;
}

void TestPlatformApi::refusesBadInputWithJsonErrors() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, payload);
    QFETCH(bool, signedIn);
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    // Rows without the placeholder are left unchanged by this.
    path.replace(QStringLiteral("{other}"), otherPlaylist_);
    // Counted again for each row, so a track wrongly created by a refused request shows up in the
    // row that caused it.
    const int before = http_->get(QStringLiteral("/api/v1/tracks/")).json().array().size();
    const HttpAnswer a =
        http_->send(method, path, payload, signedIn ? token_ : QByteArray(), contentType);
    // Compared before the body, so a wrong status is reported as such and not as a missing text.
    QCOMPARE(a.status, status);
    // Refusals share one form, a JSON object whose "detail" is text. An HTML or empty answer
    // parses to an empty object and fails here, with the raw body as the message.
    QVERIFY2(a.json().object().value(QStringLiteral("detail")).isString(), a.body.constData());
    // Still serving, and nothing changed.
    QCOMPARE(http_->get(QStringLiteral("/api/v1/tracks/")).json().array().size(), before);
}

void TestPlatformApi::mediaServesRangesAndImageVariants() {
    const HttpAnswer whole = http_->get(QStringLiteral("/music-files/songs/track_7.wav"));
    QCOMPARE(whole.status, 200);
    QCOMPARE(whole.header("Accept-Ranges"), QByteArray("bytes"));
    // A WAV file has "RIFF" in bytes 0 to 3, the size in 4 to 7 and "WAVE" in 8 to 11.
    QVERIFY(whole.body.startsWith("RIFF") && whole.body.mid(8, 4) == "WAVE");
    // Takes off the 44-byte header and divides by 44100 bytes a second, that is 22050 samples of 2
    // bytes. Whole division drops a started second: 1323000 data bytes give 30.
    const qint64 seconds = (whole.body.size() - 44) / (22050 * 2);
    QVERIFY2(seconds >= 30 && seconds <= 90, qPrintable(QString::number(seconds)));
    // The same piece every time: it is made from the track id.
    QCOMPARE(http_->get(QStringLiteral("/music-files/track_7.wav")).body, whole.body);

    // Both ends of a byte range are included, so 1000-1999 is 1000 bytes, the same as mid(1000,
    // 1000).
    const HttpAnswer part = http_->send("GET", QStringLiteral("/music-files/songs/track_7.wav"), {},
                                        {}, {}, {{"Range", "bytes=1000-1999"}});
    QCOMPARE(part.status, 206);
    QCOMPARE(part.body, whole.body.mid(1000, 1000));
    // The number after the slash is the length of the whole file, not of the part sent; a player
    // needs it to seek.
    QCOMPARE(part.header("Content-Range"),
             "bytes 1000-1999/" + QByteArray::number(whole.body.size()));
    // The start lies far past the end, as 90 seconds take only about 4 MB, so there is nothing to
    // send and the answer is 416.
    const HttpAnswer beyond = http_->send("GET", QStringLiteral("/music-files/songs/track_7.wav"),
                                          {}, {}, {}, {{"Range", "bytes=999999999-"}});
    QCOMPARE(beyond.status, 416);

    const HttpAnswer png = http_->get(QStringLiteral("/music-files/albums/album_3.png"));
    QCOMPARE(png.header("Content-Type"), QByteArray("image/png"));
    // The header alone would not show a broken picture, so the body is decoded as well.
    QVERIFY(!QImage::fromData(png.body, "png").isNull());
    const QList<QPair<QString, int>> variants{
        {QStringLiteral("sm"), 160}, {QStringLiteral("md"), 320}, {QStringLiteral("lg"), 640}};
    // The suffix selects the width, so album_3_sm.webp is 160 pixels wide. Decoding needs Qt's
    // WebP image plugin; without it the image is null, its width is 0 and the check fails.
    for (const auto &[size, width] : variants) {
        const HttpAnswer v =
            http_->get(QStringLiteral("/music-files/albums/album_3_%1.webp").arg(size));
        QCOMPARE(v.header("Content-Type"), QByteArray("image/webp"));
        QCOMPARE(QImage::fromData(v.body, "webp").width(), width);
    }
}

void TestPlatformApi::uploadChecksImagesAndNeverUsesClientNames() {
    // Uploads as the shared account. The folder and minimum sizes go in the query, and the
    // client's file name only in the form part, so each call below can vary one of them.
    auto upload = [&](const QString &query, const QByteArray &data, const QByteArray &name) {
        return http_->multipart(QStringLiteral("/api/v1/storage/upload?") + query,
                                {{"file", name, data}}, token_);
    };
    // Both sides are above the minimum of 500, so the odd file name is the only unusual thing
    // about this request.
    const HttpAnswer ok = upload(QStringLiteral("folder=artists&min_width=500&min_height=500"),
                                 makePng(600, 520), "../../../etc/evil.png");
    QCOMPARE(ok.status, 201);
    const QString path = ok.json().object().value(QStringLiteral("path")).toString();
    // The stored path is chosen by the platform: it lies in the requested folder, and nothing of
    // the client's file name is left in it.
    QVERIFY2(path.startsWith(QStringLiteral("artists/u")) && !path.contains(QStringLiteral("evil")),
             qPrintable(path));
    QCOMPARE(http_->get(QStringLiteral("/music-files/") + path).status, 200);
    // Drops the extension, since the variants replace it: a file stored as N.png is also served as
    // N_sm.webp. The upload itself must have made the variant available, with no further request.
    const QString stem = path.left(path.lastIndexOf(u'.'));
    QCOMPARE(http_->get(QStringLiteral("/music-files/") + stem + QStringLiteral("_sm.webp")).status,
             200);

    // Big enough for a picture but below the asked minimum, which is a matter of its content,
    // hence 422.
    QCOMPARE(upload(QStringLiteral("folder=artists&min_width=500&min_height=500"),
                    makePng(400, 400), "small.png")
                 .status,
             422);
    // The name ends in .png but the bytes are no image, so the type must be judged from the data:
    // 415.
    QCOMPARE(
        upload(QStringLiteral("folder=artists"), QByteArray("not an image at all"), "a.png").status,
        415);
    // The image is fine, and only the folder is not one that may be chosen.
    QCOMPARE(upload(QStringLiteral("folder=../secrets"), makePng(10, 10), "a.png").status, 422);
    QByteArray huge = makePng(16, 16);
    // Zeros appended to a real PNG keep its start valid, so only the size can be the reason for
    // the 413. 11 MiB is just above the 10 MiB default of Settings::imageUploadCap.
    huge.append(QByteArray(11 * 1024 * 1024, '\0'));
    QCOMPARE(upload(QStringLiteral("folder=albums"), huge, "big.png").status, 413);
    // A valid image in a valid folder, so the empty token is all that can cause the 401.
    QCOMPARE(http_
                 ->multipart(QStringLiteral("/api/v1/storage/upload?folder=albums"),
                             {{"file", "x.png", makePng(10, 10)}}, {})
                 .status,
             401);
}

void TestPlatformApi::libraryRoundTrip() {
    const QByteArray t = token_;
    QCOMPARE(
        http_->post(QStringLiteral("/api/v1/likes/tracks"), body({{"track_id", 12}}), t).status,
        201);
    // The same kind of id sent as text. Unlike true or 5.5 in the table of refusals, "14" is
    // accepted.
    QCOMPARE(
        http_->post(QStringLiteral("/api/v1/likes/tracks"), body({{"track_id", "14"}}), t).status,
        201);
    QJsonArray liked = http_->get(QStringLiteral("/api/v1/likes/tracks"), t)
                           .json()
                           .object()
                           .value(QStringLiteral("items"))
                           .toArray();
    // Exactly the two likes above. This holds because the like requests made with token_ in the
    // table of refusals are all turned down; an accepted one would break the count here.
    QCOMPARE(liked.size(), 2);
    // Track 12 was liked by number and is removed by path, so both forms have to lead to the same
    // like.
    QCOMPARE(http_->send("DELETE", QStringLiteral("/api/v1/likes/tracks/12"), {}, t).status, 200);
    liked = http_->get(QStringLiteral("/api/v1/likes/tracks"), t)
                .json()
                .object()
                .value(QStringLiteral("items"))
                .toArray();
    QCOMPARE(liked.size(), 1);

    QCOMPARE(
        http_->post(QStringLiteral("/api/v1/follows/artists"), body({{"artist_id", 3}}), t).status,
        201);
    // Lists come in different wrappings: likes under "items", follows under "data", and saved
    // playlists and history as bare arrays.
    const QJsonArray follows = http_->get(QStringLiteral("/api/v1/follows/artists"), t)
                                   .json()
                                   .object()
                                   .value(QStringLiteral("data"))
                                   .toArray();
    QCOMPARE(follows.size(), 1);
    const QJsonObject follow = follows[0].toObject();
    // The follow entry carries the artist as a nested object, so the id is one level down.
    QCOMPARE(idOf(follow.value(QStringLiteral("artist")).toObject().value(QStringLiteral("id"))),
             QStringLiteral("3"));
    QVERIFY(follow.contains(QStringLiteral("created_at")) ||
            follow.contains(QStringLiteral("createdAt")));

    // QJsonValue() is a JSON null, so this also checks that a null description is accepted like a
    // missing one.
    const HttpAnswer created = http_->post(
        QStringLiteral("/api/v1/playlists/"),
        body({{"title", "Road trip"}, {"description", QJsonValue()}, {"is_public", true}}), t);
    QCOMPARE(created.status, 201);
    const QString playlist = idOf(created.json().object().value(QStringLiteral("id")));
    // All three tracks are sent with position 0, yet the checks below expect them in the order
    // they were added.
    for (int track : {20, 21, 22})
        QCOMPARE(http_
                     ->post(QStringLiteral("/api/v1/playlists/%1/tracks").arg(playlist),
                            body({{"playlist_id", playlist}, {"track_id", track}, {"position", 0}}),
                            t)
                     .status,
                 201);
    // Takes out the middle track, so the result shows both that the right one went and that the
    // order of the others held: 20, 22.
    QCOMPARE(
        http_->send("DELETE", QStringLiteral("/api/v1/playlists/%1/tracks/21").arg(playlist), {}, t)
            .status,
        200);
    const QJsonArray tracks = http_->get(QStringLiteral("/api/v1/playlists/") + playlist, t)
                                  .json()
                                  .object()
                                  .value(QStringLiteral("tracks"))
                                  .toArray();
    QCOMPARE(tracks.size(), 2);
    QCOMPARE(idOf(tracks[0].toObject().value(QStringLiteral("id"))), QStringLiteral("20"));
    QCOMPARE(idOf(tracks[1].toObject().value(QStringLiteral("id"))), QStringLiteral("22"));

    QCOMPARE(http_->post(QStringLiteral("/api/v1/likes/playlists"), body({{"playlist_id", 2}}), t)
                 .status,
             201);
    const QJsonArray saved =
        http_->get(QStringLiteral("/api/v1/likes/playlists"), t).json().array();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(idOf(saved[0]
                      .toObject()
                      .value(QStringLiteral("playlist"))
                      .toObject()
                      .value(QStringLiteral("id"))),
             QStringLiteral("2"));

    // Played in the order 30, 31, 32; the history must come back with the newest first, so its
    // first entry is 32.
    for (int track : {30, 31, 32})
        QCOMPARE(
            http_->post(QStringLiteral("/api/v1/recently-played/"), body({{"track_id", track}}), t)
                .status,
            201);
    const QJsonArray history =
        http_->get(QStringLiteral("/api/v1/recently-played/"), t).json().array();
    QCOMPARE(history.size(), 3);
    QCOMPARE(idOf(history[0].toObject().value(QStringLiteral("track_id"))), QStringLiteral("32"));

    // The count may be a number or text, under either spelling. idOf() turns both into text, which
    // is then read as a number, so the addition below works on integers.
    auto plays = [&] {
        const QJsonObject o = http_->get(QStringLiteral("/api/v1/tracks/30")).json().object();
        const QJsonValue v = o.contains(QStringLiteral("playCount"))
                                 ? o.value(QStringLiteral("playCount"))
                                 : o.value(QStringLiteral("play_count"));
        return idOf(v).toLongLong();
    };
    // Read only after the history entries for track 30 were posted, so whether those count as
    // plays makes no difference to the comparison.
    const qint64 before = plays();
    // Sent without a token, so plays of visitors who are not signed in count too.
    QCOMPARE(http_->post(QStringLiteral("/api/v1/tracks/30/play?duration=30"), {}).status, 200);
    QCOMPARE(plays(), before + 1);
}

void TestPlatformApi::creatorSubmissionsGoThroughModeration() {
    // An account used by this test alone, so the "my" lists below hold just what is made here and
    // can be counted.
    const QByteArray t = http_->signIn(QStringLiteral("creator@example.org"));
    // Exactly 500 by 500, so the minimum itself is accepted. The photo goes up first because the
    // artist can refer only to a picture already uploaded.
    const QString photo =
        http_
            ->multipart(QStringLiteral(
                            "/api/v1/storage/upload?folder=artists&min_width=500&min_height=500"),
                        {{"file", "me.png", makePng(500, 500)}}, t)
            .json()
            .object()
            .value(QStringLiteral("path"))
            .toString();
    // Only the file name after the last slash is sent as image_url, without the folder.
    const QString photoName = photo.mid(photo.lastIndexOf(u'/') + 1);
    // The request claims to be approved already. The answer must still say pending, as only
    // moderation may set the status.
    const HttpAnswer artist = http_->post(QStringLiteral("/api/v1/artists/"),
                                          body({{"name", "Kite Lumen"},
                                                {"is_ai", true},
                                                {"is_group", false},
                                                {"moderation_status", "APPROVED"},
                                                {"genre_id", "2"},
                                                {"image_url", photoName}}),
                                          t);
    QCOMPARE(artist.status, 201);
    const QJsonObject a = artist.json().object();
    QCOMPARE(a.value(QStringLiteral("moderation_status")).toString() +
                 a.value(QStringLiteral("moderationStatus")).toString(),
             QStringLiteral("PENDING"));
    const QString artistId = idOf(a.value(QStringLiteral("id")));
    // The name contains "Reject", which makes moderation refuse this artist, while the first one
    // is approved.
    QCOMPARE(
        http_->post(QStringLiteral("/api/v1/artists/"), body({{"name", "Reject Me Please"}}), t)
            .status,
        201);
    // An image reference must be one of the caller's uploads.
    QCOMPARE(http_
                 ->post(QStringLiteral("/api/v1/artists/"),
                        body({{"name", "Sneaky"}, {"image_url", "../../signing.key"}}), t)
                 .status,
             422);

    // Moderation: approved on the next read, names containing "reject" refused with a note.
    const QJsonArray mine = http_->get(QStringLiteral("/api/v1/artists/my"), t).json().array();
    // Two and not three: the artist with the bad image reference was refused and must have left
    // nothing behind.
    QCOMPARE(mine.size(), 2);
    for (const QJsonValue &v : mine) {
        const QJsonObject o = v.toObject();
        const QString status = o.value(QStringLiteral("moderation_status")).toString() +
                               o.value(QStringLiteral("moderationStatus")).toString();
        const bool refused =
            o.value(QStringLiteral("name")).toString().contains(QStringLiteral("Reject"));
        // This very read has moderated both artists, so each must have its final status, with no
        // trace of pending.
        QCOMPARE(status, refused ? QStringLiteral("REJECTED") : QStringLiteral("APPROVED"));
        // Approved artists get a note as well, not only refused ones.
        QVERIFY(!o.value(QStringLiteral("moderation_notes")).toString().isEmpty());
    }

    // Parts with an empty file name are text fields, the others are files. The title asks for a
    // refusal, which the resubmission below needs as its starting point.
    const HttpAnswer single = http_->multipart(QStringLiteral("/api/v1/tracks/submit"),
                                               {{"title", {}, "Reject this tune"},
                                                {"duration", {}, "31"},
                                                {"artist_id", {}, artistId.toUtf8()},
                                                {"is_explicit", {}, "false"},
                                                {"release_date", {}, "2020-01-01"},
                                                {"cover_file", "c.png", makePng(300, 300)},
                                                {"audio_file", "song.wav", makeWav(31)}},
                                               t);
    QCOMPARE(single.status, 201);
    const QString trackId = idOf(single.json().object().value(QStringLiteral("id")));
    // Begins with "RIFF" but is no wave file, so looking at the first four bytes would not be
    // enough: 415.
    QCOMPARE(http_
                 ->multipart(QStringLiteral("/api/v1/tracks/submit"),
                             {{"title", {}, "Bad audio"},
                              {"artist_id", {}, artistId.toUtf8()},
                              {"audio_file", "song.wav", "RIFF....not a wave"}},
                             t)
                 .status,
             415);
    // The first entry is the track submitted above, because the one with bad audio was never
    // stored. Reading the list also runs moderation.
    QJsonObject track =
        http_->get(QStringLiteral("/api/v1/tracks/my"), t).json().array()[0].toObject();
    QCOMPARE(track.value(QStringLiteral("moderation_status")).toString() +
                 track.value(QStringLiteral("moderationStatus")).toString(),
             QStringLiteral("REJECTED"));
    // Sends new texts and no files. The cover and audio of the first submission have to be kept,
    // and the audio is fetched below to prove it.
    QCOMPARE(
        http_
            ->multipart(
                QStringLiteral("/api/v1/tracks/%1/resubmit").arg(trackId),
                {{"title", {}, "A gentle tune"}, {"is_explicit", {}, "false"}, {"lyrics", {}, ""}},
                t)
            .status,
        200);
    // A second read moderates the track again; the new title no longer asks for a refusal, so it
    // is approved.
    track = http_->get(QStringLiteral("/api/v1/tracks/my"), t).json().array()[0].toObject();
    QCOMPARE(track.value(QStringLiteral("title")).toString(), QStringLiteral("A gentle tune"));
    QCOMPARE(track.value(QStringLiteral("moderation_status")).toString() +
                 track.value(QStringLiteral("moderationStatus")).toString(),
             QStringLiteral("APPROVED"));
    // Only rejected tracks can be resubmitted; the uploaded audio is served.
    QCOMPARE(http_
                 ->multipart(QStringLiteral("/api/v1/tracks/%1/resubmit").arg(trackId),
                             {{"title", {}, "Again"}}, t)
                 .status,
             409);
    const QString audio = track.value(QStringLiteral("audioUrl")).toString() +
                          track.value(QStringLiteral("audio_url")).toString();
    QVERIFY(audio.contains(QStringLiteral(".wav")));
    // Keeps what follows the last slash, so the address may be absolute or relative, and asks the
    // media route for that name.
    const QString audioName = audio.mid(audio.lastIndexOf(u'/') + 1);
    // Compares lengths only: 31 seconds at 16000 bytes plus the 44-byte header make 496044 bytes.
    QCOMPARE(http_->get(QStringLiteral("/music-files/songs/") + audioName).body.size(),
             makeWav(31).size());

    // Albums answer their id as text; tracks follow in one multipart call.
    const HttpAnswer album = http_->post(
        QStringLiteral("/api/v1/albums/"),
        body({{"title", "First Light"}, {"artist_id", artistId}, {"release_date", "2031-05-01"}}),
        t);
    QCOMPARE(album.status, 201);
    // toString() on a number would give an empty text, so the type is checked before the id is
    // used in the paths below.
    QVERIFY(album.json().object().value(QStringLiteral("id")).isString());
    const QString albumId = album.json().object().value(QStringLiteral("id")).toString();
    // Describes two tracks; the audio files sent along have to match it in number.
    const QByteArray meta =
        R"([{"title":"One","track_number":1,"duration_seconds":2,"is_explicit":false,"music_author":null,"lyrics_author":null},
                               {"title":"Two","track_number":2,"duration_seconds":3,"is_explicit":true,"music_author":"A","lyrics_author":null}])";
    // Two descriptions but one audio file, so the whole call is refused. No single track may be
    // kept from it, which the count of three below confirms.
    QCOMPARE(http_
                 ->multipart(QStringLiteral("/api/v1/albums/%1/tracks").arg(albumId),
                             {{"tracks_meta", {}, meta}, {"audio_files", "1.wav", makeWav(2)}}, t)
                 .status,
             422);
    // The field audio_files is repeated, once for each entry of the description and in the same
    // order: the 2-second file for "One", the 3-second file for "Two".
    const HttpAnswer albumTracks =
        http_->multipart(QStringLiteral("/api/v1/albums/%1/tracks").arg(albumId),
                         {{"tracks_meta", {}, meta},
                          {"cover_file", "c.png", makePng(64, 64)},
                          {"audio_files", "1.wav", makeWav(2)},
                          {"audio_files", "2.wav", makeWav(3)}},
                         t);
    QCOMPARE(albumTracks.status, 201);
    QCOMPARE(albumTracks.json().object().value(QStringLiteral("tracks")).toArray().size(), 2);
    // The resubmitted single and the two album tracks. Anything left over from the refused
    // submissions would make it more.
    QCOMPARE(http_->get(QStringLiteral("/api/v1/tracks/my"), t).json().array().size(), 3);

    // Bands and members.
    const HttpAnswer band =
        http_->post(QStringLiteral("/api/v1/bands/"),
                    body({{"name", "Kite Collective"}, {"active_from", 2024}}), t);
    QCOMPARE(band.status, 201);
    // The band's id may come as a number or as text, unlike the album's, so it goes through
    // idOf().
    const QString bandId = idOf(band.json().object().value(QStringLiteral("id")));
    QCOMPARE(http_
                 ->post(QStringLiteral("/api/v1/bands/%1/members").arg(bandId),
                        body({{"artist_id", artistId}, {"role", "Vocals"}}), t)
                 .status,
             201);
    // The same artist again, this time without a role: membership depends on band and artist
    // alone, so it is a conflict.
    QCOMPARE(http_
                 ->post(QStringLiteral("/api/v1/bands/%1/members").arg(bandId),
                        body({{"artist_id", artistId}}), t)
                 .status,
             409);
    // Read without a token, as the member list is public; the refused repeat has added no second
    // entry.
    QCOMPARE(
        http_->get(QStringLiteral("/api/v1/bands/%1/members").arg(bandId)).json().array().size(),
        1);
    QCOMPARE(http_->get(QStringLiteral("/api/v1/bands/my"), t).json().array().size(), 1);

    // A pending edit of an approved artist is applied when approved.
    const HttpAnswer edit =
        http_->multipart(QStringLiteral("/api/v1/pending-edits/"),
                         {{"entity_type", {}, "ARTIST"},
                          {"entity_id", {}, artistId.toUtf8()},
                          {"changes_json", {}, R"({"name":"Kite Lumen II","bio":"New bio"})"}},
                         t);
    QCOMPARE(edit.status, 201);
    // The entity id was sent as form text and must come back as text, not as a number.
    QVERIFY(edit.json().object().value(QStringLiteral("entity_id")).isString());
    // Reading one's own edits is what decides them, so this request has to come before the artist
    // is read again.
    const QJsonArray edits =
        http_->get(QStringLiteral("/api/v1/pending-edits/my"), t).json().array();
    QCOMPARE(edits[0].toObject().value(QStringLiteral("status")).toString(),
             QStringLiteral("APPROVED"));
    // The public artist page of the API shows the new name, so approval has really changed the
    // artist and not just marked the edit.
    QCOMPARE(http_->get(QStringLiteral("/api/v1/artists/") + artistId)
                 .json()
                 .object()
                 .value(QStringLiteral("name"))
                 .toString(),
             QStringLiteral("Kite Lumen II"));
    // Artist 1 belongs to the seeded catalogue, so its edit is refused although the set of changes
    // is empty.
    QCOMPARE(
        http_
            ->multipart(
                QStringLiteral("/api/v1/pending-edits/"),
                {{"entity_type", {}, "ARTIST"}, {"entity_id", {}, "1"}, {"changes_json", {}, "{}"}},
                t)
            .status,
        403);
}

void TestPlatformApi::billingCheckoutIsCompletedByThePayPage() {
    // A fresh account, so that it starts on the free plan and its payments can be counted from
    // zero.
    const QByteArray t = http_->signIn(QStringLiteral("payer@example.org"));
    const QJsonArray plans = http_->get(QStringLiteral("/api/v1/billing/plans"), t).json().array();
    QVERIFY(plans.size() >= 2);
    QCOMPARE(plans[0].toObject().value(QStringLiteral("code")).toString(), QStringLiteral("free"));
    QJsonObject me = http_->get(QStringLiteral("/api/v1/billing/me"), t).json().object();
    QCOMPARE(me.value(QStringLiteral("plan_code")).toString(), QStringLiteral("free"));
    // Without a paid plan the key is left out altogether, not sent as null.
    QVERIFY(!me.contains(QStringLiteral("subscription")));
    // Downloads come with the paid plans only.
    QCOMPARE(me.value(QStringLiteral("can_download")), QJsonValue(false));
    // Comparing with a QJsonValue made from a bool checks the type too: "true" as text or 1 would
    // fail.
    for (const QJsonValue &plan : plans)
        QCOMPARE(plan.toObject().value(QStringLiteral("has_downloads")),
                 QJsonValue(plan.toObject().value(QStringLiteral("code")).toString() !=
                            QStringLiteral("free")));

    // A checkout only opens a payment and returns the address of its page. The plan changes once
    // the form on that page is posted, which the steps below follow one by one.
    const QJsonObject checkout =
        http_
            ->post(QStringLiteral("/api/v1/billing/subscriptions/checkout"),
                   body({{"plan_code", "pro"}}), t)
            .json()
            .object();
    const QString payUrl = checkout.value(QStringLiteral("pay_url")).toString();
    QVERIFY(payUrl.startsWith(platform_->baseUrl() + QStringLiteral("/checkout/")));
    const QString page =
        QString::fromUtf8(http_->get(payUrl.mid(platform_->baseUrl().size())).body);
    QVERIFY(page.contains(QStringLiteral("<form method=\"post\"")));
    // Opening the page must not settle anything, so the payment is still pending after the request
    // above.
    QJsonObject payments =
        http_->get(QStringLiteral("/api/v1/billing/payments?offset=0&limit=20"), t).json().object();
    QCOMPARE(payments.value(QStringLiteral("items"))
                 .toArray()[0]
                 .toObject()
                 .value(QStringLiteral("status"))
                 .toString(),
             QStringLiteral("pending"));

    // Posted without a token, as a browser's form would be; the address itself says which payment
    // is meant. The body must not be empty, or send() would leave out the content type.
    QCOMPARE(http_
                 ->send("POST", payUrl.mid(platform_->baseUrl().size()) + QStringLiteral("/pay"),
                        "x=1", {}, "application/x-www-form-urlencoded")
                 .status,
             200);
    // Fetched anew, because the earlier object is a copy from before the payment.
    me = http_->get(QStringLiteral("/api/v1/billing/me"), t).json().object();
    QCOMPARE(me.value(QStringLiteral("plan_code")).toString(), QStringLiteral("pro"));
    QCOMPARE(me.value(QStringLiteral("can_download")), QJsonValue(true));
    const QJsonObject sub = me.value(QStringLiteral("subscription")).toObject();
    QCOMPARE(sub.value(QStringLiteral("status")).toString(), QStringLiteral("active"));
    QVERIFY(sub.value(QStringLiteral("auto_renew")).toBool());

    const QJsonObject credits = http_
                                    ->post(QStringLiteral("/api/v1/billing/credits/checkout"),
                                           body({{"pack_code", "credits_500"}}), t)
                                    .json()
                                    .object();
    // The same cut as for the plan: only the path after the base URL is kept.
    const QString creditsPath =
        credits.value(QStringLiteral("pay_url")).toString().mid(platform_->baseUrl().size());
    QCOMPARE(http_
                 ->send("POST", creditsPath + QStringLiteral("/pay"), "x=1", {},
                        "application/x-www-form-urlencoded")
                 .status,
             200);
    // Paying twice grants nothing more.
    http_->send("POST", creditsPath + QStringLiteral("/pay"), "x=1", {},
                "application/x-www-form-urlencoded");
    me = http_->get(QStringLiteral("/api/v1/billing/me"), t).json().object();
    // The balance after one plan, one credit pack and a repeated payment of that pack is 1050. A
    // grant for the repeat would make it larger.
    QCOMPARE(me.value(QStringLiteral("credits_balance")).toInt(), 500 + 550);
    payments =
        http_->get(QStringLiteral("/api/v1/billing/payments?offset=0&limit=20"), t).json().object();
    // One payment for the plan and one for the pack: paying a second time must not add a record.
    QCOMPARE(payments.value(QStringLiteral("total")).toInt(), 2);

    QCOMPARE(http_->post(QStringLiteral("/api/v1/billing/subscriptions/cancel"), {}, t).status,
             200);
    me = http_->get(QStringLiteral("/api/v1/billing/me"), t).json().object();
    // Cancelling keeps the subscription in the answer with a new status and does not remove it, so
    // the key that was missing at the start is still there.
    QCOMPARE(me.value(QStringLiteral("subscription"))
                 .toObject()
                 .value(QStringLiteral("status"))
                 .toString(),
             QStringLiteral("canceled"));
    // Nothing active is left to cancel, so the repeat is a conflict and not a second success.
    QCOMPARE(http_->post(QStringLiteral("/api/v1/billing/subscriptions/cancel"), {}, t).status,
             409);
}

void TestPlatformApi::siteServesManifestLegalAndEscapedPages() {
    // Fetched without signing in. No manifest option was passed, so this is the built-in one.
    const QJsonObject manifest =
        http_->get(QStringLiteral("/download/version.json")).json().object();
    QVERIFY(manifest.value(QStringLiteral("version")).isString());
    QVERIFY(manifest.value(QStringLiteral("url")).isString());
    // Legal texts and one page of each kind of catalogue entry, all open without a token.
    for (const char *page : {"/legal/terms", "/legal/privacy", "/legal/distribution", "/track/5",
                             "/album/3", "/artist/2", "/band/1"}) {
        const HttpAnswer a = http_->get(QString::fromLatin1(page));
        QCOMPARE(a.status, 200);
        QVERIFY(a.header("Content-Type").startsWith("text/html"));
    }
    QCOMPARE(http_->get(QStringLiteral("/track/999999")).status, 404);
    // A name made of markup has to go the whole way: stored through the API, approved, then shown
    // on a page.
    const QByteArray t = http_->signIn(QStringLiteral("escaper@example.org"));
    const QString id = idOf(http_
                                ->post(QStringLiteral("/api/v1/artists/"),
                                       body({{"name", "<script>alert(1)</script>"}}), t)
                                .json()
                                .object()
                                .value(QStringLiteral("id")));
    // The name does not contain "reject", so this read approves the artist; its answer is not
    // needed.
    http_->get(QStringLiteral("/api/v1/artists/my"), t); // moderation runs
    const QByteArray page = http_->get(QStringLiteral("/artist/") + id).body;
    // Checked first because it proves that the name is on the page. A page without the name would
    // pass the next check for the wrong reason.
    QVERIFY(page.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
    // This looks at the whole page, so it also fails if the page's own template uses a plain
    // script tag.
    QVERIFY(!page.contains("<script>"));
}

// Supplies main() with an application object, which the event loop and network access in
// HttpClient need. The moc file is included below because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(TestPlatformApi)
#include "tst_platform_api.moc"
