// The three addresses and the environment: only a development build (ORVANE_DEV_OVERRIDES)
// takes them from ORVANE_DEV_*_BASE_URL; a release build keeps what it was built with.
#include "app/build_config.h"
#include "app/env.h"

#include <QTest>
#include <functional>

using namespace orvane;

// Sets, empties and removes one environment variable per row and reads the matching Env getter
// after each step. One test body serves both kinds of build, with ORVANE_DEV_OVERRIDES choosing
// the expected value. The getter travels through the data table as a std::function, which is why
// that type is declared to the meta-type system here.
Q_DECLARE_METATYPE(std::function<QString()>)

class TestDevOverrides : public QObject {
    Q_OBJECT

private slots:
    void address_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("built");
        QTest::addColumn<std::function<QString()>>("read");
        QTest::newRow("api") << QByteArray("ORVANE_DEV_API_BASE_URL")
                             << QString::fromUtf8(build::apiBaseUrl)
                             << std::function<QString()>(&Env::apiBaseUrl);
        QTest::newRow("storage") << QByteArray("ORVANE_DEV_STORAGE_BASE_URL")
                                 << QString::fromUtf8(build::storageBaseUrl)
                                 << std::function<QString()>(&Env::storageBaseUrl);
        QTest::newRow("web") << QByteArray("ORVANE_DEV_WEB_BASE_URL")
                             << QString::fromUtf8(build::webBaseUrl)
                             << std::function<QString()>(&Env::webBaseUrl);
    }
    void address() {
        QFETCH(QByteArray, variable);
        QFETCH(QString, built);
        QFETCH(std::function<QString()>, read);
        const QString replacement = QStringLiteral("http://127.0.0.1:40999/elsewhere");
        // If the two were equal, an override could not be told from the built address.
        QVERIFY(built != replacement);

        // The variable may already be set in the environment the test was started from.
        qunsetenv(variable.constData());
        QCOMPARE(read(), built);
        qputenv(variable.constData(), "");
        QCOMPARE(read(), built); // empty: not set
        qputenv(variable.constData(), replacement.toUtf8());
        QCOMPARE(read(), ORVANE_DEV_OVERRIDES ? replacement : built);
        // The built address must return at once, so a getter may not cache an earlier answer.
        qunsetenv(variable.constData());
        QCOMPARE(read(), built);
    }
};

QTEST_MAIN(TestDevOverrides)
#include "tst_dev_overrides.moc"
