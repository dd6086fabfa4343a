// Text from the service reaches the screen as plain text: markup in a sign-in error page, a
// genre description and the track titles on Home is shown literally, and no picture it names
// is fetched. A long sign-in error stays a few lines inside the window, clear of the form. The
// views' sources give every text item an explicit format, so a new one cannot fall back to
// interpreting markup unnoticed. Set ORVANE_SHOT_DIR to keep pictures.
#include "fixtures/qml_harness.h"
#include "fixtures/screen_driver.h"
#include "fixtures/test_http_server.h"
#include "presentation/auth/auth_form.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QTest>
#include <QtQuickTest/quicktest.h>

using namespace orvane;
using orvane::test::ScriptedResponse;
using orvane::test::TestHttpServer;

namespace {

const QString kProbe = QStringLiteral("/probe.png");

// Bold text and a picture on the test server itself, which records whether it is asked for.
QString markup(const TestHttpServer &server) {
    return QStringLiteral("<b>Loud</b> words <img src=\"%1\"> end").arg(server.url(kProbe));
}

QByteArray json(const QJsonValue &value) {
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// Where an item sits, by the object names (or types) above it, for failure messages.
QString pathOf(QQuickItem *item) {
    QStringList parts;
    for (QQuickItem *p = item; p && parts.size() < 6; p = p->parentItem())
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                : p->objectName());
    return parts.join('/');
}

// Every text item below root (the controls' own labels included, hidden ones too) whose text
// holds `needle`.
QList<QQuickItem *> textsHolding(QQuickItem *root, const QString &needle) {
    return test::itemsWhere(
        root,
        [&](QQuickItem *item) {
            return (item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) &&
                   item->property("text").toString().contains(needle);
        },
        false);
}

QRectF sceneRect(QQuickItem *item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// A message of `length` characters: words, or one run with nowhere to break a line.
QString longMessage(qsizetype length, bool words) {
    QString text;
    text.reserve(length + 16);
    for (int i = 0; text.size() < length; ++i)
        text += words ? QStringLiteral("failure%1 ").arg(i) : QStringLiteral("x");
    return text.left(length);
}

} // namespace

class TestServiceText : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHttpServer> server;
    test::ScreenDriver driver;

    QQuickItem *find(const QString &name, QQuickItem *root = nullptr) {
        return driver.find(name, root);
    }
    void noWarnings() {
        QVERIFY2(driver.qml().warnings().isEmpty(), qPrintable(driver.qml().warnings().join('\n')));
    }
    QList<QQuickItem *> textsHolding(const QString &needle) {
        return ::textsHolding(driver.window()->contentItem(), needle);
    }
    bool anyShown(const QString &needle) {
        for (QQuickItem *item : textsHolding(needle)) {
            if (item->isVisible())
                return true;
        }
        return false;
    }

    // A picture asked for now, the way the views ask for theirs, and shown: once it is, any
    // picture a text asked for while it was laid out has reached the server (one loader asks
    // for them in turn).
    bool pictureRoundTrip(QQmlEngine &engine, QQuickWindow *window) {
        if (!QQuickTest::qWaitForPolish(window))
            return false;
        static int count = 0;
        const QString path = QStringLiteral("/round-trip-%1.png").arg(++count);
        QImage pixel(1, 1, QImage::Format_RGB32);
        pixel.fill(Qt::white);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        pixel.save(&buffer, "PNG");
        server->on("GET", path, ScriptedResponse::bytes(png, "image/png"));
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nImage { cache: false; source: \"%1\" }")
                              .arg(server->url(path))
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QQuickItem> image(qobject_cast<QQuickItem *>(component.create()));
        if (!image)
            return false;
        image->setParentItem(window->contentItem());
        const bool ready =
            QTest::qWaitFor([&] { return image->property("status").toInt() == 1; }, 10000);
        return ready && server->requestsTo(path).size() == 1;
    }

