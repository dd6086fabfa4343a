#include "presentation/widgets/share_utils.h"

#include "app/env.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace orvane {

namespace {
Q_LOGGING_CATEGORY(lcShare, "orvane.share")
}

QString ShareUtils::linkFor(const QString &webBase, const QString &prefix, const QString &id) {
    QString base = webBase;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + prefix + QString::fromUtf8(QUrl::toPercentEncoding(id));
}

QString ShareUtils::shareTrack(QQuickItem *context, const QString &id, const QString &title) {
    return share(context, QStringLiteral("/track/"), id, title);
}

QString ShareUtils::shareAlbum(QQuickItem *context, const QString &id, const QString &title) {
    return share(context, QStringLiteral("/album/"), id, title);
}

QString ShareUtils::shareArtist(QQuickItem *context, const QString &id, const QString &name) {
    return share(context, QStringLiteral("/artist/"), id, name);
}

QString ShareUtils::shareBand(QQuickItem *context, const QString &id, const QString &name) {
    return share(context, QStringLiteral("/band/"), id, name);
}

QString ShareUtils::share(QQuickItem *context, const QString &prefix, const QString &id,
                          const QString &name) {
    const QString link = linkFor(Env::webBaseUrl(), prefix, id);
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(link);
    showNotice(context, QStringLiteral("Link copied: ") + name);
    return link;
}

void ShareUtils::showNotice(QQuickItem *context, const QString &text) {
    QQuickWindow *window = context ? context->window() : nullptr;
    QQmlEngine *engine = context ? qmlEngine(context) : nullptr;
    if (!window || !engine)
        return;
    QQuickItem *host = window->contentItem();
    // One notice per window: the next one replaces it.
    for (QQuickItem *child : host->childItems()) {
        if (child->objectName() == QLatin1String(kNoticeName))
            child->deleteLater();
    }
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/Orvane/widgets/"
                                                        "ShareNotice.qml")));
    QObject *created = component.beginCreate(engine->rootContext());
    auto *notice = qobject_cast<QQuickItem *>(created);
    if (!notice) {
        qCWarning(lcShare) << "Share notice could not be created:" << component.errorString();
        delete created;
        return;
    }
    notice->setObjectName(QLatin1String(kNoticeName));
    notice->setProperty("message", text);
    notice->setParentItem(host);
    notice->setParent(host);
    component.completeCreate();
}

} // namespace orvane
