// Dates and compact counts formatted in C++ follow a language switch at once, like the qsTr
// texts beside them: in the shared views' bindings, and on a page that shows both (an announced
// track: its play count, its release date in the header and in the release panel).
#include "app/app_scope.h"
#include "data/utils/storage_path_resolver.h"
#include "fixtures/qml_harness.h"
#include "fixtures/screen_driver.h"
#include "platform_process.h"
#include "presentation/widgets/catalog_format.h"
#include "services/auth/memory_token_store.h"
#include "services/localization/locale_controller.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

// Built without a time zone, so it is local time and its calendar day is March 5 on whatever
// machine the test runs.
const QDateTime kDay = QDateTime(QDate(2026, 3, 5), QTime(14, 30));

// The aliases expose the inner texts on the root item, so the test reads them with
// root->property(). day has no value in the QML itself; the test sets it after loading, which
// makes the date bindings run again.
const QByteArray kBindings = R"(
import QtQuick
import Orvane
Item {
    property date day
    property alias count: countText.text
    property alias date: dateText.text
    property alias wrapped: wrappedText.text
    property int plays: 1234
    property alias wrappedCount: wrappedCountText.text
    Text { id: countText; text: CatalogFormat.compactCount(1234) }
    Text { id: dateText; text: CatalogFormat.date(day, "yMMMMd") }
    // The wrapped function's own inputs stay dependencies of the binding.
    Text { id: wrappedCountText; text: CatalogFormat.localized(() => "" + plays) }
    // A page helper that formats in C++ (it reads nothing that notifies by itself).
    Text { id: wrappedText; text: CatalogFormat.localized(() => PageFormat.dateAsRead(day, "yMMMd")) }
}
)";

} // namespace

// Checks the same behaviour at two levels: bare bindings without a platform behind them, then a
// real page filled from a running PlatformProcess. Both tests go from English to Russian and back,
// and look at the collected QML warnings last.
class TestFormattedTextsFollowLanguage : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void sharedBindingsFollowTheSwitch() {
        AppScope scope;
        // The harness here loads kBindings and no application page, so no platform process is
        // started for this test. The system language is fixed to English, which the first expected
        // texts rely on.
        scope.setSessionOptions({std::make_shared<MemoryTokenStore>(), QUrl("http://127.0.0.1:9"),
                                 dir_.filePath("bindings.ini"), QLocale(QLocale::English)});
        LocaleController *locale = scope.localeController();
        test::QmlHarness qml;
        locale->attachEngine(&qml.engine());
        QObject *root = qml.loadText(kBindings);
        QVERIFY(root);
        root->setProperty("day", kDay);
        QCOMPARE(root->property("count").toString(), QString("1.2K"));
        QCOMPARE(root->property("date").toString(), QString("March 5, 2026"));
        QCOMPARE(root->property("wrapped").toString(), QString("Mar 5, 2026"));

        // plays is read inside the arrow function, not in the binding's own expression. The text
        // can go from "1234" to "99" only if that inner read was recorded as a dependency.
        root->setProperty("plays", 99);
        QCOMPARE(root->property("wrappedCount").toString(), QString("99"));

        locale->setLocale("ru");
        // At once: no page change, no event loop turn needed.
        QCOMPARE(root->property("count").toString(), CatalogFormat::compactCountIn(1234, "ru"));
        // The expected text comes from the same formatter with the language passed explicitly, so
        // the test does not hard-code the Russian spelling.
        QCOMPARE(root->property("date").toString(), CatalogFormat::dateIn(kDay, "yMMMMd", "ru"));
        QCOMPARE(root->property("wrapped").toString(), CatalogFormat::dateIn(kDay, "yMMMd", "ru"));
        // Guards the comparisons above: if the formatter ignored its language argument, both sides
        // would be "1.2K" and still match.
        QVERIFY(root->property("count").toString() != QString("1.2K"));