    // The sign-in screen stands outside the shell, where the driver does not look for a page:
    // start in the shell (the account page asks the service nothing) and go there.
    QQuickItem *openSignIn() {
        driver.makeScope({}, server->baseUrl());
        if (!driver.open("/account"))
            return nullptr;
        driver.scope().router()->go("/auth/sign-in");
        QQuickItem *page = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                QQuickItem *host = find("standalonePageHost");
                page = host ? host->property("currentPage").value<QQuickItem *>() : nullptr;
                return page && page->objectName() == "AuthScreen";
            },
            5000);
        return shown && driver.waitUntilShown(page) ? page : nullptr;
    }
    void submitSignIn() {
        find("emailFieldInput")->setProperty("text", "anna@example.org");
        find("passwordFieldInput")->setProperty("text", "pw-1");
        QVERIFY(driver.click(find("termsCheckBox")));
        QTRY_VERIFY(find("submitButton")->property("enabled").toBool());
        QVERIFY(driver.click(find("submitButton")));
    }

    // The error bar lies inside the window, its text inside the bar, and it covers no part of
    // the form.
    void verifyErrorBarBounded(QQuickItem *bar) {
        QVERIFY(bar && bar->isVisible());
        const QRectF window(0, 0, driver.window()->width(), driver.window()->height());
        const QRectF box = sceneRect(bar);
        QVERIFY2(window.contains(box), qPrintable(QStringLiteral("bar at %1,%2 %3x%4")
                                                      .arg(box.x())
                                                      .arg(box.y())
                                                      .arg(box.width())
                                                      .arg(box.height())));
        QQuickItem *label = find("snackBarText", bar);
        QVERIFY(label);
        QVERIFY(label->property("contentHeight").toReal() <= label->height() + 0.5);
        QVERIFY(label->property("contentWidth").toReal() <= label->width() + 0.5);
        for (const char *name :
             {"emailFieldInput", "passwordFieldInput", "termsCheckBox", "submitButton"}) {
            QQuickItem *part = find(name);
            QVERIFY2(part && !box.intersects(sceneRect(part)), name);
        }
    }

