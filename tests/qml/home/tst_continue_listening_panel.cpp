// The home page's "Continue listening" panel by who is looking: a guest is invited to sign in
// (nothing is asked for, nothing fails); a signed-in user sees the recent plays.
#include "fixtures/qml_harness.h"
#include "fixtures/round_trip.h"
#include "fixtures/screen_driver.h"
#include "fixtures/test_http_server.h"
#include "fixtures/tokens.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace orvane;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

namespace {

// Scripts the answers of a local HTTP server, opens the home page against it, and checks both what
// the panel shows and which requests the server recorded. A test starts with openHome(), which
// registers the answers before the scope and its page exist; panel() then looks the item up anew
// at each call, so it can be polled while the page loads. A new server is made for each test, and
// the driver is closed before that server goes.
QByteArray json(const QJsonArray &array) {
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// The ids "1" to "3" are what the scripted history refers to by track_id, so a play of "2" should
// appear as "Song 2".
QJsonArray tracks() {
    QJsonArray out;
    for (int i = 1; i <= 3; ++i)
        out.append(QJsonObject{{"id", QString::number(i)},
                               {"title", QStringLiteral("Song %1").arg(i)},
                               {"artist_id", "a1"},
                               {"artist_name", "Neon Echo"},
                               {"duration", 180}});
    return out;
}

} // namespace

class TestContinueListeningPanel : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server_;
    test::ScreenDriver driver_;

    QQuickItem *openHome(bool signedIn) {
        server_->on("GET", "/api/v1/tracks/popular", ScriptedResponse::json(json(tracks())));
        server_->on("GET", "/api/v1/tracks/", ScriptedResponse::json(json(tracks())));
        server_->on("GET", "/api/v1/artists/", ScriptedResponse::json("[]"));
        server_->on("GET", "/api/v1/genres/", ScriptedResponse::json("[]"));
        // Left empty for a guest: the stored session is what tells the two kinds of user apart.
        QHash<QString, QString> stored;
        if (signedIn) {
            // The plays carry only a track id and a time, so a title on a card has to come from
            // the track answers above.
            server_->on("GET", "/api/v1/recently-played/",
                        ScriptedResponse::json(json(QJsonArray{
                            QJsonObject{{"track_id", "2"}, {"played_at", "2026-03-01T10:00:00Z"}},
                            QJsonObject{{"track_id", "1"}, {"played_at", "2026-02-28T10:00:00Z"}},
                        })));
            // The token's sub claim and auth.userId name the same user, "u1".
            stored = {{"auth.accessToken", test::tokenWithClaims(R"({"sub":"u1"})")},
                      {"auth.refreshToken", "r1"},
                      {"auth.userEmail", "ann@example.com"},
                      {"auth.userId", "u1"}};
        } else {
            // What the service answers a guest.
            server_->on("GET", "/api/v1/recently-played/",
                        ScriptedResponse::json(R"({"detail":"Not authenticated"})", 401));
        }
        driver_.makeScope(stored, server_->baseUrl());
        return driver_.open("/");
    }
    QQuickItem *panel() const { return driver_.find("continueListeningPanel"); }

private slots:
    void init() { server_ = std::make_unique<TestHttpServer>(); }
    void cleanup() {
        // The page goes first, so that it is never left running against a server that has been
        // destroyed.
        driver_.close();
        server_.reset();
    }

    void aGuestIsInvitedToSignIn() {
        QVERIFY(openHome(false));
        QTRY_VERIFY_WITH_TIMEOUT(panel() && panel()->isVisible(), 10000);
        QQuickItem *invite = driver_.find("ContinueListeningInvite", panel());
        QTRY_VERIFY(invite && invite->isVisible());
        QCOMPARE(driver_.find("continueListeningInviteText", invite)->property("text").toString(),
                 QString("Sign in to see what you played recently"));
        // A history request, had one been sent, has arrived and been answered.
        QVERIFY(test::roundTrip(driver_.scope().apiClient(), *server_));
        QVERIFY(!test::textsShown(panel()).contains("Failed to load recent plays"));
        // A guest has no history to ask for.
        QVERIFY(server_->requestsTo("/api/v1/recently-played/").isEmpty());
        // The server does offer three popular tracks here, so a card filled from anything but the
        // history would show up.
        QVERIFY(driver_.findAll("ContinueCard", panel()).isEmpty());
        driver_.shoot("home_continue_listening_guest.png");

        QVERIFY(driver_.click(driver_.find("continueListeningSignIn", invite)));
        QCOMPARE(driver_.scope().router()->location(), QString("/auth/sign-in"));
        QVERIFY2(driver_.qml().warnings().isEmpty(),
                 qPrintable(driver_.qml().warnings().join('\n')));
    }

    void aSignedInUserSeesTheRecentPlays() {
        QVERIFY(openHome(true));
        QTRY_VERIFY_WITH_TIMEOUT(panel() && panel()->isVisible(), 10000);
        // Two plays are scripted out of three tracks, so a count of 3 would mean that the panel
        // lists the catalogue instead of the history.
        QTRY_COMPARE_WITH_TIMEOUT(driver_.findAll("ContinueCard", panel()).size(), 2, 10000);
        QQuickItem *invite = driver_.find("ContinueListeningInvite", panel());
        // The invitation may be either not built or merely hidden; both are accepted.
        QVERIFY(!invite || !invite->isVisible());
        QVERIFY(test::textsShown(panel()).contains("Song 2"));
        // Exactly one request: loading the history twice would fail here even though the panel
        // looks the same.
        QCOMPARE(server_->requestsTo("/api/v1/recently-played/").size(), 1);
        QVERIFY2(driver_.qml().warnings().isEmpty(),
                 qPrintable(driver_.qml().warnings().join('\n')));
    }
};

QTEST_MAIN(TestContinueListeningPanel)
#include "tst_continue_listening_panel.moc"
