// The client's accessibility tree as a screen reader reads it: over the AT-SPI bus, through
// scripts/a11y-tree (pyatspi, Debian's python3). The root view runs in this process against
// the stand-in platform, signed in, in a virtual X display; the script reads it from its own
// process while this one's event loop answers the bus. On the home, search, library, album,
// sign-in and studio pages, and in the player bar while a track plays, no actionable object is
// without a name; Tab moves the focused object. CTest runs this under
// tests/scripts/with-atspi-bus.sh; without that bus the test is skipped.
#include "app/routes/app_router.h"
#include "data/utils/storage_path_resolver.h"
#include "fixtures/accessibility_check.h"
#include "fixtures/screen_driver.h"
#include "fixtures/tokens.h"
#include "platform_process.h"
#include "services/audio/player_controller.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QTest>

using namespace orvane;

namespace {

constexpr int kScriptTimeout = 120000; // a whole tree over the bus on a loaded 2-core machine
constexpr int kPlayerBarHeight = 88;

} // namespace

class TestAtspiTreeApp : public QObject {
    Q_OBJECT

    std::unique_ptr<PlatformProcess> platform;
    std::unique_ptr<HttpClient> http;
    test::ScreenDriver driver;
    QByteArray token;
    QString albumId;
    QString likedTitle;

