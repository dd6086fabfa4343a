// Images reach the QML engine through managers that share one disk cache.
#include "fixtures/test_http_server.h"
#include "services/network/cached_network_factory.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace orvane;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

namespace {

struct Fetched {
    QByteArray body;
    bool fromCache = false;
};

Fetched fetch(QNetworkAccessManager *manager, const QUrl &url) {
    std::unique_ptr<QNetworkReply> reply(manager->get(QNetworkRequest(url)));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(5000);
    return {reply->readAll(),
            reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool()};
}

} // namespace

class TestCachedNetworkFactory : public QObject {
    Q_OBJECT

private slots:
    void cacheableImageIsDownloadedOnceAcrossManagers() {
        TestHttpServer server;
        auto image = ScriptedResponse::bytes(QByteArray(2048, 'x'), "image/webp");
        image.headers.append(
            qMakePair(QByteArray("Cache-Control"), QByteArray("public, max-age=86400")));
        server.on("GET", "/music-files/cover.webp", image);

        QTemporaryDir dir;
        CachedNetworkFactory factory(dir.path());
        QObject owner;
        const QUrl url(server.url(QStringLiteral("/music-files/cover.webp")));

        const Fetched first = fetch(factory.create(&owner), url);
        QCOMPARE(first.body.size(), 2048);
        QVERIFY(!first.fromCache);

        // A second manager, as another loader thread or the next run would have.
        const Fetched second = fetch(factory.create(&owner), url);
        QCOMPARE(second.body, first.body);
        QVERIFY(second.fromCache);
        QCOMPARE(server.requestsTo(QStringLiteral("/music-files/cover.webp")).size(), 1);
    }

    void uncacheableAnswerIsFetchedAgain() {
        TestHttpServer server;
        auto image = ScriptedResponse::bytes("img", "image/png");
        image.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("no-store")));
        server.on("GET", "/x.png", image);

        QTemporaryDir dir;
        CachedNetworkFactory factory(dir.path());
        QObject owner;
        auto *manager = factory.create(&owner);
        fetch(manager, QUrl(server.url(QStringLiteral("/x.png"))));
        QVERIFY(!fetch(manager, QUrl(server.url(QStringLiteral("/x.png")))).fromCache);
        QCOMPARE(server.requestsTo(QStringLiteral("/x.png")).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestCachedNetworkFactory)
#include "tst_cached_network_factory.moc"
