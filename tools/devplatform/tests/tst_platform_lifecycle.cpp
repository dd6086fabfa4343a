// Start-up options, persistence across restarts, determinism and fault injection.
#include "platform_process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray body(const QJsonObject &o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Splits a token at its dots and decodes the middle part, without checking the signature;
// settingsFileAndSigningKeyFileAreUsed does that itself. A token that lacks exactly three parts
// gives an empty object, so exp minus iat becomes 0 and the callers' comparisons with 1 or 1234
// fail.
QJsonObject claimsOf(const QByteArray &token) {
    const QList<QByteArray> parts = token.split('.');
    if (parts.size() != 3)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding))
        .object();
}

// The catalogue without the port, which differs between runs.
QByteArray catalogue(PlatformProcess &p, const QString &path) {
    HttpClient http(p.baseUrl());
    QByteArray b = http.get(path).body;
    // Bodies may carry absolute links to their own process. Swapping the base URL for a fixed word
    // lets answers from two processes be compared byte for byte.
    return b.replace(p.baseUrl().toUtf8(), "BASE");
}

// One answer read straight off the socket, as a client without any limit would take it in.
struct RawAnswer {
    QByteArray head;     // status line and headers
    QByteArray body;     // as sent (chunk framing included)
    bool closed = false; // the server ended the answer
    QByteArray header(const QByteArray &name) const {
        // Splitting at the line feed leaves a carriage return on each line, which trimmed()
        // removes. The status line has no colon and is passed over. A missing header and an empty
        // one both come back empty.
        for (const QByteArray &line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }
    // In "HTTP/1.1 200 OK" the three digits start at index 9. An empty head, as after a failed
    // connection, gives 0.
    int status() const { return head.mid(9, 3).toInt(); }
};

// Reads the head, then the body until `maxBody` bytes came, the server closed or time ran out.
RawAnswer rawGet(const QString &baseUrl, const QString &path, qint64 maxBody,
                 int timeoutMs = 30000) {
    // The outcome is told by the fields: an empty head means no complete answer head came, and
    // closed stays false when the byte limit or the timeout ended the reading.
    RawAnswer a;
    const QUrl url(baseUrl);
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port()));
    if (!socket.waitForConnected(5000))
        return a;
    // Offers deflate so that the server may compress. The plain socket never decodes it, so the
    // body keeps its size on the wire, which hostileAnswers measures.
    socket.write("GET " + path.toUtf8() + " HTTP/1.1\r\nHost: " + url.authority().toUtf8() +
                 "\r\nAccept-Encoding: deflate\r\n\r\n");
    QByteArray buffer;
    QElapsedTimer timer;
    timer.start();
    // The limit is checked between waits of up to one second each, so the call can overrun
    // timeoutMs by about that much.
    while (timer.elapsed() < timeoutMs) {
        if (a.head.isEmpty()) {
            // The blank line may arrive split over several reads, so the whole buffer is searched
            // each round until it is found. For "A: b\r\n\r\nxyz" the match is at 4: the head
            // keeps 6 bytes with its last line end, and the body starts at 8 with "xyz". From then
            // on new bytes go straight to a.body.
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end >= 0) {
                a.head = buffer.left(end + 2);
                a.body = buffer.mid(end + 4);
            }
        }
        // With maxBody 0 this returns as soon as the head is complete, which
        // hostileFaultsFollowTheSeed relies on. The body may be longer than maxBody, because a
        // read takes whatever has arrived.
        if (!a.head.isEmpty() && a.body.size() >= maxBody)
            return a;
        // A failed wait alone may just mean a quiet second, so the socket state decides whether
        // the server really closed. Bytes that came with the close are still in the socket and are
        // collected before returning.
        if (!socket.waitForReadyRead(1000) && socket.state() != QAbstractSocket::ConnectedState) {
            a.closed = true;
            (a.head.isEmpty() ? buffer : a.body) += socket.readAll();
            // Another round lets the code above split the buffer into head and body; closed is
            // already set, and the next failed wait returns.
            if (a.head.isEmpty() && buffer.contains("\r\n\r\n"))
                continue; // the head came with the close
            return a;
        }
        (a.head.isEmpty() ? buffer : a.body) += socket.readAll();
    }
    return a;
}

