// The playlist picker as shown, over a real HTTP server: each playlist is loaded once to see
// whether it holds the track, and the rows stay the same items (no reload, no second look)
// when the library's playlists reload with one more, when the search narrows and widens, and
// when a row's track goes in.
#include "app/app_scope.h"
#include "fixtures/qml_harness.h"
#include "fixtures/round_trip.h"
#include "fixtures/test_http_server.h"
#include "fixtures/tokens.h"
#include "presentation/library/library_playlists_controller.h"
#include "services/auth/memory_token_store.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>

using namespace orvane;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;
using orvane::test::tokenFor;

namespace {

const QByteArray kPage = R"(
import QtQuick
import QtQuick.Controls
import Orvane

ApplicationWindow {
    width: 900
    height: 700
    visible: true
    property string addedTo
    PlaylistPickerModal {
        objectName: "picker"
        trackId: "t5"
        onAdded: playlistId => addedTo = playlistId
    }
}
)";

const QByteArray kThree = R"([{"id":"p1","title":"Rock Classics","user_id":"u1"},
    {"id":"p2","title":"Chill","user_id":"u1"},
    {"id":"p3","title":"HARD ROCKers","user_id":"u1"}])";
const QByteArray kFour = R"([{"id":"p1","title":"Rock Classics","user_id":"u1"},
    {"id":"p4","title":"Fresh","user_id":"u1"},
    {"id":"p2","title":"Chill","user_id":"u1"},
    {"id":"p3","title":"HARD ROCKers","user_id":"u1"}])";

} // namespace

class TestPlaylistPicker : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<AppScope> scope;
    QQuickWindow *window = nullptr;

    QList<QQuickItem *> all(const QString &name, QQuickItem *root = nullptr) const {
        return test::itemsNamed(root ? root : window->contentItem(), name);
    }
    // The rows shown now, by title.
    QHash<QString, QPointer<QQuickItem>> rows() const {
        QHash<QString, QPointer<QQuickItem>> out;
        for (QQuickItem *row : all("PlaylistPickerItem")) {
            const QList<QQuickItem *> titles = all("pickerItemTitle", row);
            if (!titles.isEmpty())
                out.insert(titles.first()->property("text").toString(), row);
        }
        return out;
    }
    bool shows(QQuickItem *row, const char *name) const { return !all(name, row).isEmpty(); }
    // The rows are laid out and every look a row took at its playlist has arrived and been
    // answered.
    bool settled() {
        return QQuickTest::qWaitForPolish(window) && test::roundTrip(scope->apiClient(), *server);
    }
    qsizetype loads(const QString &id) const {
        return server->requestsTo("/api/v1/playlists/" + id).size();
    }

private slots:
    void init() {
        server = std::make_unique<TestHttpServer>();
        server->on("GET", "/api/v1/playlists/", ScriptedResponse::json(kThree));
        server->on("GET", "/api/v1/likes/playlists", ScriptedResponse::json("[]"));
        // p2 holds the track; the others do not.
        for (const char *id : {"p1", "p3", "p4"}) {
            const QByteArray body =
                QByteArray("{\"id\":\"") + id + "\",\"title\":\"x\",\"tracks\":[{\"id\":\"t1\"}]}";
            server->on("GET", QString("/api/v1/playlists/") + id, ScriptedResponse::json(body));
        }
        server->on("GET", "/api/v1/playlists/p2",
                   ScriptedResponse::json(R"({"id":"p2","title":"Chill","tracks":[{"id":"t5"}]})"));
        server->on("POST", "/api/v1/playlists/p3/tracks", ScriptedResponse::json("{}", 201));
        dir = std::make_unique<QTemporaryDir>();
        scope = std::make_unique<AppScope>();
        scope->setSessionOptions(
            {.tokenStore = std::make_shared<MemoryTokenStore>(QHash<QString, QString>{
                 {"auth.accessToken", tokenFor("u1")}, {"auth.userId", "u1"}}),
             .apiBaseUrl = server->baseUrl(),
             .settingsFile = dir->filePath("settings.ini")});
        QTRY_VERIFY(scope->authStatus());
    }
    void cleanup() {
        window = nullptr;
        scope.reset();
        dir.reset();
        server.reset();
    }

    void rowsStayAndEachPlaylistIsLoadedOnce() {
        test::QmlHarness qml;
        window = qobject_cast<QQuickWindow *>(qml.loadText(kPage));
        QVERIFY(window);
        QTRY_VERIFY(window->isExposed());
        QObject *picker = window->findChild<QObject *>("picker");
        QVERIFY(picker);
        QMetaObject::invokeMethod(picker, "open");
        QTRY_COMPARE(rows().size(), 3);
        QTRY_VERIFY(shows(rows().value("Chill"), "addedIcon"));
        QVERIFY(settled());
        for (const QString &id : QStringList{"p1", "p2", "p3"})
            QCOMPARE(loads(id), 1);
        const QHash<QString, QPointer<QQuickItem>> before = rows();
        QVERIFY(shows(before.value("Rock Classics"), "addButton"));

        // The library reloads with one more playlist: one more row, the others untouched.
        server->replace("GET", "/api/v1/playlists/", ScriptedResponse::json(kFour));
        scope->libraryPlaylists()->refresh();
        QTRY_COMPARE(rows().size(), 4);
        QVERIFY(settled());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(!it.value().isNull(), qPrintable("the row of " + it.key() + " was rebuilt"));
        QVERIFY(shows(before.value("Chill"), "addedIcon"));
        for (const QString &id : QStringList{"p1", "p2", "p3", "p4"})
            QCOMPARE(loads(id), 1);

        // Narrowing and widening the search: the rows that stay are kept, none is looked at
        // again.
        QQuickItem *field = all("pickerSearchField").value(0);
        QVERIFY(field);
        field->setProperty("text", "ROCK");
        QTRY_COMPARE(rows().size(), 2);
        QVERIFY(!before.value("Rock Classics").isNull());
        field->setProperty("text", "");
        QTRY_COMPARE(rows().size(), 4);
        QVERIFY(settled());
        for (const QString &id : QStringList{"p1", "p2", "p3", "p4"})
            QCOMPARE(loads(id), 1);

        // Adding to one playlist: its row turns to a check, the picker closes with its id.
        QPointer<QQuickItem> hard = before.value("HARD ROCKers");
        QQuickItem *add = all("addButton", hard).value(0);
        QVERIFY(add);
        QMetaObject::invokeMethod(add, "clicked");
        QTRY_COMPARE(window->property("addedTo").toString(), QString("p3"));
        QCOMPARE(server->requestsTo("/api/v1/playlists/p3/tracks").size(), 1);
        QTRY_VERIFY(!picker->property("visible").toBool());
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }
};

QTEST_MAIN(TestPlaylistPicker)
#include "tst_playlist_picker.moc"
