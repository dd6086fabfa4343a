// The language switch as shown: collapsed and expanded forms, switching in place (the page on
// screen stays), choosing from its menu, the window title in both languages, and which screens
// follow the language and which stay English.
#include "app/app_scope.h"
#include "app/routes/app_router.h"
#include "fixtures/qml_harness.h"
#include "services/auth/memory_token_store.h"
#include "services/localization/locale_controller.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace orvane;

namespace {

// Three selectors, one for each form, sit in one window and are told apart by objectName. marker
// is plain page state with no part in the language switch; a test sets it to see whether the page
// survives.
const QByteArray kPage = R"(
import QtQuick
import QtQuick.Controls
import Orvane

ApplicationWindow {
    width: 400
    height: 300
    visible: true
    property int marker: 0
    Column {
        spacing: 8
        LocaleSelector { objectName: "collapsed"; collapsed: true }
        LocaleSelector { objectName: "expanded"; width: 220 }
        LocaleSelector { objectName: "compact"; width: 220; compact: true }
    }
}
)";

// Finds the selector first and then the child within it, because the three selectors use the same
// child names. If either is absent the result is "<missing>", so a failed comparison tells a lost
// item from an empty text.
QString textOf(QObject *root, const char *selector, const char *child) {
    QObject *s = root->findChild<QObject *>(selector);
    QObject *c = s ? s->findChild<QObject *>(child) : nullptr;
    return c ? c->property("text").toString() : QStringLiteral("<missing>");
}

// Whether a visible item at or below `root` shows exactly `text`.
bool showsText(QQuickItem *root, const QString &text) {
    return test::textsShown(root).contains(text);
}

} // namespace

// Each test builds its own AppScope through makeScope(), with a chosen system language and an
// empty settings directory. The selector tests load kPage; the screen and title tests load the
// main window and attach its engine to the controller. cleanup() then drops the scope, so no
// language choice carries over to the next test.
class TestLocaleSelector : public QObject {
    Q_OBJECT

private:
    // Declared before scope_, so on destruction the scope goes first and its settings directory is
    // still there while it shuts down.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<AppScope> scope_;

    void makeScope(QLocale::Language system) {
        // The old scope is released before dir_ is replaced, because replacing dir_ deletes the
        // directory that holds the old scope's settings file.
        scope_.reset();
        dir_ = std::make_unique<QTemporaryDir>();
        scope_ = std::make_unique<AppScope>();
        // The settings file is new, so no saved language exists and the system language passed in
        // decides the starting one.
        scope_->setSessionOptions({std::make_shared<MemoryTokenStore>(), QUrl("http://127.0.0.1:9"),
                                   dir_->filePath("settings.ini"), QLocale(system)});
    }

private slots:
    // Qt Test runs this after each test function and each data row, failed ones included. The
    // QmlHarness is a local of the test, so it is already gone when the scope is released here.
    void cleanup() {
        scope_.reset();
        dir_.reset();
    }