// The complete chunks at the start of a chunked body, without their framing.
QByteArray dechunk(const QByteArray &raw) {
    // Each chunk is a hexadecimal size line, the data and a line end. For
    // "5\r\nhello\r\n0\r\n\r\n" eol is 1 and the size 5, so the data starts at 3 and pos moves to
    // 1 + 2 + 5 + 2 = 10, where the size 0 ends the loop.
    QByteArray out;
    qsizetype pos = 0;
    while (true) {
        const qsizetype eol = raw.indexOf("\r\n", pos);
        if (eol < 0)
            break;
        bool ok = false;
        const qsizetype size = raw.mid(pos, eol - pos).toLongLong(&ok, 16);
        // rawGet can stop in the middle of a chunk, so a last chunk whose data is incomplete is
        // left out rather than read past the end. An unreadable size line also ends the loop.
        if (!ok || size == 0 || eol + 2 + size > raw.size())
            break;
        out += raw.mid(eol + 2, size);
        pos = eol + 2 + size + 2;
    }
    return out;
}

// qUncompress wants the expected length as four big-endian bytes in front of the zlib stream,
// which HTTP does not send. For 60000000 they are 03 93 87 00. Corrupt data gives an empty array,
// so callers should compare the resulting size. The size has to fit in 32 bits.
QByteArray inflated(const QByteArray &zlibStream, qint64 size) {
    char length[4];
    qToBigEndian(quint32(size), length);
    return qUncompress(QByteArray(length, 4) + zlibStream);
}

// Reads the resident memory of another process from /proc, so it works on Linux alone. The line
// looks like "VmRSS:   12345 kB": the 6-character label is cut off and the first word taken.
// Without such a file or line the result is -1.
qint64 residentKiB(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Tells hostileAnswers how an answer should end: not at all, after exactly the announced size, or
// after a small compressed body that inflates to the given size.
enum class Hostile { Endless, Sized, Deflated };

} // namespace

// Lets the enum be stored in a QVariant, which addColumn and QFETCH need. The macro has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Hostile)

class TestPlatformLifecycle : public QObject {
    Q_OBJECT

private slots:
    // Each test starts its own platform processes, so no server state passes from one test to the
    // next.
    void restartKeepsAccountsAndLikes();
    void sameSeedGivesSameCatalogue();
    void expiredAccessTokensAreRefused();
    void settingsFileAndSigningKeyFileAreUsed();
    void refusesAMissingSigningKeyFile();
    void submissionsStayPendingWhenModerationIsOff();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added.
    void faultInjection_data();
    void faultInjection();
    void hostileAnswers_data();
    void hostileAnswers();
    void endlessAnswerWaitsForItsReader();
    void hostileFaultsFollowTheSeed();
    void catalogueTextsCarryMarkup_data();
    void catalogueTextsCarryMarkup();
};

void TestPlatformLifecycle::restartKeepsAccountsAndLikes() {
    // Declared outside the inner block so that the directory outlives the first process and the
    // second one finds its data there.
    QTemporaryDir dir;
    QByteArray token;
    {
        // The block ends the first object's lifetime before the second process starts on the same
        // directory.
        PlatformProcess first({}, dir.path());
        QVERIFY2(first.start(), first.output().constData());
        HttpClient http(first.baseUrl());
        token = http.signIn(QStringLiteral("keeper@example.org"));
        QCOMPARE(http.post(QStringLiteral("/api/v1/likes/tracks"), body({{"track_id", 9}}), token)
                     .status,
                 201);
    }
    PlatformProcess second({}, dir.path());
    QVERIFY2(second.start(), second.output().constData());
    HttpClient http(second.baseUrl());
    // The signing key is kept in the data directory, so the old token still verifies.
    const HttpAnswer liked = http.get(QStringLiteral("/api/v1/likes/tracks"), token);
    QCOMPARE(liked.status, 200);
    const QJsonArray items = liked.json().object().value(QStringLiteral("items")).toArray();
    // Exactly one item shows both that the like was stored and that the restart did not duplicate
    // it.
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].toObject().value(QStringLiteral("track_id")).toInt(), 9);
    QVERIFY(!http.signIn(QStringLiteral("keeper@example.org")).isEmpty());
    // Seeded once only.
    QCOMPARE(http.get(QStringLiteral("/api/v1/tracks/")).json().array().size(), 200);
}

