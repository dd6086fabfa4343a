#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace orvane {

// The window's one snack bar: every screen posts its notices here and one host view
// (NoticeHost.qml) shows them. A new notice first hides the current one, then shows itself, so
// two never stand side by side. A notice goes after its display time unless it is persistent;
// its optional action runs once and closes it.
class Notices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString actionText READ actionText NOTIFY changed)
    // Shown in the error colour (a failed sign-in, say).
    Q_PROPERTY(bool error READ isError NOTIFY changed)

public:
    static constexpr int kDefaultDisplayMs = 4000;

    struct Notice {
        QString text;
        int displayMs = kDefaultDisplayMs;
        // Stays until its action is pressed or the next notice replaces it.
        bool persistent = false;
        bool error = false;
        QString actionText;
        std::function<void()> action;
    };

    explicit Notices(QObject *parent = nullptr);

    // The notices of the window that `context` (an item, or any object created by its QML
    // engine) belongs to; nullptr outside a QML engine.
    static Notices *of(QObject *context);

    bool isVisible() const { return visible_; }
    // How long the notice shown has left before it goes by itself; -1 when it stays (none is
    // shown, or it is persistent).
    int remainingMs() const { return timer_.remainingTime(); }
    QString text() const { return current_.text; }
    QString actionText() const { return current_.actionText; }
    bool isError() const { return current_.error; }

    void post(Notice notice);
    // For views. `options` may hold displayMs (number), persistent, error (booleans) and
    // actionText; `action` is a function run when the action is pressed.
    Q_INVOKABLE void show(const QString &text, const QVariantMap &options = {},
                          const QJSValue &action = QJSValue());
    Q_INVOKABLE void hide();
    // The action button: runs the notice's action, then closes it.
    Q_INVOKABLE void triggerAction();

signals:
    void changed();

private:
    Notice current_;
    QJSValue jsAction_;
    bool visible_ = false;
    QTimer timer_;
};

} // namespace orvane
