// The asynchronous-value view over a real query: a refresh asked for (a retry button, on the
// view or on the query) keeps the content or the error on screen, with a small busy indicator,
// until the answer arrives; a changed parameter shows the loading view.
#include "app/app_scope.h"
#include "core/async/query_base.h"
#include "core/errors/app_exception.h"
#include "fixtures/qml_harness.h"

#include <QCoroSignal>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

using namespace orvane;

// A query whose answers the test hands out one at a time.
class ScriptedQuery : public QueryBase {
    Q_OBJECT
    Q_PROPERTY(int param READ param WRITE setParam NOTIFY paramChanged)

public:
    using QueryBase::QueryBase;

    QString key() const override { return QStringLiteral("scripted"); }
    int param() const { return param_; }
    void setParam(int value) {
        if (value == param_)
            return;
        param_ = value;
        emit paramChanged();
        parametersChanged();
    }
    int pending() const { return pending_; }

    // Answers the oldest waiting fetch: a value, or a failure with that text.
    void answer(const QString &text, bool fail) { emit answered(text, fail); }

signals:
    void paramChanged();
    void answered(const QString &text, bool fail);

protected:
    QCoro::Task<QVariant> fetch() override {
        ++pending_;
        auto answer = qCoro(this, &ScriptedQuery::answered);
        const auto [text, fail] = co_await std::move(answer);
        --pending_;
        if (fail)
            throw AppException(text);
        co_return QVariant(text);
    }

private:
    int param_ = 0;
    int pending_ = 0;
};

namespace {

bool shown(QQuickItem *root, const QString &name) {
    QQuickItem *item = test::firstItemNamed(root, name);
    return item && item->isVisible();
}

const QByteArray kView = R"(
import QtQuick
import Orvane
import OrvaneTest
Window {
    width: 400; height: 300; visible: true
    property alias query: scripted
    property alias builder: view
    ScriptedQuery { id: scripted; scope: AppScope }
    AsyncValueBuilder {
        id: view
        anchors.fill: parent
        query: scripted
        content: Component {
            Text { objectName: "content"; property var value; text: String(value) }
        }
    }
}
)";

} // namespace

class TestAsyncValueBuilder : public QObject {
    Q_OBJECT

    std::unique_ptr<AppScope> scope_;
    std::unique_ptr<test::QmlHarness> qml_;
    QQuickWindow *window_ = nullptr;
    ScriptedQuery *query_ = nullptr;

    QQuickItem *root() const { return window_->contentItem(); }
    QString errorShown() const {
        QQuickItem *error = test::firstItemNamed(root(), "DefaultError");
        return error && error->isVisible() ? error->property("error").toString() : QString();
    }
    QString contentShown() const {
        QQuickItem *content = test::firstItemNamed(root(), "content");
        return content && content->isVisible() ? content->property("text").toString() : QString();
    }
    void answer(const QString &text, bool fail) {
        QTRY_COMPARE(query_->pending(), 1);
        query_->answer(text, fail);
    }
    void retry(const QString &how) {
        if (how == "view") {
            QObject *builder = window_->property("builder").value<QObject *>();
            QMetaObject::invokeMethod(builder, "refresh");
        } else {
            query_->refresh();
        }
    }

private slots:
    void initTestCase() { qmlRegisterType<ScriptedQuery>("OrvaneTest", 1, 0, "ScriptedQuery"); }
    void init() {
        scope_ = std::make_unique<AppScope>();
        qml_ = std::make_unique<test::QmlHarness>();
        window_ = qobject_cast<QQuickWindow *>(qml_->loadText(kView));
        QVERIFY(window_);
        query_ = window_->property("query").value<ScriptedQuery *>();
        QVERIFY(query_);
    }
    void cleanup() {
        if (query_ && query_->pending() > 0)
            query_->answer(QString(), false);
        qml_.reset();
        scope_.reset();
        window_ = nullptr;
        query_ = nullptr;
    }

    void aRetryKeepsTheErrorUntilTheAnswer_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("through the view") << "view";
        QTest::newRow("on the query, as a retry button does") << "query";
    }
    void aRetryKeepsTheErrorUntilTheAnswer() {
        QFETCH(QString, how);
        QTRY_VERIFY(shown(root(), "DefaultLoading"));
        answer("Network error", true);
        QTRY_COMPARE(errorShown(), QString("Network error"));
        QVERIFY(!shown(root(), "refreshIndicator"));

        retry(how);
        QTRY_COMPARE(query_->pending(), 1);
        QVERIFY(QQuickTest::qWaitForPolish(window_)); // the view has taken the reload in
        // Still the error, not the spinner; the view's own small indicator says it is busy.
        QCOMPARE(errorShown(), QString("Network error"));
        QVERIFY(!shown(root(), "DefaultLoading"));
        QVERIFY(shown(root(), "refreshIndicator"));

        answer("Fresh", false);
        QTRY_COMPARE(contentShown(), QString("Fresh"));
        QVERIFY(errorShown().isEmpty());
        QVERIFY(!shown(root(), "refreshIndicator"));
        QVERIFY(qml_->warnings().isEmpty());
    }

    void aRetryKeepsTheContentUntilTheAnswer() {
        answer("First", false);
        QTRY_COMPARE(contentShown(), QString("First"));
        retry("query");
        QTRY_COMPARE(query_->pending(), 1);
        QVERIFY(QQuickTest::qWaitForPolish(window_)); // the view has taken the reload in
        QCOMPARE(contentShown(), QString("First"));
        QVERIFY(!shown(root(), "DefaultLoading"));
        QVERIFY(shown(root(), "refreshIndicator"));
        // A failed refresh replaces the content with its error.
        answer("Timed out", true);
        QTRY_COMPARE(errorShown(), QString("Timed out"));
        QVERIFY(contentShown().isEmpty());
        QVERIFY(qml_->warnings().isEmpty());
    }

    // Something the query watches changed: that is a new question, so the old answer goes.
    void aChangedParameterShowsLoading() {
        answer("Network error", true);
        QTRY_COMPARE(errorShown(), QString("Network error"));
        query_->setParam(2);
        QTRY_VERIFY(shown(root(), "DefaultLoading"));
        QVERIFY(errorShown().isEmpty());
        QVERIFY(!shown(root(), "refreshIndicator"));
        QVERIFY(query_->previousError().isEmpty());
        answer("For two", false);
        QTRY_COMPARE(contentShown(), QString("For two"));
        QVERIFY(qml_->warnings().isEmpty());
    }
};

QTEST_MAIN(TestAsyncValueBuilder)
#include "tst_async_value_builder.moc"
