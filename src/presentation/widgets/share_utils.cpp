/*
 * Builds the public link of a catalogue page, puts it on the clipboard and posts a notice in the
 * caller's window. The public entry points differ only in their path prefix and meet in one shared
 * routine, which takes the site base from the environment settings. No state is kept between
 * calls.
 */
#include "presentation/widgets/share_utils.h"

#include "app/env.h"

#include "presentation/shell/notices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QUrl>

namespace orvane {

namespace {
Q_LOGGING_CATEGORY(lcShare, "orvane.share")
}

QString ShareUtils::linkFor(const QString &webBase, const QString &prefix, const QString &id) {
    QString base = webBase;
    // The prefixes start with "/", so every trailing slash of the base goes first: "host//" and
    // "/track/" join as "host/track/".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Encoding keeps the id within one path segment: "a/b c" becomes "a%2Fb%20c".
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
    Notices *notices = Notices::of(context);
    // A missing Notices only costs the message: share has already done its clipboard step and
    // still returns the link.
    if (!notices) {
        qCWarning(lcShare) << "Share: no notices for this view";
        return;
    }
    // Persistent: it stays until "OK" or the next notice.
    notices->post(
        {.text = text, .displayMs = 2000, .persistent = true, .actionText = QStringLiteral("OK")});
}

} // namespace orvane