void TestPlatformLifecycle::sameSeedGivesSameCatalogue() {
    PlatformProcess a({QStringLiteral("--seed"), QStringLiteral("7")});
    PlatformProcess b({QStringLiteral("--seed"), QStringLiteral("7")});
    // This one differs in seed and in size; the size is checked at the end of the test, 1000
    // tracks against the 200 that a start without the option gives.
    PlatformProcess c({QStringLiteral("--seed"), QStringLiteral("8"),
                       QStringLiteral("--catalogue-size"), QStringLiteral("1000")});
    QVERIFY(a.start() && b.start() && c.start());
    for (const char *path :
         {"/api/v1/tracks/", "/api/v1/artists/", "/api/v1/albums/", "/api/v1/bands/"}) {
        const QString p = QString::fromLatin1(path);
        QCOMPARE(catalogue(a, p), catalogue(b, p));
        QVERIFY(catalogue(a, p) != catalogue(c, p));
    }
    HttpClient http(c.baseUrl());
    QCOMPARE(http.get(QStringLiteral("/api/v1/tracks/")).json().array().size(), 1000);
}

void TestPlatformLifecycle::expiredAccessTokensAreRefused() {
    PlatformProcess p({QStringLiteral("--token-lifetime"), QStringLiteral("1")});
    QVERIFY(p.start());
    HttpClient http(p.baseUrl());
    // Signs up and in by hand because the test needs the refresh token as well as the access
    // token, and signIn returns a single token.
    const QByteArray credentials =
        body({{"email", "short@example.org"}, {"password", "secret123"}});
    http.post(QStringLiteral("/api/v1/auth/signup"), credentials);
    const QJsonObject pair =
        http.post(QStringLiteral("/api/v1/auth/signin"), credentials).json().object();
    const QByteArray access = pair.value(QStringLiteral("access_token")).toString().toUtf8();
    const QJsonObject claims = claimsOf(access);
    QCOMPARE(claims.value(QStringLiteral("exp")).toInteger() -
                 claims.value(QStringLiteral("iat")).toInteger(),
             1);
    // The claims count whole seconds. A token with iat 100 has exp 101, and 2100 ms after it was
    // issued the clock shows at least 102, so it has expired even if the server still accepts the
    // second named in exp.
    QTest::qWait(2100);
    QCOMPARE(http.get(QStringLiteral("/api/v1/likes/tracks"), access).status, 401);
    // The refresh token has to outlive the one-second access token. The renewed access token lives
    // for one second too, so it must be used straight after this call.
    const HttpAnswer renewed =
        http.post(QStringLiteral("/api/v1/auth/refresh"),
                  body({{"refresh_token", pair.value(QStringLiteral("refresh_token"))}}));
    QCOMPARE(renewed.status, 200);
    const QByteArray fresh =
        renewed.json().object().value(QStringLiteral("access_token")).toString().toUtf8();
    QCOMPARE(http.get(QStringLiteral("/api/v1/likes/tracks"), fresh).status, 200);
}

