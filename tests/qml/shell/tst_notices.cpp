// The window's one snack bar: every screen's notice goes through Notices and one host shows it.
// A new notice replaces the one on screen (never two side by side), a notice goes after its
// display time unless it is persistent, and its action runs once and closes it.
#include "core/theme/app_theme.h"
#include "fixtures/qml_harness.h"
#include "presentation/shell/notices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace orvane;

namespace {

// A window with the host, a way to share, and a notice with an action that counts its runs.
const QByteArray kWindow = R"(
import QtQuick
import Orvane
Window {
    width: 800; height: 600; visible: true
    property int actionRuns: 0
    NoticeHost {}
    function share() { return ShareUtils.shareTrack(contentItem, "7", "First song") }
    function showWithAction(text) {
        Notices.show(text, { actionText: "Undo", persistent: true }, () => actionRuns++)
    }
}
)";

} // namespace

class TestNotices : public QObject {
    Q_OBJECT

    std::unique_ptr<test::QmlHarness> qml_;
    QQuickWindow *window_ = nullptr;
    Notices *notices_ = nullptr;

    void open() {
        qml_ = std::make_unique<test::QmlHarness>();
        window_ = qobject_cast<QQuickWindow *>(qml_->loadText(kWindow));
        QVERIFY(window_);
        notices_ = Notices::of(window_);
        QVERIFY(notices_);
        QTRY_VERIFY(window_->isExposed());
    }
    QList<QQuickItem *> shownHosts() const {
        return test::itemsNamed(window_->contentItem(), QStringLiteral("NoticeHost"));
    }
    QQuickItem *host() const { return test::firstItemNamed(window_->contentItem(), "NoticeHost"); }
    QString shownText() const {
        return test::firstItemNamed(host(), "snackBarText")->property("text").toString();
    }
    QQuickItem *action() const { return test::firstItemNamed(host(), "snackBarAction"); }
    void click(QQuickItem *item) {
        QTest::mouseClick(
            window_, Qt::LeftButton, {},
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    void expectClean() {
        QVERIFY2(qml_->warnings().isEmpty(), qPrintable(qml_->warnings().join('\n')));
    }

private slots:
    void cleanup() {
        qml_.reset();
        window_ = nullptr;
        notices_ = nullptr;
    }

    // "Link copied" is replaced by the next notice, whichever screen posts it.
    void theNextNoticeReplacesTheShareNotice_data() {
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a catalogue notice") << "catalogue"
                                            << "Added to playlist";
        QTest::newRow("a second share") << "share"
                                        << "Link copied: First song";
        QTest::newRow("a studio notice") << "studio"
                                         << "Error: HTTP 500: boom";
    }
    void theNextNoticeReplacesTheShareNotice() {
        QFETCH(QString, next);
        QFETCH(QString, expected);
        open();
        QVariant link;
        QMetaObject::invokeMethod(window_, "share", Q_RETURN_ARG(QVariant, link));
        QVERIFY(link.toString().endsWith("/track/7"));
        QCOMPARE(QGuiApplication::clipboard()->text(), link.toString());
        QTRY_COMPARE(shownHosts().size(), 1);
        QCOMPARE(shownText(), QString("Link copied: First song"));
        QVERIFY(action()->isVisible());
        QCOMPARE(action()->property("text").toString(), QString("OK"));

        if (next == "catalogue") {
            // What a catalogue page's notice handle does.
            QObject *handle = qml_->loadText("import Orvane\nCatalogNotice {}");
            QVERIFY(handle);
            QMetaObject::invokeMethod(handle, "show", Q_ARG(QVariant, "Added to playlist"));
            delete handle;
        } else if (next == "share") {
            QMetaObject::invokeMethod(window_, "share", Q_RETURN_ARG(QVariant, link));
        } else {
            notices_->show(QStringLiteral("Error: HTTP 500: boom"));
        }
        QTRY_COMPARE(shownText(), expected);
        QCOMPARE(shownHosts().size(), 1);
        // The share notice's "OK" went with it; a share again brings its own.
        QCOMPARE(action()->isVisible(), next == "share");
        expectClean();
    }

    void aNoticeGoesAfterItsDisplayTime() {
        open();
        notices_->show(QStringLiteral("Saved"), {{"displayMs", 300}});
        QTRY_VERIFY(host()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!host()->isVisible(), 2000);
        QVERIFY(!notices_->isVisible());

        // Replacing a notice starts the clock again with the new one's time. A coarse timer
        // may be set up to 5 % late, so the clock reads at most that over the display time.
        const auto runsFor = [this](int displayMs) {
            const int left = notices_->remainingMs();
            return left > 0 && left <= displayMs + displayMs / 20 + 1;
        };
        notices_->show(QStringLiteral("First"), {{"displayMs", 400}});
        QVERIFY2(runsFor(400), qPrintable(QString::number(notices_->remainingMs())));
        notices_->show(QStringLiteral("Second"), {{"displayMs", 60000}});
        QVERIFY2(notices_->remainingMs() > 400,
                 qPrintable(QString::number(notices_->remainingMs())));
        QTRY_VERIFY(host()->isVisible());
        QTRY_COMPARE(shownText(), QString("Second"));
        notices_->show(QStringLiteral("Third"), {{"displayMs", 300}});
        QVERIFY2(runsFor(300), qPrintable(QString::number(notices_->remainingMs())));
        QTRY_VERIFY_WITH_TIMEOUT(!host()->isVisible(), 2000);
        expectClean();
    }

    void aPersistentNoticeStaysUntilItsAction() {
        open();
        QVariant link;
        QMetaObject::invokeMethod(window_, "share", Q_RETURN_ARG(QVariant, link));
        QTRY_VERIFY(host()->isVisible());
        // Persistent: no display time runs out.
        QCOMPARE(notices_->remainingMs(), -1);
        QVERIFY(notices_->isVisible());
        click(action());
        QTRY_VERIFY(!host()->isVisible());
        expectClean();
    }

    void theActionRunsOnceAndCloses() {
        open();
        QMetaObject::invokeMethod(window_, "showWithAction", Q_ARG(QVariant, "Removed"));
        QTRY_VERIFY(action() && action()->isVisible());
        QCOMPARE(action()->property("text").toString(), QString("Undo"));
        click(action());
        QTRY_VERIFY(!host()->isVisible());
        QCOMPARE(window_->property("actionRuns").toInt(), 1);
        notices_->triggerAction(); // nothing on screen: nothing runs
        QCOMPARE(window_->property("actionRuns").toInt(), 1);

        // A replaced notice's action is gone with it.
        QMetaObject::invokeMethod(window_, "showWithAction", Q_ARG(QVariant, "Removed"));
        notices_->show(QStringLiteral("Something else"));
        notices_->triggerAction();
        QCOMPARE(window_->property("actionRuns").toInt(), 1);

        // A C++ action, posted by a controller.
        int runs = 0;
        notices_->post({.text = QStringLiteral("Retry?"),
                        .actionText = QStringLiteral("Retry"),
                        .action = [&runs] {
                            ++runs;
                        }});
        QTRY_VERIFY(action()->isVisible());
        click(action());
        QCOMPARE(runs, 1);
        QVERIFY(!notices_->isVisible());
        expectClean();
    }

    // A failed sign-in reads in the error colour; the next plain notice does not.
    void anErrorNoticeIsRed() {
        open();
        notices_->show(QStringLiteral("HTTP 401: no"), {{"error", true}});
        QTRY_VERIFY(host()->isVisible());
        QCOMPARE(host()->property("color").value<QColor>(), QColor::fromRgba(AppTheme::kError));
        notices_->show(QStringLiteral("Email and password are required"));
        QTRY_VERIFY(host()->property("color").value<QColor>() !=
                    QColor::fromRgba(AppTheme::kError));
        expectClean();
    }
};

QTEST_MAIN(TestNotices)
#include "tst_notices.moc"