    void formsAndInPlaceSwitch() {
        // German is neither of the two languages used here, so the English texts expected below
        // also check the fallback for other system languages.
        makeScope(QLocale::German);
        LocaleController *controller = scope_->localeController();
        test::QmlHarness qml;
        QObject *root = qml.loadText(kPage);
        QVERIFY(root);
        // Differs from the default of 0, so a page that was loaded again after the switch would
        // give itself away.
        root->setProperty("marker", 7);

        auto *collapsed = root->findChild<QQuickItem *>("collapsed");
        auto *expanded = root->findChild<QQuickItem *>("expanded");
        QVERIFY(collapsed && expanded);
        // The two forms hold the same children and differ in which are visible: the badge icon
        // when collapsed, the caption when expanded. Both children must therefore exist in both
        // forms.
        QVERIFY(collapsed->findChild<QQuickItem *>("localeBadgeIcon")->isVisible());
        QVERIFY(!collapsed->findChild<QQuickItem *>("localeCaption")->isVisible());
        QCOMPARE(collapsed->width(), collapsed->height()); // a round badge
        QVERIFY(!expanded->findChild<QQuickItem *>("localeBadgeIcon")->isVisible());
        QVERIFY(expanded->findChild<QQuickItem *>("localeCaption")->isVisible());
        QCOMPARE(textOf(root, "expanded", "localeCaption"), QString("Language"));
        QCOMPARE(textOf(root, "expanded", "localeName"), QString("English"));
        QCOMPARE(expanded->property("toolTipText").toString(), QString("Change language"));
        QVERIFY(
            expanded->findChild<QObject *>("localeName")->property("font").value<QFont>().bold());
        // The compact selector has the same width of 220 as the expanded one, so the difference
        // being checked is in height alone.
        QVERIFY(root->findChild<QQuickItem *>("compact")->height() < expanded->height());

        // QML reaches the application's scope and its controller, not copies of its own.
        QCOMPARE(expanded->property("controller").value<QObject *>(), controller);
        // The comparisons that follow do not wait, so the texts have to be updated by the time
        // setLocale() returns.
        controller->setLocale("ru");

        QCOMPARE(qml.engine().rootObjects().constLast(), root); // the same page, kept
        QCOMPARE(root->property("marker").toInt(), 7);
        QCOMPARE(textOf(root, "expanded", "localeCaption"), QString("Язык"));
        QCOMPARE(textOf(root, "expanded", "localeName"), QString("Русский"));
        QCOMPARE(expanded->property("toolTipText").toString(), QString("Сменить язык"));
        // The menu has not been opened, yet its entries can be read, because findChild() goes by
        // object parentage and not by visibility. The language names are translated as well: the
        // English entry reads "Английский" here, and the Russian one reads "Russian" after the
        // switch back.
        QCOMPARE(textOf(root, "expanded", "localeEnglish"), QString("Английский"));
        QCOMPARE(textOf(root, "expanded", "localeRussian"), QString("Русский"));

        controller->setLocale("en");
        QCOMPARE(textOf(root, "expanded", "localeName"), QString("English"));
        QCOMPARE(textOf(root, "expanded", "localeRussian"), QString("Russian"));
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }

