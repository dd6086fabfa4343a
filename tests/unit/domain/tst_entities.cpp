/*
 * Checks two rules of the entities: how a status word from outside becomes a ModerationStatus, and
 * when a track counts as released. Both are table tests, and the release check gets its "now" as
 * an argument, so it does not depend on the clock.
 */
#include "domain/entities/moderation_status.h"
#include "domain/entities/track.h"

#include <QTest>

using namespace orvane;

class TestEntities : public QObject {
    Q_OBJECT

private slots:
    // Letter case is ignored, and unknown, empty or absent words fall back to pending, so an
    // unrecognised status is not shown as approved.
    void moderationStatus_data() {
        QTest::addColumn<QVariant>("input"); // invalid = absent
        QTest::addColumn<int>("expected");
        const auto approved = int(ModerationStatus::Approved);
        const auto pending = int(ModerationStatus::Pending);
        QTest::newRow("APPROVED") << QVariant("APPROVED") << approved;
        QTest::newRow("Approved") << QVariant("Approved") << approved;
        QTest::newRow("published") << QVariant("published") << approved;
        QTest::newRow("PUBLISHED") << QVariant("PUBLISHED") << approved;
        QTest::newRow("draft") << QVariant("Draft") << int(ModerationStatus::Draft);
        QTest::newRow("rejected") << QVariant("REJECTED") << int(ModerationStatus::Rejected);
        QTest::newRow("PENDING") << QVariant("PENDING") << pending;
        QTest::newRow("other word") << QVariant("archived") << pending;
        QTest::newRow("empty") << QVariant("") << pending;
        QTest::newRow("absent") << QVariant() << pending;
        QTest::newRow("blank before word is not trimmed") << QVariant(" approved") << pending;
    }
    void moderationStatus() {
        QFETCH(QVariant, input);
        QFETCH(int, expected);
        // An empty string is still a valid QVariant, so "" arrives as a present, empty text and
        // only the invalid one as absent.
        const std::optional<QString> value =
            input.isValid() ? std::optional<QString>(input.toString()) : std::nullopt;
        QCOMPARE(int(ModerationStatusX::fromString(value)), expected);
    }

    void isReleased_data() {
        QTest::addColumn<int>("offsetSeconds"); // release date relative to now
        QTest::addColumn<bool>("hasDate");
        QTest::addColumn<bool>("released");
        QTest::newRow("no date") << 0 << false << true;
        QTest::newRow("one second ahead") << 1 << true << false;
        // The limit is inclusive: a date equal to now is already released.
        QTest::newRow("exactly now") << 0 << true << true;
        QTest::newRow("past") << -3600 << true << true;
    }
    void isReleased() {
        QFETCH(int, offsetSeconds);
        QFETCH(bool, hasDate);
        QFETCH(bool, released);
        // Read once and used for both the date and the check; a second reading could be later and
        // blur the "exactly now" row.
        const QDateTime now = QDateTime::currentDateTime();
        Track t;
        if (hasDate)
            t.releaseDate = now.addSecs(offsetSeconds);
        QCOMPARE(t.isReleasedAt(now), released);
    }
};

QTEST_GUILESS_MAIN(TestEntities)
#include "tst_entities.moc"
