// The interface language: system default, the stored choice, switching and storing, and the
// string sets behind it.
#include "services/localization/app_localizations.h"
#include "services/localization/locale_controller.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

// With no loaded translation for this caption, translate() returns the source text itself, so
// "Language" stands for English and "Язык" shows that the Russian strings are installed in the
// application.
QString shownCaption() {
    return QCoreApplication::translate("LocaleSelector", "Language");
}

} // namespace

// The translations and the default QLocale belong to the whole process, not to one controller, so
// several tests check them beside the controller's own locale().
class TestLocaleController : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that init() can swap in a new folder; the old one is deleted from disk
    // together with its settings file.
    std::unique_ptr<QTemporaryDir> dir_;
    QString settingsFile() const { return dir_->filePath("settings.ini"); }
    // The local QSettings writes its value out when it is destroyed at the end of this method, so
    // the choice is in place before a test makes its controller.
    void store(const QString &code) {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        settings.setValue(LocaleController::kPreferredLocaleKey, code);
    }
    // The controller reads the stored choice in the turn of the event loop after its creation:
    // this delivers that turn's work.
    static void readStoredChoice() { QCoreApplication::sendPostedEvents(); }
    // The system language is handed in, so results do not depend on the machine running the test.
    // Controllers made within one test share a settings file, which lets a second one stand for
    // the next run.
    std::unique_ptr<LocaleController> make(QLocale::Language system) {
        return std::make_unique<LocaleController>(
            LocaleController::Options{QLocale(system), settingsFile()});
    }

