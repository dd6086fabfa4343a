#include "services/network/reply_limit.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace orvane {

ReplyLimit::ReplyLimit(QNetworkReply *reply, qint64 maxBytes)
    : QObject(reply)
    , reply_(reply)
    , maxBytes_(maxBytes) {
    // The transfer waits once the cap is passed, so a fast peer cannot deliver more before the
    // abort runs (it is queued, and the reply may live on another thread's loop).
    reply->setReadBufferSize(bufferFor(maxBytes));
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            check(length.toLongLong());
    });
    // Received bytes are those delivered to the reply, after decompression. Progress is
    // reported at most every so often, and not again once the transfer waits: the unread bytes
    // of each arrival are checked too.
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64) { check(received); });
    connect(reply, &QNetworkReply::readyRead, this, [this] { check(reply_->bytesAvailable()); });
}

void ReplyLimit::check(qint64 bytes) {
    if (exceeded_ || bytes <= maxBytes_)
        return;
    exceeded_ = true;
    // Not from inside the reply's own signal: its reader may resume and delete it there.
    QMetaObject::invokeMethod(reply_, &QNetworkReply::abort, Qt::QueuedConnection);
}

QString ReplyLimit::tooLargeText(qint64 maxBytes) {
    const qint64 mib = 1024 * 1024;
    const QString size = maxBytes >= mib ? QStringLiteral("%1 MiB").arg(maxBytes / mib)
                                         : QStringLiteral("%1 KiB").arg(maxBytes / 1024);
    return QStringLiteral("Answer too large (over %1)").arg(size);
}

} // namespace orvane
