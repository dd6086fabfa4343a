// The moderation badge names and colours each status it is given as a ModerationStatus value,
// the way the studio's rows and cards hand it over from the records.
#include "domain/entities/track.h"
#include "fixtures/qml_harness.h"

#include <QColor>
#include <QQuickItem>
#include <QTest>

using namespace orvane;

// Each data row loads a small QML scene through the harness, hands it a Track carrying the row's
// status as a QVariant property, and reads back the badge's tint and text. Every row builds its
// own harness and scene, and ends by requiring that QML gave no warnings.
class TestStatusBadge : public QObject {
    Q_OBJECT

private slots:
    void namesAndColoursEachStatus_data() {
        QTest::addColumn<ModerationStatus>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("tint");
        QTest::newRow("draft") << ModerationStatus::Draft << "Draft"
                               << QColor::fromRgbF(1, 1, 1, 0.38);
        QTest::newRow("pending") << ModerationStatus::Pending << "Pending" << QColor("#F5A623");
        QTest::newRow("approved") << ModerationStatus::Approved << "Approved" << QColor("#1DB954");
        QTest::newRow("rejected") << ModerationStatus::Rejected << "Rejected" << QColor("#E5484D");
    }
    void namesAndColoursEachStatus() {
        QFETCH(ModerationStatus, status);
        QFETCH(QString, text);
        QFETCH(QColor, tint);
        test::QmlHarness qml;
        QObject *root = qml.loadText(R"(
import QtQuick
import Orvane
Item {
    property var track
    StatusBadge { objectName: "badge"; status: track ? track.moderationStatus : ModerationStatus.Draft }
}
)");
        QVERIFY(root);
        Track track;
        track.moderationStatus = status;
        // Until this line the scene has no track and its binding falls back to Draft. Setting the
        // property re-evaluates it, so the "pending" row moves from Draft to Pending, and the tint
        // is compared at once, without a wait.
        root->setProperty("track", QVariant::fromValue(track));
        auto *badge = root->findChild<QQuickItem *>("badge");
        QVERIFY(badge);
        QCOMPARE(badge->property("tint").value<QColor>(), tint);
        const auto texts = badge->findChildren<QQuickItem *>();
        QStringList shown;
        for (QQuickItem *item : texts) {
            if (item->inherits("QQuickText"))
                shown << item->property("text").toString();
        }
        // Comparing the whole list requires exactly one text item in the badge; a second label
        // fails, even an empty one.
        QCOMPARE(shown, QStringList{text});
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }
};

QTEST_MAIN(TestStatusBadge)
#include "tst_status_badge.moc"
