// Editing a long library list in place: with 60 liked songs scrolled to the bottom, unliking one
// there (with the row's own button, as a user does) and liking another elsewhere (as the player
// bar does) leave the list where it was scrolled and keep every other row's delegate alive,
// instead of rebuilding the view and jumping back to the top. Runs in the real root view
// against the stand-in platform.
#include "data/utils/storage_path_resolver.h"
#include "fixtures/screen_driver.h"
#include "fixtures/tokens.h"
#include "platform_process.h"
#include "presentation/library/liked_tracks_controller.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>
#include <QQmlProperty>
#include <QTest>
#include <QtQuickTest/quicktest.h>

using namespace orvane;

class TestLibraryListEdits : public QObject {
    Q_OBJECT

    std::unique_ptr<PlatformProcess> platform;
    std::unique_ptr<HttpClient> http;
    test::ScreenDriver driver;
    QByteArray token;
    QStringList released; // released tracks of the catalogue, by id
    static constexpr int kLiked = 60;

    QString warnings() { return driver.qml().warnings().join('\n'); }

    QQuickItem *open(const QString &path) {
        driver.makeScope(test::signedInStore(QString::fromUtf8(token)), QUrl(platform->baseUrl()));
        StoragePathResolver::setBaseUrl(platform->baseUrl() + "/music-files");
        return driver.open(path);
    }

    // The rows the list has built now, by the id of the track each shows.
    static QHash<QString, QPointer<QQuickItem>> delegatesOf(QQuickItem *list) {
        QHash<QString, QPointer<QQuickItem>> rows;
        auto *content = list->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *child : content->childItems()) {
            if (child->objectName() != QLatin1String("TrackListTile") || !child->isVisible())
                continue;
            const QString id = QQmlProperty::read(child, "trackId").toString();
            if (!id.isEmpty())
                rows.insert(id, child);
        }
        return rows;
    }

    static qreal contentY(QQuickItem *list) { return list->property("contentY").toReal(); }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        platform = std::make_unique<PlatformProcess>();
        QVERIFY2(platform->start(), platform->output().constData());
        http = std::make_unique<HttpClient>(platform->baseUrl());
        token = http->signIn("scroller@orvane.test");
        QVERIFY(!token.isEmpty());
        const QJsonArray tracks = http->get("/api/v1/tracks").json().array();
        for (const QJsonValue &t : tracks) {
            const QJsonObject o = t.toObject();
            const QString date = o.contains("release_date") ? o.value("release_date").toString()
                                                            : o.value("releaseDate").toString();
            const QDateTime when = QDateTime::fromString(date, Qt::ISODateWithMs);
            if (date.isEmpty() || (when.isValid() && when <= QDateTime::currentDateTime()))
                released << o.value("id").toVariant().toString();
        }
        QVERIFY2(released.size() > kLiked, qPrintable(QString::number(released.size())));
        for (int i = 0; i < kLiked; ++i) {
            const QByteArray body = "{\"track_id\":\"" + released.at(i).toUtf8() + "\"}";
            QCOMPARE(http->post("/api/v1/likes/tracks", body, token).status / 100, 2);
        }
    }
    void cleanupTestCase() {
        driver.close();
        http.reset();
        platform.reset();
    }

    void unlikingFarDownKeepsThePlaceAndTheRows() {
        QQuickItem *page = open("/library");
        QVERIFY(page);
        LikedTracksController *liked = driver.scope().likedTracks();
        QTRY_VERIFY_WITH_TIMEOUT(liked->hasData(), 10000);
        QCOMPARE(liked->count(), kLiked);
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = driver.find("likedList")) != nullptr && list->isVisible());

        // To the bottom, and let it settle.
        QTRY_VERIFY(list->property("contentHeight").toReal() > list->height() * 3);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QTRY_VERIFY(list->property("atYEnd").toBool());
        QVERIFY(QQuickTest::qWaitForPolish(driver.window())); // the rows there laid out
        const qreal scrolled = contentY(list);
        QVERIFY2(scrolled > list->height() * 2, qPrintable(QString::number(scrolled)));

        // A row near the bottom, with rows below it.
        const QHash<QString, QPointer<QQuickItem>> before = delegatesOf(list);
        QVERIFY(before.size() >= 5);
        const QStringList order = [&] {
            QStringList ids;
            for (const QString &id : liked->likedTrackIds()) {
                if (before.contains(id))
                    ids << id;
            }
            return ids;
        }();
        QVERIFY(order.size() >= 5);
        const QString victim = order.at(order.size() - 3);
        QPointer<QQuickItem> victimRow = before.value(victim);
        QQuickItem *button = driver.find("removeLikeButton", victimRow);
        QVERIFY(button);
        const qreal victimY = victimRow->y();
        QVERIFY(driver.click(button));
        QTRY_VERIFY(!liked->isLiked(victim));
        QCOMPARE(liked->count(), kLiked - 1);
        // Any rebuild of the view is done, and rows it let go of are deleted.
        QVERIFY(QQuickTest::qWaitForPolish(driver.window()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Still down there: at most the removed row's height away. The removed row goes once
        // the view has let go of it.
        QTRY_VERIFY(victimRow.isNull() || !victimRow->isVisible());
        QVERIFY2(
            qAbs(contentY(list) - scrolled) <= 72 + 12,
            qPrintable(
                QStringLiteral("scrolled %1 before, %2 after").arg(scrolled).arg(contentY(list))));
        // Every other row is the same object, showing the same track; the row that followed the
        // removed one took its place.
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (it.key() == victim)
                continue;
            QVERIFY2(!it.value().isNull(), qPrintable("row of " + it.key() + " was rebuilt"));
            QCOMPARE(QQmlProperty::read(it.value(), "trackId").toString(), it.key());
        }
        const QString next = order.at(order.size() - 2);
        QTRY_COMPARE(before.value(next)->y(), victimY);
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(warnings()));

        // A like from elsewhere (the player bar, a card) puts a row in at the top: the rows
        // down here stay as they are.
        const QHash<QString, QPointer<QQuickItem>> shown = delegatesOf(list);
        const qreal scrolledNow = contentY(list);
        Track another;
        another.id = released.at(kLiked);
        another.title = QStringLiteral("Another");
        liked->toggleLike(another);
        QCOMPARE(liked->count(), kLiked);
        QVERIFY(QQuickTest::qWaitForPolish(driver.window())); // the new row laid out
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QVERIFY2(!it.value().isNull(), qPrintable("row of " + it.key() + " was rebuilt"));
        QVERIFY2(contentY(list) > list->height() * 2,
                 qPrintable(QStringLiteral("scrolled %1 before, %2 after")
                                .arg(scrolledNow)
                                .arg(contentY(list))));
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(warnings()));
    }
};

QTEST_MAIN(TestLibraryListEdits)
#include "tst_library_list_edits.moc"
