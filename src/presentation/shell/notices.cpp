/*
 * Holds one current notice with its timer and optional action, and tells views of a change through
 * a single signal. A view's show call builds a Notice and passes through post, while both the
 * timeout and the action button end in hide.
 */
#include "presentation/shell/notices.h"

#include <QQmlEngine>
#include <algorithm>

namespace orvane {

Notices::Notices(QObject *parent)
    : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Notices::hide);
}

Notices *Notices::of(QObject *context) {
    QQmlEngine *engine = context ? qmlEngine(context) : nullptr;
    if (!engine)
        return nullptr;
    const int typeId = qmlTypeId("Orvane", 1, 0, "Notices");
    return typeId < 0 ? nullptr : engine->singletonInstance<Notices *>(typeId);
}

void Notices::post(Notice notice) {
    // Hide first: the timer and action of the notice being replaced end with it.
    timer_.stop();
    jsAction_ = QJSValue();
    current_ = std::move(notice);
    visible_ = true;
    // A persistent notice leaves the timer stopped. A negative display time counts as 0, so that
    // notice goes on the next event-loop turn.
    if (!current_.persistent)
        timer_.start(std::max(0, current_.displayMs));
    emit changed();
}

void Notices::show(const QString &text, const QVariantMap &options, const QJSValue &action) {
    Notice notice;
    notice.text = text;
    notice.displayMs = options.value(QStringLiteral("displayMs"), kDefaultDisplayMs).toInt();
    notice.persistent = options.value(QStringLiteral("persistent")).toBool();
    notice.error = options.value(QStringLiteral("error")).toBool();
    notice.actionText = options.value(QStringLiteral("actionText")).toString();
    post(std::move(notice));
    // Stored after post, which clears jsAction_; set earlier, it would be lost.
    if (action.isCallable())
        jsAction_ = action;
}

void Notices::hide() {
    timer_.stop();
    jsAction_ = QJSValue();
    current_.action = nullptr;
    // Hiding twice emits nothing the second time.
    if (!visible_)
        return;
    visible_ = false;
    emit changed();
}

void Notices::triggerAction() {
    if (!visible_)
        return;
    // Taken before hiding, so the action may post the next notice itself.
    const std::function<void()> action = std::move(current_.action);
    // Copied because hide() clears the member before the call below.
    QJSValue jsAction = jsAction_;
    hide();
    if (action)
        action();
    if (jsAction.isCallable())
        jsAction.call();
}

} // namespace orvane
