// Start-up options, persistence across restarts, determinism and fault injection.
#include "platform_process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QTest>

namespace {

QByteArray body(const QJsonObject &o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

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
    return b.replace(p.baseUrl().toUtf8(), "BASE");
}

} // namespace

class TestPlatformLifecycle : public QObject {
    Q_OBJECT

private slots:
    void restartKeepsAccountsAndLikes();
    void sameSeedGivesSameCatalogue();
    void expiredAccessTokensAreRefused();
    void settingsFileAndSigningKeyFileAreUsed();
    void refusesAMissingSigningKeyFile();
    void submissionsStayPendingWhenModerationIsOff();
    void faultInjection_data();
    void faultInjection();
};

void TestPlatformLifecycle::restartKeepsAccountsAndLikes() {
    QTemporaryDir dir;
    QByteArray token;
    {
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
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].toObject().value(QStringLiteral("track_id")).toInt(), 9);
    QVERIFY(!http.signIn(QStringLiteral("keeper@example.org")).isEmpty());
    // Seeded once only.
    QCOMPARE(http.get(QStringLiteral("/api/v1/tracks/")).json().array().size(), 200);
}

void TestPlatformLifecycle::sameSeedGivesSameCatalogue() {
    PlatformProcess a({QStringLiteral("--seed"), QStringLiteral("7")});
    PlatformProcess b({QStringLiteral("--seed"), QStringLiteral("7")});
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
    QTest::qWait(2100);
    QCOMPARE(http.get(QStringLiteral("/api/v1/likes/tracks"), access).status, 401);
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
    const QByteArray key = "a-test-signing-key-of-some-length";
    QFile keyFile(dir.filePath(QStringLiteral("my.key")));
    QVERIFY(keyFile.open(QIODevice::WriteOnly) && keyFile.write(key) == key.size());
    keyFile.close();
    QFile settings(dir.filePath(QStringLiteral("settings.json")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(R"({"token_lifetime_seconds": 1234,
                       "update_manifest": {"version": "9.9.9", "url": "http://127.0.0.1/x.exe", "notes": "Big"}})");
    settings.close();
    PlatformProcess p({QStringLiteral("--signing-key-file"), keyFile.fileName()}, dir.path());
    QVERIFY2(p.start(), p.output().constData());
    HttpClient http(p.baseUrl());
    const QByteArray token = http.signIn(QStringLiteral("keyed@example.org"));
    const QList<QByteArray> parts = token.split('.');
    QCOMPARE(parts.size(), 3);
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
    timer.start();
    const HttpAnswer a = http.get(QStringLiteral("/api/v1/genres/"));
    QCOMPARE(a.status, apiStatus);
    QVERIFY(timer.elapsed() >= minMs);
    if (apiStatus == 503)
        QVERIFY(a.json().object().value(QStringLiteral("detail")).isString());
    // Faults touch the API only: media and the site keep answering.
    QCOMPARE(http.get(QStringLiteral("/legal/terms")).status, 200);
}

QTEST_MAIN(TestPlatformLifecycle)
#include "tst_platform_lifecycle.moc"