private slots:
    // Qt Test calls this before each test function and each data row, so a choice stored by one
    // row cannot reach the next.
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }

    // A system language without a string set falls back to English. Ukrainian is listed to show
    // that it gets the same fallback and is not mapped to Russian.
    void systemLanguage_data() {
        QTest::addColumn<QLocale::Language>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << QLocale::German << "en";
        QTest::newRow("English") << QLocale::English << "en";
        QTest::newRow("Russian") << QLocale::Russian << "ru";
        QTest::newRow("Ukrainian") << QLocale::Ukrainian << "en";
    }

    void systemLanguage() {
        QFETCH(QLocale::Language, system);
        QFETCH(QString, expected);
        auto controller = make(system);
        readStoredChoice(); // nothing stored: the read changes nothing
        QCOMPARE(controller->locale(), expected);
        QCOMPARE(shownCaption(), expected == "ru" ? QString("Язык") : QString("Language"));
    }

    // System and stored language differ on purpose, so both stages can be told apart: ru straight
    // after construction, en once the event loop has run.
    void storedChoiceWinsOnceRead() {
        store("en");
        auto controller = make(QLocale::Russian);
        QSignalSpy changes(controller.get(), &LocaleController::localeChanged);
        // The first frames show the system language ...
        QCOMPARE(controller->locale(), QString("ru"));
        QCOMPARE(shownCaption(), QString("Язык"));
        // ... then the stored choice.
        QTRY_COMPARE(controller->locale(), QString("en"));
        // The spy was attached after construction, so the one signal counted is the switch from ru
        // to en.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(shownCaption(), QString("Language"));
        // The default QLocale has to follow the switch too, since code that formats with a plain
        // QLocale() takes its language from there.
        QCOMPARE(QLocale().language(), QLocale::English);
    }

    // The system language is Russian so that a wrong fallback would show: an unknown stored code
    // must leave ru in place and not reset the interface to en.
    void storedChoiceThatIsNotOffered() {
        store("de");
        auto controller = make(QLocale::Russian);
        readStoredChoice();
        QCOMPARE(controller->locale(), QString("ru"));
    }

    // The calls go en (no change), ru, then back to en, so the final choice equals the starting
    // language. It must still count as a choice: the read that is pending from construction may
    // not bring back the ru stored at the start.
    void choiceMadeBeforeTheReadWins() {
        store("ru");
        auto controller = make(QLocale::English);
        controller->setLocale("en"); // the current one: nothing happens
        controller->setLocale("ru");
        controller->setLocale("en");
        readStoredChoice();
        QCOMPARE(controller->locale(), QString("en"));
        // The file began with ru, so finding en here shows that the last call was stored as well
        // as applied.
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat)
                     .value(LocaleController::kPreferredLocaleKey)
                     .toString(),
                 QString("en"));
    }

    // German has no string set, so the controller starts in en and the call to setLocale("ru") is
    // a real change with one signal.
    void switchingStores() {
        auto controller = make(QLocale::German);
        QSignalSpy changes(controller.get(), &LocaleController::localeChanged);
        controller->setLocale("ru");
        QCOMPARE(controller->locale(), QString("ru"));
        QVERIFY(controller->isRussian());
        QCOMPARE(changes.count(), 1);
        QCOMPARE(shownCaption(), QString("Язык"));
        QCOMPARE(QCoreApplication::translate("LocaleSelector", "Russian"), QString("Русский"));
        QCOMPARE(QLocale().language(), QLocale::Russian);
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat)
                     .value(LocaleController::kPreferredLocaleKey)
                     .toString(),
                 QString("ru"));

        // The next run starts in the stored language.
        auto next = make(QLocale::German);
        // German alone would give en, so ru can come only from the file the first controller
        // wrote.
        QTRY_COMPARE(next->locale(), QString("ru"));
    }

    // Starting from en, none of these codes may cause a change. Codes are compared whole: "ru_RU"
    // is not shortened to "ru".
    void currentOrUnsupportedWritesNothing_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("current") << "en";
        QTest::newRow("not offered") << "de";
        QTest::newRow("with a country") << "ru_RU";
        QTest::newRow("empty") << "";
    }

    void currentOrUnsupportedWritesNothing() {
        QFETCH(QString, code);
        auto controller = make(QLocale::German);
        // Getting the pending read out of the way first keeps it from mixing with the effects of
        // setLocale() below.
        readStoredChoice();
        QSignalSpy changes(controller.get(), &LocaleController::localeChanged);
        controller->setLocale(code);
        QCOMPARE(controller->locale(), QString("en"));
        QCOMPARE(changes.count(), 0);
        // The folder is new for each row, so the file would exist only if something had been
        // written to it.
        QVERIFY(!QFile::exists(settingsFile()));
    }

    // Support is an exact, case-sensitive match on the bare language code, hence the rows for "EN"
    // and "en_US".
    void stringSets_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("supported");
        QTest::newRow("en") << "en" << true;
        QTest::newRow("ru") << "ru" << true;
        QTest::newRow("de") << "de" << false;
        QTest::newRow("EN") << "EN" << false;
        QTest::newRow("en_US") << "en_US" << false;
        QTest::newRow("empty") << "" << false;
    }

    // isSupported() and lookup() must agree. If lookup() returns for an unsupported code, the
    // check after it fails; if it throws for a supported one, the check in the handler fails.
    void stringSets() {
        QFETCH(QString, code);
        QFETCH(bool, supported);
        QCOMPARE(AppLocalizations::isSupported(code), supported);
        try {
            const AppLocalizations strings = AppLocalizations::lookup(code);
            QVERIFY(supported);
            QCOMPARE(strings.languageCode(), code);
            QVERIFY2(QFile::exists(strings.translationFile()),
                     qPrintable(strings.translationFile()));
        } catch (const UnsupportedLocaleError &e) {
            QVERIFY(!supported);
            const QString message = QString::fromUtf8(e.what());
            const QString start =
                "AppLocalizations.delegate failed to load unsupported locale \"" + code + "\". ";
            QVERIFY2(message.startsWith(start), qPrintable(message));
            // The message has to go on after the fixed beginning, so a bare "failed to load" text
            // is not enough.
            QVERIFY(message.size() > start.size());
        }
        // Lists compare element by element, so the order en, ru is part of what is checked.
        QCOMPARE(AppLocalizations::supportedLanguages(), (QStringList{"en", "ru"}));
    }
};

// A QCoreApplication is enough for translations and posted events, so the test needs no display.
QTEST_GUILESS_MAIN(TestLocaleController)
#include "tst_locale_controller.moc"