void TestPlatformLifecycle::settingsFileAndSigningKeyFileAreUsed() {
    QTemporaryDir dir;
    // The test keeps the same bytes to compute the signature itself further down. They are written
    // without a line end, so file and variable match exactly.
    const QByteArray key = "a-test-signing-key-of-some-length";
    QFile keyFile(dir.filePath(QStringLiteral("my.key")));
    QVERIFY(keyFile.open(QIODevice::WriteOnly) && keyFile.write(key) == key.size());
    // Closing flushes the key to disk before the platform process starts and reads it.
    keyFile.close();
    QFile settings(dir.filePath(QStringLiteral("settings.json")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // No option names this file: the process is given the data directory alone and has to find
    // settings.json there.
    settings.write(R"({"token_lifetime_seconds": 1234,
                       "update_manifest": {"version": "9.9.9", "url": "http://127.0.0.1/x.exe", "notes": "Big"}})");
    settings.close();
    PlatformProcess p({QStringLiteral("--signing-key-file"), keyFile.fileName()}, dir.path());
    QVERIFY2(p.start(), p.output().constData());
    HttpClient http(p.baseUrl());
    const QByteArray token = http.signIn(QStringLiteral("keyed@example.org"));
    const QList<QByteArray> parts = token.split('.');
    QCOMPARE(parts.size(), 3);
    // The signature is HMAC-SHA256 over the first two parts exactly as sent, dot included, in
    // URL-safe base64 without padding. A match proves that the server signed with the bytes of the
    // key file.
    QCOMPARE(
        parts[2],
        QMessageAuthenticationCode::hash(parts[0] + '.' + parts[1], key, QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    const QJsonObject claims = claimsOf(token);
    QCOMPARE(claims.value(QStringLiteral("exp")).toInteger() -
                 claims.value(QStringLiteral("iat")).toInteger(),
             1234);
    const QJsonObject manifest = http.get(QStringLiteral("/download/version.json")).json().object();
    QCOMPARE(manifest.value(QStringLiteral("version")).toString(), QStringLiteral("9.9.9"));
    QCOMPARE(manifest.value(QStringLiteral("notes")).toString(), QStringLiteral("Big"));
    // No key was generated into the data directory.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("signing.key"))));
}

void TestPlatformLifecycle::refusesAMissingSigningKeyFile() {
    PlatformProcess p({QStringLiteral("--signing-key-file"), QStringLiteral("/nonexistent/key")});
    // A start that fails is the expected result here, and the output has to name the cause, so
    // that a failure for another reason does not pass.
    QVERIFY(!p.start());
    QVERIFY(p.output().contains("signing key"));
}

void TestPlatformLifecycle::submissionsStayPendingWhenModerationIsOff() {
    PlatformProcess p({QStringLiteral("--moderation-delay"), QStringLiteral("-1")});
    QVERIFY(p.start());
    HttpClient http(p.baseUrl());
    const QByteArray token = http.signIn(QStringLiteral("waiting@example.org"));
    QCOMPARE(http.post(QStringLiteral("/api/v1/artists/"), body({{"name", "Patient One"}}), token)
                 .status,
             201);
    const QJsonArray mine = http.get(QStringLiteral("/api/v1/artists/my"), token).json().array();
    QCOMPARE(mine.size(), 1);
    const QJsonObject artist = mine[0].toObject();
    // Accepts either spelling of the field, since a missing one reads as an empty string:
    // "PENDING" + "" matches. If both were present the text would be doubled and the comparison
    // would fail.
    QCOMPARE(artist.value(QStringLiteral("moderation_status")).toString() +
                 artist.value(QStringLiteral("moderationStatus")).toString(),
             QStringLiteral("PENDING"));
    // Pending records are the creator's own: the public list does not show them.
    QCOMPARE(http.get(QStringLiteral("/api/v1/artists/")).json().array().size(), 20);
}

void TestPlatformLifecycle::faultInjection_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("apiStatus"); // 0: the connection is dropped
    QTest::addColumn<int>("minMs");

    // A rate of 1 hits each API request, so these rows do not depend on the random draw.
    QTest::newRow("every answer a 503")
        << QStringList{QStringLiteral("--fault-error-rate"), QStringLiteral("1")} << 503 << 0;
    QTest::newRow("every connection dropped")
        << QStringList{QStringLiteral("--fault-drop-rate"), QStringLiteral("1")} << 0 << 0;
    QTest::newRow("added latency")
        << QStringList{QStringLiteral("--fault-latency"), QStringLiteral("300")} << 200 << 300;
}

void TestPlatformLifecycle::faultInjection() {
    QFETCH(QStringList, args);
    QFETCH(int, apiStatus);
    QFETCH(int, minMs);
    PlatformProcess p(args);
    QVERIFY(p.start());
    HttpClient http(p.baseUrl());
    QElapsedTimer timer;
    // Started after the process is up, so its start-up time cannot count towards the expected
    // latency.
    timer.start();
    const HttpAnswer a = http.get(QStringLiteral("/api/v1/genres/"));
    QCOMPARE(a.status, apiStatus);
    // Just a lower bound is checked: a slow machine cannot fail the test, while an answer without
    // the 300 ms delay would.
    QVERIFY(timer.elapsed() >= minMs);
    if (apiStatus == 503)
        QVERIFY(a.json().object().value(QStringLiteral("detail")).isString());
    // Faults touch the API only: media and the site keep answering.
    QCOMPARE(http.get(QStringLiteral("/legal/terms")).status, 200);
}

void TestPlatformLifecycle::hostileAnswers_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("settings"); // settings.json, when not empty
    QTest::addColumn<QString>("path");
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<qint64>("bytes"); // read while still open, exact size or inflated size
    // Name and value the answer must carry, as "Name: value"; empty means that no header is
    // compared.
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("start"); // of the body as the client sees it

    // Endless rows ask for 24 of these, 25165824 bytes, before the test accepts that the answer
    // goes on.
    const qint64 mib = 1 << 20;
    QTest::newRow("endless API list")
        << QStringList{QStringLiteral("--fault-endless-rate"), QStringLiteral("1")} << QByteArray()
        << QStringLiteral("/api/v1/genres/") << Hostile::Endless << 24 * mib
        << QByteArray("Transfer-Encoding: chunked") << QByteArray("[{");
    QTest::newRow("endless update manifest")
        << QStringList{QStringLiteral("--fault-endless-manifest")} << QByteArray()
        << QStringLiteral("/download/version.json") << Hostile::Endless << 24 * mib << QByteArray()
        << QByteArray("[{\"version\":");
    // This row and some below set the fault in settings.json instead of on the command line, so
    // both ways of configuring the platform are exercised.
    QTest::newRow("endless image")
        << QStringList() << QByteArray(R"({"fault_endless_images": true})")
        << QStringLiteral("/music-files/genres/genre_1.png") << Hostile::Endless << 24 * mib
        << QByteArray() << QByteArray("\x89PNG");
    QTest::newRow("oversize API list")
        << QStringList{QStringLiteral("--fault-oversize-rate"), QStringLiteral("1"),
                       QStringLiteral("--fault-oversize-bytes"), QStringLiteral("12000000")}
        << QByteArray() << QStringLiteral("/api/v1/genres/") << Hostile::Sized << qint64(12000000)
        << QByteArray("Content-Length: 12000000") << QByteArray("[{");
    // Covers an answer that is a single object, where the padding has to go into the object
    // itself. The odd size shows that the length is met to the byte.
    QTest::newRow("oversize API object")
        << QStringList()
        << QByteArray(R"({"fault_oversize_rate": 1, "fault_oversize_bytes": 5000001})")
        << QStringLiteral("/api/v1/genres/3") << Hostile::Sized << qint64(5000001)
        << QByteArray("Content-Length: 5000001") << QByteArray("{");
    // The size counts the inflated PNG file, not the bytes on the wire or the pixels.
    QTest::newRow("deflate bomb image")
        << QStringList{QStringLiteral("--fault-bomb-images"), QStringLiteral("--fault-bomb-bytes"),
                       QStringLiteral("60000000")}
        << QByteArray() << QStringLiteral("/music-files/genres/genre_1.png") << Hostile::Deflated
        << qint64(60000000) << QByteArray("Content-Encoding: deflate") << QByteArray("\x89PNG");
    QTest::newRow("deflate bomb API list")
        << QStringList() << QByteArray(R"({"fault_bomb_rate": 1, "fault_bomb_bytes": 40000000})")
        << QStringLiteral("/api/v1/genres/") << Hostile::Deflated << qint64(40000000)
        << QByteArray("Content-Encoding: deflate") << QByteArray("[{");
}

void TestPlatformLifecycle::hostileAnswers() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, settings);
    QFETCH(QString, path);
    QFETCH(Hostile, kind);
    QFETCH(qint64, bytes);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    // The file object ends with this block, which closes and flushes it before the process starts
    // and looks for its settings.
    if (!settings.isEmpty()) {
        QFile file(dir.filePath(QStringLiteral("settings.json")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size());
    }
    PlatformProcess p(args, dir.path());
    QVERIFY2(p.start(), p.output().constData());

    // An endless answer is cut off once enough bytes came. For the others one byte more than
    // expected is asked for, so reading goes on until the server closes and a surplus byte would
    // show in the size check.
    const RawAnswer a = rawGet(p.baseUrl(), path, kind == Hostile::Endless ? bytes : bytes + 1);
    QCOMPARE(a.status(), 200);
    if (!header.isEmpty()) {
        const qsizetype colon = header.indexOf(':');
        QCOMPARE(a.header(header.left(colon)), header.mid(colon + 1).trimmed());
    }
    // A copy that the cases below turn into what a client would see, for the check of its first
    // bytes after the switch. The name hides the helper body() within this function.
    QByteArray body = a.body;
    switch (kind) {
    case Hostile::Endless:
        // Still sending after far more than any real answer, with no end announced.
        QVERIFY(!a.closed);
        QVERIFY(a.body.size() >= bytes);
        QVERIFY(a.header("Content-Length").isEmpty());
        // Without this the text would begin with a chunk size line and not with the expected
        // start.
        if (a.header("Transfer-Encoding") == "chunked")
            body = dechunk(body);
        break;
    case Hostile::Sized: {
        QVERIFY(a.closed);
        QCOMPARE(qint64(a.body.size()), bytes);
        // Valid JSON with the data of the plain answer and one long extra text.
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(a.body, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // In a list the padding sits in the last element, otherwise in the object itself.
        const QJsonObject padded = doc.isArray() ? doc.array().last().toObject() : doc.object();
        // The extra text must make up over nine tenths of the answer: for 12000000 bytes that is
        // more than 10800000 characters.
        QVERIFY(padded.value(QStringLiteral("padding")).toString().size() > bytes * 9 / 10);
        if (doc.isArray()) {
            // The padded list must still hold all 8 genres with their names, so the size comes
            // from the padding and not from repeated records.
            QCOMPARE(doc.array().size(), 8);
            for (const QJsonValue &genre : doc.array())
                QVERIFY(!genre.toObject().value(QStringLiteral("name")).toString().isEmpty());
        } else {
            // The id matches the /api/v1/genres/3 path of the one row that returns an object.
            QCOMPARE(doc.object().value(QStringLiteral("id")).toInt(), 3);
        }
        break;
    }
    case Hostile::Deflated:
        QVERIFY(a.closed);
        // A small body on the wire that inflates (checksum included) to the full size.
        QVERIFY(a.body.size() < bytes / 200);
        QCOMPARE(a.header("Content-Length").toLongLong(), qint64(a.body.size()));
        // A damaged stream gives an empty result, so the size comparison below also catches a
        // wrong checksum.
        body = inflated(a.body, bytes);
        QCOMPARE(qint64(body.size()), bytes);
        // The expected first byte tells the JSON row from the image row; each must decode into
        // real content, not just have the right length.
        if (start.startsWith('['))
            QCOMPARE(QJsonDocument::fromJson(body).array().size(), 8);
        else
            QVERIFY(!QImage::fromData(body).isNull());
        break;
    }
    // By now the body is free of chunk framing and compression. On failure the first 40 bytes are
    // shown in hex, because an image is not readable text.
    QVERIFY2(body.startsWith(start), body.left(40).toHex().constData());
}

void TestPlatformLifecycle::endlessAnswerWaitsForItsReader() {
    PlatformProcess p({QStringLiteral("--fault-endless-rate"), QStringLiteral("1")});
    QVERIFY(p.start());
    const QUrl url(p.baseUrl());
    QTcpSocket socket;
    socket.setReadBufferSize(64 * 1024); // no reading ahead while the test's event loop runs
    socket.connectToHost(url.host(), quint16(url.port()));
    QVERIFY(socket.waitForConnected(5000));
    socket.write("GET /api/v1/tracks/ HTTP/1.1\r\nHost: x\r\n\r\n");
    qint64 received = 0;
    // The shift binds tighter than the comparison, so the limit is 4 << 20 = 4194304 bytes. Five
    // seconds of silence also end the loop, and the check below then fails.
    while (received < 4 << 20 && socket.waitForReadyRead(5000))
        received += socket.readAll().size();
    QVERIFY(received >= 4 << 20);
    // Measured once the stream is flowing, so the memory needed to serve it is already in the
    // baseline.
    const qint64 before = residentKiB(p.processId());
    QVERIFY(before > 0);
    // A reader that stops reading: the server must wait for it instead of queueing.
    QTest::qSleep(1500);
    const qint64 after = residentKiB(p.processId());
    // Both values are in KiB, so the limit is 32 MiB. It leaves room for normal variation, while a
    // server that kept producing into a queue for 1.5 seconds would be expected to exceed it.
    QVERIFY2(after - before < 32 * 1024,
             qPrintable(QStringLiteral("%1 KiB -> %2 KiB").arg(before).arg(after)));
    // Meanwhile the server answers others at once.
    HttpClient http(p.baseUrl());
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(http.get(QStringLiteral("/legal/terms")).status, 200);
    // The stalled connection is still open at this point, so a server that blocked on it could not
    // answer in time.
    QVERIFY(timer.elapsed() < 2000);
    // The reader goes away: the stream ends and the server keeps answering.
    socket.abort();
    QCOMPARE(http.get(QStringLiteral("/legal/terms")).status, 200);
}

void TestPlatformLifecycle::hostileFaultsFollowTheSeed() {
    // Rates below 1 leave room for all three outcomes. The size of 70000 is also what pattern()
    // recognises an oversize answer by, so the two must be changed together.
    const QStringList args{QStringLiteral("--seed"),
                           QStringLiteral("5"),
                           QStringLiteral("--fault-endless-rate"),
                           QStringLiteral("0.3"),
                           QStringLiteral("--fault-oversize-rate"),
                           QStringLiteral("0.4"),
                           QStringLiteral("--fault-oversize-bytes"),
                           QStringLiteral("70000")};
    // E: endless, O: oversize, P: plain.
    auto pattern = [](PlatformProcess &p) {
        QByteArray out;
        for (int i = 0; i < 16; ++i) {
            // The limit of 0 returns once the head is in, which is enough to tell the kinds apart.
            // The socket goes away with each call, so endless answers do not pile up over the 16
            // requests.
            const RawAnswer a = rawGet(p.baseUrl(), QStringLiteral("/api/v1/genres/"), 0);
            out += a.header("Transfer-Encoding") == "chunked"         ? 'E'
                   : a.header("Content-Length").toLongLong() == 70000 ? 'O'
                                                                      : 'P';
        }
        return out;
    };
    PlatformProcess a(args);
    PlatformProcess b(args);
    QVERIFY(a.start() && b.start());
    const QByteArray first = pattern(a);
    // Both processes get the same 16 requests in the same order, so equal seeds must give equal
    // letters.
    QCOMPARE(pattern(b), first);
    // Guards against an empty proof: two runs of nothing but plain answers would also be equal.
    QVERIFY2(first.contains('E') && first.contains('O') && first.contains('P'), first.constData());
}

void TestPlatformLifecycle::catalogueTextsCarryMarkup_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");

    QTest::newRow("track titles") << QStringLiteral("/api/v1/tracks/") << QStringLiteral("title");
    QTest::newRow("artist names") << QStringLiteral("/api/v1/artists/") << QStringLiteral("name");
    QTest::newRow("artist bios") << QStringLiteral("/api/v1/artists/") << QStringLiteral("bio");
    QTest::newRow("album descriptions")
        << QStringLiteral("/api/v1/albums/") << QStringLiteral("description");
    QTest::newRow("genre descriptions")
        << QStringLiteral("/api/v1/genres/") << QStringLiteral("description");
    // This path returns a single object, not a list; the test wraps it in an array of one element.
    QTest::newRow("lyrics") << QStringLiteral("/api/v1/tracks/1") << QStringLiteral("lyrics");
}