        locale->setLocale("en");
        QCOMPARE(root->property("count").toString(), QString("1.2K"));
        QCOMPARE(root->property("date").toString(), QString("March 5, 2026"));
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }

    void anAnnouncedTrackPageFollowsTheSwitch() {
        PlatformProcess platform;
        QVERIFY2(platform.start(), platform.output().constData());
        HttpClient http(platform.baseUrl());
        const QJsonDocument upcoming = http.get("/api/v1/tracks/upcoming").json();
        // The answer may be a bare array or an object holding the array under "items"; anything
        // else gives an empty list, which the next check reports.
        QJsonArray list =
            upcoming.isArray() ? upcoming.array() : upcoming.object().value("items").toArray();
        QVERIFY2(!list.isEmpty(), "the demo catalogue should announce tracks");
        // The id goes through QVariant because QJsonValue::toString() gives an empty string for a
        // number, while this way a numeric id 12 becomes "12".
        const QString id = list.first().toObject().value("id").toVariant().toString();

        test::ScreenDriver driver;
        AppScope::SessionOptions options;
        options.tokenStore = std::make_shared<MemoryTokenStore>();
        options.apiBaseUrl = QUrl(platform.baseUrl());
        // dir_ is shared by the tests of this class, so a file name of its own keeps settings
        // saved by the other test out of this one.
        options.settingsFile = dir_.filePath("page.ini");
        options.systemLocale = QLocale(QLocale::English);
        driver.makeScope(options);
        StoragePathResolver::setBaseUrl(platform.baseUrl() + "/music-files");
        QVERIFY(driver.open("/track/" + id));
        // find() is checked for null first, since the entry may not exist while the page is still
        // loading.
        QTRY_VERIFY_WITH_TIMEOUT(
            driver.find("meta_event") && driver.find("meta_event")->isVisible(), 10000);
        // The text item has the same name in the different entries, so it is looked up inside the
        // entry named by meta.
        auto textOf = [&](const char *meta) {
            return driver.find("metaText", driver.find(meta))->property("text").toString();
        };
        QQuickItem *panelDate = driver.find("upcomingDateTime");
        QVERIFY(panelDate);
        // These English texts are the baseline: the Russian ones must differ from them, and the
        // return to English must restore them exactly.
        const QString playsEn = textOf("meta_play");
        const QString eventEn = textOf("meta_event");
        const QString panelEn = panelDate->property("text").toString();
        QVERIFY(!eventEn.isEmpty() && !panelEn.isEmpty());
        QQuickItem *page = driver.page();

        driver.scope().localeController()->setLocale("ru");
        QTRY_VERIFY(textOf("meta_event") != eventEn);
        // Checked without waiting: once the header has changed, the panel's date must have changed
        // too.
        QVERIFY(panelDate->property("text").toString() != panelEn);
        QCOMPARE(driver.page(), page); // the same page, not a new one
        // The Russian forms: genitive month names, and the compact count's own spelling.
        const QString eventRu = textOf("meta_event");
        QVERIFY2(eventRu.contains(QStringLiteral("г.")), qPrintable(eventRu));
        // A small count has no suffix and can read the same in both languages, so a difference is
        // demanded only for a shortened one such as "1.2K".
        if (playsEn.contains(QLatin1Char('K')) || playsEn.contains(QLatin1Char('M')))
            QVERIFY(textOf("meta_play") != playsEn);
        driver.shoot("language_switch_track_ru.png");

        driver.scope().localeController()->setLocale("en");
        QTRY_COMPARE(textOf("meta_event"), eventEn);
        QCOMPARE(textOf("meta_play"), playsEn);
        QCOMPARE(panelDate->property("text").toString(), panelEn);
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(driver.qml().warnings().join('\n')));
        driver.close();
    }
};

// The test class is declared in this .cpp file, so the moc output has to be included below for its
// meta-object code to be built.
QTEST_MAIN(TestFormattedTextsFollowLanguage)
#include "tst_formatted_texts_follow_language.moc"