private slots:
    void init() { server = std::make_unique<TestHttpServer>(); }
    void cleanup() {
        driver.close();
        server.reset();
    }

    void markupIsShownAsText_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("sign-in error page") << "sign-in";
        QTest::newRow("genre description") << "genre";
        QTest::newRow("track titles on Home") << "home";
    }
    void markupIsShownAsText() {
        QFETCH(QString, where);
        const QString text = markup(*server);
        server->on("GET", kProbe, ScriptedResponse::bytes(QByteArray(), "image/png"));
        if (where == "sign-in") {
            const QString page =
                "<html><body><h1>Internal Error</h1><p>" + text + "</p></body></html>";
            server->on("POST", "/api/v1/auth/signin",
                       ScriptedResponse::text(page.toUtf8(), "text/html; charset=utf-8", 500));
            QVERIFY(openSignIn());
            submitSignIn();
        } else if (where == "genre") {
            server->on("GET", "/api/v1/genres/g1",
                       ScriptedResponse::json(json(
                           QJsonObject{{"id", "g1"}, {"name", "Ambient"}, {"description", text}})));
            for (const char *list : {"/api/v1/tracks/popular", "/api/v1/artists/",
                                     "/api/v1/albums/", "/api/v1/bands/"})
                server->on("GET", list, ScriptedResponse::json("[]"));
            driver.makeScope({}, server->baseUrl());
            QVERIFY(driver.open("/genres/g1"));
        } else {
            QJsonArray tracks;
            for (int i = 1; i <= 3; ++i)
                tracks.append(QJsonObject{{"id", QString::number(i)},
                                          {"title", QStringLiteral("%1 %2").arg(text).arg(i)},
                                          {"artist_id", "a1"},
                                          {"artist_name", "Neon Echo"},
                                          {"duration", 180}});
            server->on("GET", "/api/v1/tracks/popular", ScriptedResponse::json(json(tracks)));
            server->on("GET", "/api/v1/artists/", ScriptedResponse::json("[]"));
            server->on("GET", "/api/v1/genres/", ScriptedResponse::json("[]"));
            driver.makeScope({}, server->baseUrl());
            QVERIFY(driver.open("/"));
        }

        QTRY_VERIFY_WITH_TIMEOUT(anyShown("<b>Loud</b>"), 10000);
        // A picture named in the text, had it been read as markup, was asked for while the
        // text was laid out: it has arrived once a later picture has.
        QVERIFY(pictureRoundTrip(driver.qml().engine(), driver.window()));
        driver.shoot(QStringLiteral("service_text_%1.png").arg(where));

        const QList<QQuickItem *> items = textsHolding("<b>Loud</b>");
        QVERIFY(!items.isEmpty());
        for (QQuickItem *item : items) {
            QVERIFY2(item->property("text").toString().contains("<img src=\""),
                     qPrintable(pathOf(item)));
            QVERIFY2(item->property("textFormat").toInt() == Qt::PlainText,
                     qPrintable(pathOf(item) + " renders its text as markup"));
        }
        QVERIFY(server->requestsTo(kProbe).isEmpty());
        noWarnings();
    }

    void longSignInErrorStaysInItsBox_data() {
        QTest::addColumn<bool>("words");
        QTest::newRow("words") << true;
        QTest::newRow("one unbroken run") << false;
    }
    void longSignInErrorStaysInItsBox() {
        QFETCH(bool, words);
        const QString message = longMessage(5000, words);
        server->on("POST", "/api/v1/auth/signin",
                   ScriptedResponse::text(message.toUtf8(), "text/plain", 500));
        QQuickItem *page = openSignIn();
        QVERIFY(page);
        submitSignIn();
        QQuickItem *bar = find("NoticeHost");
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(find("snackBarText", bar)->property("text").toString().contains(message.left(40)));
        verifyErrorBarBounded(bar);
        driver.shoot(QStringLiteral("service_text_long_error_%1.png").arg(words ? "words" : "run"));

        // However much of a message reaches the screen, the bar keeps its bounds.
        auto *form = page->findChild<AuthForm *>();
        QVERIFY(form);
        emit form->failed(message);
        QTRY_VERIFY(find("snackBarText", bar)->property("text").toString() == message);
        verifyErrorBarBounded(bar);
        noWarnings();
    }

    // The studio's choice lists name the creator's genres and artists: the open list and the
    // chosen entry show them as text too.
    void studioChoiceListShowsNamesAsText() {
        server->on("GET", kProbe, ScriptedResponse::bytes(QByteArray(), "image/png"));
        test::QmlHarness qml;
        auto *window = qobject_cast<QQuickWindow *>(qml.loadText(R"(
import QtQuick
import Orvane
Window {
    id: win
    width: 480; height: 400; visible: true
    property string chosenId
    StudioComboBox {
        objectName: "genreChoice"
        x: 20; y: 20; width: 400
        label: "Genre"
        noneText: "None"
        onChosen: id => win.chosenId = id
    }
}
)"));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem *box = test::firstItemNamed(window->contentItem(), "genreChoice");
        QVERIFY(box);
        const QString name = markup(*server);
        box->setProperty("items", QVariantList{QVariantMap{{"id", "g1"}, {"name", name}},
                                               QVariantMap{{"id", "g2"}, {"name", "Plain"}}});
        QQuickItem *combo = test::firstItemNamed(box, "studioComboBox");
        QVERIFY(combo);
        auto *popup = combo->property("popup").value<QObject *>();
        QVERIFY(popup && QMetaObject::invokeMethod(popup, "open"));
        QTRY_VERIFY(popup->property("opened").toBool());

        QList<QQuickItem *> shown = ::textsHolding(window->contentItem(), "<b>Loud</b>");
        QVERIFY(!shown.isEmpty());
        for (QQuickItem *item : shown) {
            QVERIFY2(item->property("textFormat").toInt() == Qt::PlainText,
                     qPrintable(pathOf(item) + " renders its text as markup"));
        }

        // A click on the entry chooses its id; once chosen, its name shows, still as text.
        QQuickItem *entry = shown.first()->parentItem();
        QTest::mouseClick(
            window, Qt::LeftButton, Qt::NoModifier,
            entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint());
        QTRY_COMPARE(window->property("chosenId").toString(), QString("g1"));
        QTRY_VERIFY(!popup->property("visible").toBool());
        box->setProperty("currentId", "g1");
        QTRY_COMPARE(combo->property("displayText").toString(), name);
        QVERIFY(pictureRoundTrip(qml.engine(), window)); // as above
        shown = ::textsHolding(window->contentItem(), "<b>Loud</b>");
        QVERIFY(!shown.isEmpty());
        for (QQuickItem *item : shown)
            QCOMPARE(item->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(server->requestsTo(kProbe).isEmpty());
        QVERIFY2(qml.warnings().isEmpty(), qPrintable(qml.warnings().join('\n')));
    }

    // Every Text, Label, TextEdit and TextArea in the views states its format; only the terms
    // line of the sign-in screen, built from the view's own words, uses markup.
    void everyTextItemStatesItsFormat() {
        const QRegularExpression declaration(
            QStringLiteral(R"((?<![\w.])(Text|Label|TextEdit|TextArea)\s*\{)"));
        const QRegularExpression format(QStringLiteral(R"(\btextFormat\s*:\s*\w+\.(\w+))"));
        const QRegularExpression objectName(QStringLiteral("\\bobjectName\\s*:\\s*\"([^\"]*)\""));
        const QSet<QString> markupAllowed{QStringLiteral("features/auth/AuthScreen.qml#termsText")};

        QStringList faults;
        int files = 0;
        int declarations = 0;
        const QString root = QStringLiteral(ORVANE_SOURCE_DIR "/qml/");
        QDirIterator it(root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QString source = QString::fromUtf8(file.readAll());
            const QString code = codeOnly(source);
            const QString name = path.mid(root.size());
            ++files;
            for (auto m = declaration.globalMatch(code); m.hasNext();) {
                const auto match = m.next();
                ++declarations;
                const qsizetype open = match.capturedEnd() - 1;
                const QString own = ownProperties(source, code, open);
                const int line = int(code.left(open).count('\n')) + 1;
                const QString where =
                    QStringLiteral("%1:%2 %3").arg(name).arg(line).arg(match.captured(1));
                const auto f = format.match(own);
                if (!f.hasMatch()) {
                    faults << where + " has no textFormat";
                    continue;
                }
                const QString id = name + '#' + objectName.match(own).captured(1);
                if (f.captured(1) != QLatin1String("PlainText") && !markupAllowed.contains(id))
                    faults << where + " renders " + f.captured(1);
            }
        }
        QVERIFY2(files > 0 && declarations > 0, "no view sources found");
        // The first few only: the test log cuts long messages.
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 text items, first:\n").arg(faults.size()) +
                            faults.mid(0, 8).join('\n')));
    }

