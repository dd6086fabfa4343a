// Images reach the QML engine through managers that share one disk cache.
#include "fixtures/test_http_server.h"
#include "services/network/cached_network_factory.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace orvane;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;
// Lets ScriptedResponse travel through QTest's data table as a column type, which addColumn and
// QFETCH below depend on.
Q_DECLARE_METATYPE(orvane::test::ScriptedResponse)

namespace {

// Holds copies of what the tests compare, so a result stays usable after its reply is destroyed.
struct Fetched {
    QByteArray body;
    bool fromCache = false;
};

Fetched fetch(QNetworkAccessManager *manager, const QUrl &url) {
    std::unique_ptr<QNetworkReply> reply(manager->get(QNetworkRequest(url)));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    // A reply that is already finished will not emit the signal again, so waiting for it would
    // burn the full 5 seconds. On a timeout the function still returns whatever has arrived, and
    // the callers' checks have to catch that.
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
        // 86400 seconds is one day, so the stored copy is still fresh at the second fetch and can
        // be used without asking the server.
        image.headers.append(
            qMakePair(QByteArray("Cache-Control"), QByteArray("public, max-age=86400")));
        server.on("GET", "/music-files/cover.webp", image);

        // Locals die in reverse order: owner first, then the factory, then the directory the
        // factory was given. Keep this order when adding to the test.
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
        // The cache flag is the client's own word; the server's request count confirms that the
        // second fetch never reached it.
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
        // One manager makes both requests, so a second download comes from no-store and not from a
        // change of manager.
        auto *manager = factory.create(&owner);
        fetch(manager, QUrl(server.url(QStringLiteral("/x.png"))));
        QVERIFY(!fetch(manager, QUrl(server.url(QStringLiteral("/x.png")))).fromCache);
        QCOMPARE(server.requestsTo(QStringLiteral("/x.png")).size(), 2);
    }

    // An image answer past its cap is cut off: an endless or inflating cover becomes a failed
    // image (the views' placeholder), and the client holds no more than the cap of it.
    void imageAnswersAreCapped_data() {
        QTest::addColumn<ScriptedResponse>("answer");
        QTest::addColumn<bool>("shown");
        // A real 8x8 PNG starts the endless and oversize answers too, so what follows the picture
        // is what sets them apart from the small one that must load.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        QTest::newRow("small image") << ScriptedResponse::bytes(png, "image/png") << true;
        ScriptedResponse endless = ScriptedResponse::bytes(png, "image/png");
        endless.ranges = false;
        endless.endlessChunk = QByteArray(256 * 1024, '\0');
        QTest::newRow("endless image") << endless << false;
        // The padding alone is 9 * 1024 * 1024 = 9437184 bytes after a complete picture.
        QTest::newRow("oversize image")
            << ScriptedResponse::bytes(png + QByteArray(9 * 1024 * 1024, '\0'), "image/png")
            << false;
        QTest::newRow("deflate bomb")
            << ScriptedResponse::deflateBomb("image/png", 64 << 20) << false;
    }
    void imageAnswersAreCapped() {
        QFETCH(ScriptedResponse, answer);
        QFETCH(bool, shown);
        TestHttpServer server;
        server.on("GET", "/music-files/cover.png", answer);
        QTemporaryDir dir;
        CachedNetworkFactory factory(dir.path());
        QQmlEngine engine;
        // Set before the engine loads anything, so that its network access goes through this
        // factory. The engine does not take ownership, so the factory is declared first and
        // outlives it.
        engine.setNetworkAccessManagerFactory(&factory);
        QQmlComponent component(&engine);
        // With cache off, Image bypasses the in-memory pixmap cache, and each row's answer has to
        // come through the network manager.
        component.setData("import QtQuick\nImage { cache: false }", QUrl());
        std::unique_ptr<QObject> image(component.create());
        QVERIFY2(image, qPrintable(component.errorString()));
        image->setProperty("source", QUrl(server.url(QStringLiteral("/music-files/cover.png"))));
        // Image.Status: Null 0, Ready 1, Loading 2, Error 3.
        QTRY_VERIFY_WITH_TIMEOUT(image->property("status").toInt() == 1 ||
                                     image->property("status").toInt() == 3,
                                 20000);
        // The wait above accepts either end state, so a wrong outcome fails here at once, while an
        // answer that is never cut off fails by running into the 20 second limit.
        QCOMPARE(image->property("status").toInt(), shown ? 1 : 3);
    }
};

QTEST_MAIN(TestCachedNetworkFactory)
#include "tst_cached_network_factory.moc"
