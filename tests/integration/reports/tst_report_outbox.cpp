// Listening reports kept until the platform accepts them, against a real HTTP server on loopback
// that can go away and come back on the same port.
#include "data/datasources/library_remote_data_source.h"
#include "data/repositories/library_repository_impl.h"
#include "fixtures/test_http_server.h"
#include "services/api/api_client.h"
#include "services/reports/report_outbox.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;
using test::RecordedRequest;
using test::ScriptedResponse;
using test::TestHttpServer;

namespace {

// The platform as the outbox meets it: a session that is one user or none at a time, whose
// token goes with each request.
struct Rig {
    TestHttpServer server;
    QTemporaryDir dir;
    QString user = "7";
    std::shared_ptr<LibraryRepository> repository;
    std::unique_ptr<ReportOutbox> outbox;

    Rig() {
        server.setFallback([](const RecordedRequest &) { return ScriptedResponse::json("{}"); });
        auto client = std::make_shared<ApiClient>(server.baseUrl(), [this] {
            return user.isEmpty() ? std::nullopt : std::optional<QString>("token-" + user);
        });
        repository = std::make_shared<LibraryRepositoryImpl>(
            std::make_shared<LibraryRemoteDataSource>(client, [] { return std::nullopt; }));
        open();
    }
    QString file() const { return dir.filePath("listening-reports.json"); }
    // A new outbox over the same file: the next run of the application.
    void open() {
        outbox.reset();
        outbox = std::make_unique<ReportOutbox>(
            file(), [this] { return repository; }, [this] { return user; });
    }
    // What reached the platform: "play t1 by 7" / "history t2 by 7", in order.
    QStringList received() const {
        QStringList out;
        for (const RecordedRequest &r : server.requests()) {
            const QString by = QString::fromUtf8(r.header("Authorization")).section('-', 1);
            if (r.path.endsWith("/play"))
                out << "play " + r.path.section('/', 4, 4) + " by " + by;
            else if (r.path == "/api/v1/recently-played/")
                out << "history " + QString::fromUtf8(r.body).section('"', 3, 3) + " by " + by;
        }
        return out;
    }
    bool settled() const { return outbox->entries().isEmpty(); }
};

} // namespace

class TestReportOutbox : public QObject {
    Q_OBJECT

private slots:
    // What the platform answers while reports are made, then it answers 200 again.
    void keptUntilAccepted_data() {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<bool>("kept");
        QTest::newRow("connection refused") << "down" << true;
        QTest::newRow("503") << "503" << true;
        QTest::newRow("500") << "500" << true;
        QTest::newRow("429") << "429" << true;
        QTest::newRow("408") << "408" << true;
        QTest::newRow("422 drops") << "422" << false;
        QTest::newRow("404 drops") << "404" << false;
        QTest::newRow("400 drops") << "400" << false;
    }
    void keptUntilAccepted() {
        QFETCH(QString, trouble);
        QFETCH(bool, kept);
        Rig rig;
        if (trouble == "down") {
            rig.server.goDown();
        } else {
            rig.server.setFallback([status = trouble.toInt()](const RecordedRequest &) {
                return ScriptedResponse::json(R"({"detail":"not now"})", status);
            });
        }
        rig.outbox->reportPlay("t1", 30);
        rig.outbox->recordRecentlyPlayed("t2");
        rig.outbox->reportPlay("t3", 31);
        if (kept) {
            // Tried (and kept) at least once before the platform is back.
            QTRY_VERIFY(rig.server.isDown() || !rig.server.requests().isEmpty());
            QCOMPARE(rig.outbox->entries().size(), 3);
        } else {
            QTRY_VERIFY(rig.settled());
            QCOMPARE(rig.received().size(), 3); // each sent once, refused, dropped
            return;
        }
        // Still there for the next run.
        QFile saved(rig.file());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("\"t3\""));