void TestPlatformLifecycle::catalogueTextsCarryMarkup() {
    QFETCH(QString, path);
    QFETCH(QString, key);
    // The two processes differ in the markup option alone, and their records are compared index by
    // index, so two starts without a seed option must give the same catalogue.
    PlatformProcess plain;
    PlatformProcess marked({QStringLiteral("--fault-markup")});
    QVERIFY(plain.start() && marked.start());
    const QJsonDocument before = HttpClient(plain.baseUrl()).get(path).json();
    const QJsonDocument after = HttpClient(marked.baseUrl()).get(path).json();
    const QJsonArray was = before.isArray() ? before.array() : QJsonArray{before.object()};
    const QJsonArray is = after.isArray() ? after.array() : QJsonArray{after.object()};
    QCOMPARE(is.size(), was.size());
    // The link points to the marked process itself, so a fetch comes back to it and can be seen in
    // its output. The tag is left open to allow further attributes after src.
    const QString probe = QStringLiteral("<img src='%1/probe.png'").arg(marked.baseUrl());
    int marks = 0;
    for (qsizetype i = 0; i < is.size(); ++i) {
        const QJsonObject o = is[i].toObject();
        const QJsonValue text = o.value(key);
        // A field may be absent from some records, but then from both catalogues: markup must not
        // add or remove it.
        QCOMPARE(text.isUndefined(), was[i].toObject().value(key).isUndefined());
        if (text.isUndefined())
            continue;
        // The same text inside bold, followed by an image of the platform and a local file.
        const QString expected = QStringLiteral("<b>") + was[i].toObject().value(key).toString();
        // A title "Song" has to become "<b>Song</b> " followed by the images, with the original
        // text unchanged inside.
        QVERIFY2(text.toString().startsWith(expected + QStringLiteral("</b> ")),
                 qPrintable(text.toString()));
        QVERIFY(text.toString().contains(probe));
        QVERIFY(text.toString().contains(QStringLiteral("<img src='file:///")));
        // Identifiers stay as they were.
        QCOMPARE(o.value(QStringLiteral("id")), was[i].toObject().value(QStringLiteral("id")));
        ++marks;
    }
    // Without this the test would pass when no record has the field, since the loop skips those.
    QVERIFY(marks > 0);

    // Whoever renders the markup fetches the probe, and the platform says so.
    const HttpAnswer image = HttpClient(marked.baseUrl()).get(QStringLiteral("/probe.png"));
    QCOMPARE(image.status, 200);
    QVERIFY(!QImage::fromData(image.body).isNull());
    // The process output can arrive after the HTTP answer, so the check is repeated until the line
    // shows up or the macro's timeout ends it.
    QTRY_VERIFY(marked.readOutput().contains("probe.png fetched"));
}

// Supplies main(). The .moc include below is needed because the Q_OBJECT class is defined in this
// .cpp and not in a header.
QTEST_MAIN(TestPlatformLifecycle)
#include "tst_platform_lifecycle.moc"