private:
    // The source with comments blanked and string literals emptied, offsets kept, so braces
    // and names inside them do not count.
    static QString codeOnly(const QString &source) {
        QString out = source;
        for (qsizetype i = 0; i < out.size();) {
            const QChar c = out.at(i);
            if (c == '/' && i + 1 < out.size() && out.at(i + 1) == '/') {
                for (; i < out.size() && out.at(i) != '\n'; ++i)
                    out[i] = ' ';
            } else if (c == '/' && i + 1 < out.size() && out.at(i + 1) == '*') {
                for (; i < out.size() &&
                       !(out.at(i) == '*' && i + 1 < out.size() && out.at(i + 1) == '/');
                     ++i) {
                    if (out.at(i) != '\n')
                        out[i] = ' ';
                }
                if (i < out.size())
                    out[i] = out[i + 1] = ' ';
                i += 2;
            } else if (c == '"' || c == '\'' || c == '`') {
                for (++i; i < out.size() && out.at(i) != c; ++i) {
                    if (out.at(i) == '\\' && i + 1 < out.size())
                        out[i++] = '_';
                    if (out.at(i) != '\n')
                        out[i] = '_';
                }
                ++i;
            } else {
                ++i;
            }
        }
        return out;
    }

    // The text of the object opened at `open` outside its nested objects and blocks: its own
    // property assignments, taken from the source so string values stay readable.
    static QString ownProperties(const QString &source, const QString &code, qsizetype open) {
        QString own;
        int depth = 0;
        for (qsizetype i = open; i < code.size(); ++i) {
            const QChar c = code.at(i);
            if (c == '{' && ++depth == 1)
                continue;
            if (c == '}' && --depth == 0)
                break;
            own += depth == 1 ? source.at(i) : QChar(' ');
        }
        return own;
    }
};

QTEST_MAIN(TestServiceText)
#include "tst_service_text.moc"