        rig.server.clearRequests();
        rig.server.comeBack();
        rig.server.setFallback(
            [](const RecordedRequest &) { return ScriptedResponse::json("{}"); });
        rig.outbox->drain(); // as the application does when the platform answers again
        QTRY_VERIFY(rig.settled());
        QCOMPARE(rig.received(), QStringList({"play t1 by 7", "history t2 by 7", "play t3 by 7"}));
        QCOMPARE(rig.server.requests().size(), 3); // once each
    }

    // Reports made while the platform was away survive a restart of the client.
    void survivesARestart() {
        Rig rig;
        rig.server.goDown();
        rig.outbox->reportPlay("t1", 30);
        rig.outbox->recordRecentlyPlayed("t2");
        QCOMPARE(rig.outbox->entries().size(), 2);
        // Each run ends after its attempt has failed: a request still on its way when the
        // platform comes back would arrive as well as the next run's.
        QTRY_VERIFY(!rig.outbox->sending());
        rig.open(); // the next run, still offline
        QCOMPARE(rig.outbox->entries().size(), 2);
        QTRY_VERIFY(!rig.outbox->sending());
        rig.server.comeBack();
        rig.open(); // and the one after, online: sends at once
        QTRY_VERIFY(rig.settled());
        QCOMPARE(rig.received(), QStringList({"play t1 by 7", "history t2 by 7"}));
    }

    // Reports go with the session of the user who listened, never another's: signed out or
    // switched, they wait for that user.
    void sentOnlyWithTheListenersSession() {
        Rig rig;
        rig.server.goDown();
        rig.outbox->reportPlay("a1", 30);
        rig.outbox->recordRecentlyPlayed("a2");
        rig.user = ""; // signed out
        rig.outbox->reportPlay("g1", 30);
        rig.user = "8"; // another account
        rig.outbox->reportPlay("b1", 30);
        rig.server.comeBack();
        rig.outbox->drain();
        QTRY_COMPARE(rig.outbox->entries().size(), 3);
        QCOMPARE(rig.received(), QStringList({"play b1 by 8"}));

        rig.user = "";
        rig.outbox->drain();
        QTRY_COMPARE(rig.outbox->entries().size(), 2);
        rig.user = "7"; // the first user signs in again, after a restart
        rig.open();
        QTRY_VERIFY(rig.settled());
        QCOMPARE(rig.received(),
                 QStringList({"play b1 by 8", "play g1 by ", "play a1 by 7", "history a2 by 7"}));
    }

    void boundedOldestDropped() {
        Rig rig;
        rig.server.goDown();
        rig.outbox.reset();
        // A journal that is full already (written here: adding 10,000 one by one rewrites it
        // each time).
        QByteArray full = R"({"version":1,"entries":[)";
        for (int i = 0; i < ReportOutbox::kMaxEntries; ++i)
            full += (i ? "," : "") + QStringLiteral(R"({"kind":"play","user":"7","track":"t%1",)"
                                                    R"("seconds":30,"at":%1})")
                                         .arg(i)
                                         .toUtf8();
        full += "]}";
        QFile f(rig.file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(full);
        f.close();
        rig.open();
        QCOMPARE(rig.outbox->entries().size(), ReportOutbox::kMaxEntries);
        for (int i = ReportOutbox::kMaxEntries; i < ReportOutbox::kMaxEntries + 5; ++i)
            rig.outbox->add({OutboxEntry::Kind::Play, "7", QString("t%1").arg(i), 30, i});
        QCOMPARE(rig.outbox->entries().size(), ReportOutbox::kMaxEntries);
        QCOMPARE(rig.outbox->entries().first().trackId, QString("t5"));
        QCOMPARE(rig.outbox->entries().last().trackId,
                 QString("t%1").arg(ReportOutbox::kMaxEntries + 4));
    }

    // A damaged journal is set aside, never a crash; the client starts with an empty one.
    void damagedFileIsSetAside_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("{\"version\":1,\"entries\":[{\"kind\"");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("unknown version") << QByteArray(R"({"version":9,"entries":[]})");
        QTest::newRow("entries not a list") << QByteArray(R"({"version":1,"entries":{}})");
        QTest::newRow("unknown kind") << QByteArray(
            R"({"version":1,"entries":[{"kind":"like","user":"7","track":"t","seconds":0,"at":1}]})");
        QTest::newRow("track a number") << QByteArray(
            R"({"version":1,"entries":[{"kind":"play","user":"7","track":4,"seconds":30,"at":1}]})");
        QTest::newRow("negative seconds") << QByteArray(
            R"({"version":1,"entries":[{"kind":"play","user":"7","track":"t","seconds":-1,"at":1}]})");
    }
    void damagedFileIsSetAside() {
        QFETCH(QByteArray, content);
        Rig rig;
        rig.outbox.reset();
        QFile f(rig.file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("Listening reports: the saved file is damaged"));
        rig.open();
        QVERIFY(rig.outbox->entries().isEmpty());
        const QStringList aside = QDir(rig.dir.path()).entryList({"*.damaged-*"});
        QCOMPARE(aside.size(), 1);
        QFile kept(rig.dir.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
        // And it works on: a new report is kept and sent.
        rig.outbox->reportPlay("t1", 30);
        QTRY_VERIFY(rig.settled());
        QCOMPARE(rig.received(), QStringList{"play t1 by 7"});
    }
};

QTEST_GUILESS_MAIN(TestReportOutbox)
#include "tst_report_outbox.moc"
