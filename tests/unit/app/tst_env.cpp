/*
 * Checks that Env::validate() accepts a complete set of settings and throws a StateError naming
 * the empty ones. Called without a list it covers the build's own settings; the other tests pass
 * made-up name and value pairs.
 */
#include "app/env.h"

#include <QTest>

using namespace orvane;
using Settings = QList<std::pair<QString, QString>>;

class TestEnv : public QObject {
    Q_OBJECT

private slots:
    void builtSettingsAreComplete() {
        Env::validate();
        QCOMPARE(Env::appVersion(), QString("1.0.6"));
        QVERIFY(Env::storageBaseUrl().endsWith("/music-files"));
    }

    void missingSettingsAreNamedInOrder_data() {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QString>("expectedPrefix");

        QTest::newRow("one empty")
            << Settings{{"A", "x"}, {"B", ""}} << "Missing environment variables: B. ";
        // A and C are empty and B is filled, so the message lists "A, C". The full stop in the
        // prefix ends the list, so a further name would fail the check.
        QTest::newRow("two empty, in checking order") << Settings{{"A", ""}, {"B", "x"}, {"C", ""}}
                                                      << "Missing environment variables: A, C. ";
    }

    void missingSettingsAreNamedInOrder() {
        QFETCH(Settings, settings);
        QFETCH(QString, expectedPrefix);
        try {
            Env::validate(settings);
            QFAIL("no error");
        } catch (const StateError &e) {
            const QString message = QString::fromUtf8(e.what());
            QVERIFY2(message.startsWith(expectedPrefix), qPrintable(message));
            QVERIFY(message.contains("build-time"));
        }
    }

    void allFilledPasses() { Env::validate({{"A", "x"}, {"B", "y"}}); }
};

// No application object is created, so Env has to work without one.
QTEST_APPLESS_MAIN(TestEnv)
#include "tst_env.moc"