    // Goes through real mouse events rather than calling setLocale(), so it covers the path from
    // the button through the menu to the controller and the settings file.
    void choosingFromTheMenu() {
        makeScope(QLocale::English);
        test::QmlHarness qml;
        auto *window = qobject_cast<QQuickWindow *>(qml.loadText(kPage));
        QVERIFY(window);
        // Mouse events are sent to the window by position, so it has to be on screen before the
        // first click.
        QTRY_VERIFY(window->isExposed());
        auto *expanded = window->findChild<QQuickItem *>("expanded");
        auto *button = expanded->findChild<QQuickItem *>("localeSelectorButton");
        QVERIFY(button);

        // mouseClick() takes window coordinates, so the centre of the button is mapped from its
        // own coordinates to the scene.
        QTest::mouseClick(
            window, Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QTRY_VERIFY(expanded->property("menuOpen").toBool());
        auto *russian = expanded->findChild<QQuickItem *>("localeRussian");
        QVERIFY(russian);
        // The entry may have no size until the menu has been laid out, and a click position worked
        // out before that would miss its centre. The position check that follows allows one pixel
        // of overlap with the button.
        QTRY_VERIFY(russian->isVisible() && russian->width() > 0);
        // The menu opens below the button.
        QVERIFY(russian->mapToScene(QPointF(0, 0)).y() >=
                button->mapToScene(QPointF(0, 0)).y() + button->height() - 1);
        QTest::mouseClick(
            window, Qt::LeftButton, {},
            russian->mapToScene(QPointF(russian->width() / 2, russian->height() / 2)).toPoint());

        // The click is handled through the event loop, so the new language is waited for; the name
        // and the saved value are then compared directly.
        QTRY_COMPARE(scope_->localeController()->locale(), QString("ru"));
        QCOMPARE(textOf(window, "expanded", "localeName"), QString("Русский"));
        // QSettings objects on the same file within one process share their values, so this one
        // sees the new language even if it has not been written to disk yet.
        QCOMPARE(QSettings(dir_->filePath("settings.ini"), QSettings::IniFormat)
                     .value("preferred_locale")
                     .toString(),
                 QString("ru"));
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }

    // A text with a Russian version switches with the language; the others, whole screens
    // among them, read the same in both.
    void screenTextsPerLanguage_data() {
        // Columns are the route to open, the text expected in Russian and the text expected in
        // English. A row with the same text twice states that this text is not translated.
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("sidebar navigation") << "/"
                                            << "Главная"
                                            << "Home";
        QTest::newRow("sidebar Launchpad entry, same in both") << "/"
                                                               << "Launchpad"
                                                               << "Launchpad";
        QTest::newRow("sidebar sign-in prompt") << "/"
                                                << "Войдите, чтобы синхронизировать ваш AI-опыт."
                                                << "Sign in to sync your AI music experience.";
        QTest::newRow("home search prompt, English only") << "/"
                                                          << "Search for artists, songs, albums..."
                                                          << "Search for artists, songs, albums...";
        QTest::newRow("idle player, English only") << "/"
                                                   << "Nothing playing"
                                                   << "Nothing playing";
        QTest::newRow("sign-in screen, English only") << "/auth/sign-in"
                                                      << "Welcome back"
                                                      << "Welcome back";
        QTest::newRow("browse page, English only")
            << "/genres"
            << "Explore genres, featured artists, trending tracks and recent releases."
            << "Explore genres, featured artists, trending tracks and recent releases.";
        QTest::newRow("library, English only") << "/library"
                                               << "Log in to see your playlists and liked songs"
                                               << "Log in to see your playlists and liked songs";
        QTest::newRow("history, English only") << "/recent"
                                               << "Sign in to browse your listening history"
                                               << "Sign in to browse your listening history";
        QTest::newRow("account, English only") << "/account"
                                               << "Manage your account and creator workspace."
                                               << "Manage your account and creator workspace.";
        // Nobody signs in during these rows and the token store starts new, so the studio's start
        // page shows its gate. The creation pages below are expected to show their own texts in
        // the same signed-out state.
        QTest::newRow("studio sign-in gate") << "/ai-studio"
                                             << "Необходима авторизация"
                                             << "Sign in required";
        QTest::newRow("artist creation field") << "/ai-studio/create"
                                               << "Имя артиста"
                                               << "Artist name";
        QTest::newRow("artist creation AI switch, English only") << "/ai-studio/create"
                                                                 << "AI-generated artist"
                                                                 << "AI-generated artist";
        QTest::newRow("band creation title") << "/ai-studio/band-create"
                                             << "Создание группы"
                                             << "Create Band";
    }
    // Runs once for each row, starting in Russian and switching to English while the page is open.
    // Route, window and scope are built anew for the next row.
    void screenTextsPerLanguage() {
        QFETCH(QString, location);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        makeScope(QLocale::Russian);
        LocaleController *controller = scope_->localeController();
        test::QmlHarness qml;
        QQuickWindow *window = qml.loadMain();
        QVERIFY(window);
        // The engine is attached before the router moves, so the requested page is opened with the
        // controller already connected to it.
        controller->attachEngine(&qml.engine());
        scope_->router()->go(location);
        // The page may still be loading after go(), so the text is waited for. The failure message
        // is the text itself, which tells what was missing from the screen.
        QTRY_VERIFY2(showsText(window->contentItem(), russian), qPrintable(russian));
        controller->setLocale("en");
        QTRY_VERIFY2(showsText(window->contentItem(), english), qPrintable(english));
        // With two different texts, the Russian one must be gone once the English one shows. With
        // equal texts this check would contradict the one just passed, so it is left out.
        if (russian != english)
            QVERIFY(!showsText(window->contentItem(), russian));
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }

    void windowTitleInBothLanguages() {
        makeScope(QLocale::Russian);
        LocaleController *controller = scope_->localeController();
        test::QmlHarness qml;
        QQuickWindow *window = qml.loadMain();
        QVERIFY(window);
        controller->attachEngine(&qml.engine());
        // Without Russian in effect the title check would prove nothing, since an untranslated
        // title reads the same. The language is therefore confirmed first, and then one known
        // translation.
        QCOMPARE(controller->locale(), QString("ru"));
        // The Russian strings are in effect ...
        QCOMPARE(QCoreApplication::translate("LocaleSelector", "Language"), QString("Язык"));
        // ... and the title stays the product's name.
        QCOMPARE(window->title(), QString("Orvane AI"));
        controller->setLocale("en");
        QCOMPARE(window->title(), QString("Orvane AI"));
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }
};

QTEST_MAIN(TestLocaleSelector)
#include "tst_locale_selector.moc"