    // Runs scripts/a11y-tree against this process; answers its JSON (empty on failure). The
    // event loop keeps running meanwhile: the script's questions are answered from it.
    QJsonObject script(const QStringList &args) {
        QProcess process;
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QStringLiteral("/usr/bin/python3"),
                      QStringList{QStringLiteral(ORVANE_SOURCE_DIR "/scripts/a11y-tree"),
                                  QStringLiteral("--pid"),
                                  QString::number(QCoreApplication::applicationPid()),
                                  QStringLiteral("--json")} +
                          args);
        if (!process.waitForStarted())
            return {};
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; },
                             kScriptTimeout)) {
            process.kill();
            process.waitForFinished();
            qWarning("a11y-tree did not finish");
            return {};
        }
        const QByteArray err = process.readAllStandardError();
        if (process.exitCode() != 0 || !err.isEmpty())
            qWarning("a11y-tree: exit %d: %s", process.exitCode(), err.constData());
        return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    }

    void open(const QString &path) {
        driver.makeScope(test::signedInStore(QString::fromUtf8(token)), QUrl(platform->baseUrl()));
        StoragePathResolver::setBaseUrl(platform->baseUrl() + "/music-files");
        driver.open(path, 1280, 800); // no shell page for the sign-in screen
        QVERIFY(driver.window());
        QTRY_COMPARE(driver.scope().router()->location(), path);
        driver.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(driver.window()));
        QVERIFY(test::waitSettled(driver.window()));
    }

    // The unnamed actionable objects of an audit, one line each, for a failure message.
    static QString unnamedLines(const QJsonArray &unnamed) {
        QStringList lines;
        for (const QJsonValue &v : unnamed) {
            const QJsonObject o = v.toObject();
            lines << QStringLiteral("%1 at %2,%3 %4x%5")
                         .arg(o["role"].toString())
                         .arg(o["x"].toInt())
                         .arg(o["y"].toInt())
                         .arg(o["width"].toInt())
                         .arg(o["height"].toInt());
        }
        return lines.join('\n');
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariable("ORVANE_TEST_ATSPI_BUS") != QLatin1String("1"))
            QSKIP("no accessibility bus here (CTest runs this under "
                  "tests/scripts/with-atspi-bus.sh)");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        platform = std::make_unique<PlatformProcess>();
        QVERIFY2(platform->start(), platform->output().constData());
        http = std::make_unique<HttpClient>(platform->baseUrl());
        token = http->signIn("reader@orvane.test");
        QVERIFY(!token.isEmpty());
        const QJsonArray albums = http->get("/api/v1/albums/").json().array();
        QVERIFY(!albums.isEmpty());
        albumId = albums.first().toObject().value("id").toVariant().toString();
        // Something in the library: one liked track.
        const QJsonArray popular = http->get("/api/v1/tracks/popular?limit=1").json().array();
        QVERIFY(!popular.isEmpty());
        const QJsonObject track = popular.first().toObject();
        likedTitle = track.value("title").toString();
        QCOMPARE(http->post("/api/v1/likes/tracks",
                            "{\"track_id\":\"" + track.value("id").toVariant().toString().toUtf8() +
                                "\"}",
                            token)
                         .status /
                     100,
                 2);
        // The script reads this process, found on the bus by its process id.
        open("/");
        const QJsonObject first = script({QStringLiteral("audit")});
        QVERIFY2(!first.isEmpty(), "the script could not read this process over the bus");
    }
    void cleanupTestCase() {
        driver.close();
        http.reset();
        platform.reset();
    }

    void noUnnamedActionableObject_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::newRow("home") << "/"
                              << "";
        QTest::newRow("search") << "/search"
                                << "a";
        QTest::newRow("library") << "/library"
                                 << "";
        QTest::newRow("album") << "/album/%1"
                               << "";
        QTest::newRow("sign-in") << "/auth/sign-in"
                                 << "";
        QTest::newRow("studio dashboard") << "/ai-studio"
                                          << "";
    }
    void noUnnamedActionableObject() {
        QFETCH(QString, path);
        QFETCH(QString, query);
        open(path.contains("%1") ? path.arg(albumId) : path);
        if (!query.isEmpty()) {
            QQuickItem *field = driver.find("searchField");
            QVERIFY(field);
            field->forceActiveFocus();
            test::typeKeys(driver.window(), query);
            QTRY_VERIFY_WITH_TIMEOUT(driver.findAll("TrackListTile").size() > 0, 15000);
            QVERIFY(test::waitSettled(driver.window()));
        }
        const QJsonObject audit = script({QStringLiteral("audit")});
        QVERIFY(!audit.isEmpty());
        const QJsonArray unnamed = audit["unnamed"].toArray();
        qInfo("a11y-count %s: %d actionable, %d unnamed, %d headings, %d list items",
              QTest::currentDataTag(), audit["actionable"].toInt(), int(unnamed.size()),
              int(audit["headings"].toArray().size()), audit["list_items"].toInt());
        QVERIFY(audit["actionable"].toInt() > 0);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamedLines(unnamed)));
    }

    // The player bar while a track plays: its controls, sliders included, all named.
    void playerBarWhilePlaying() {
        open("/library");
        PlayerController *player = driver.scope().playerController();
        QVERIFY(player);
        QQuickItem *playAll = driver.find("playAllButton");
        QVERIFY(driver.click(playAll));
        QTRY_VERIFY_WITH_TIMEOUT(player->hasCurrentTrack(), 10000);
        QVERIFY(test::waitSettled(driver.window()));
        const QJsonObject audit = script({QStringLiteral("audit")});
        QVERIFY(!audit.isEmpty());
        // The bar is the window's bottom strip.
        const QPoint windowOrigin = driver.window()->mapToGlobal(QPoint(0, 0));
        const int barTop = windowOrigin.y() + driver.window()->height() - kPlayerBarHeight;
        int actionable = 0;
        QJsonArray unnamed;
        for (const QJsonValue &v : audit["objects"].toArray()) {
            const QJsonObject o = v.toObject();
            if (!o["actionable"].toBool() || o["y"].toInt() < barTop)
                continue;
            ++actionable;
            if (o["name"].toString().trimmed().isEmpty())
                unnamed.append(o);
        }
        qInfo("a11y-count player bar: %d actionable, %d unnamed", actionable, int(unnamed.size()));
        QVERIFY(actionable >= 5);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamedLines(unnamed)));
        player->stop();
    }

    // Tab from the home page: each press moves the focused object the bus reports to another,
    // named one.
    void tabMovesTheFocusedObject() {
        open("/");
        QStringList seen;
        QJsonObject previous = script({QStringLiteral("focused")})["focused"].toObject();
        for (int press = 0; press < 6; ++press) {
            QJsonObject now;
            QTest::keyClick(driver.window(), Qt::Key_Tab);
            QTRY_VERIFY_WITH_TIMEOUT(
                (now = script({QStringLiteral("focused")})["focused"].toObject(),
                 !now.isEmpty() && now["path"] != previous["path"]),
                20000);
            QVERIFY2(!now["name"].toString().trimmed().isEmpty(),
                     qPrintable(now["role"].toString() + " at " + now["path"].toString()));
            seen << now["role"].toString() + " \"" + now["name"].toString() + "\"";
            previous = now;
        }
        qInfo("a11y-tab-path: %s", qPrintable(seen.join(" > ")));
    }
};

QTEST_MAIN(TestAtspiTreeApp)
#include "atspi_tree_app.moc"
