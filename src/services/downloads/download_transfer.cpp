/*
 * Carries one file from the network into a ".part" file next to its final place and renames it
 * once the announced number of bytes is there. start() picks the offset from the size of the part
 * on disk and sends the request. onMetaData() then judges the answer's head and opens the part for
 * appending or from scratch, onReadyRead() writes the body, and onFinished() decides how it ended.
 * Each ending goes through finish(), which lets only the first outcome count. accepted_ links the
 * steps: no body byte is written before it is set.
 */
#include "services/downloads/download_transfer.h"

#include "services/network/reply_limit.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace orvane {

namespace {

// Both ends are inclusive, as in the header: the first 100 bytes of a 200-byte file are from 0, to
// 99, total 200.
struct ContentRange {
    qint64 from = -1;
    qint64 to = -1;
    qint64 total = -1;
};

// "bytes 100-199/200"; nothing for any other form (an unknown total "*" included).
std::optional<ContentRange> parseContentRange(const QByteArray &value) {
    static const QRegularExpression re(QStringLiteral(R"(^\s*bytes\s+(\d+)-(\d+)/(\d+)\s*$)"));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(value));
    if (!m.hasMatch())
        return std::nullopt;
    bool ok1 = false, ok2 = false, ok3 = false;
    ContentRange r{m.captured(1).toLongLong(&ok1), m.captured(2).toLongLong(&ok2),
                   m.captured(3).toLongLong(&ok3)};
    // A number too large for qint64 clears its flag. As `to` is inclusive it must stay below the
    // total: "0-99/100" passes, "0-100/100" does not.
    if (!ok1 || !ok2 || !ok3 || r.from > r.to || r.to >= r.total)
        return std::nullopt;
    return r;
}

// Each segment is decoded before it is compared, so "%2e%2e" counts as ".." just like the plain
// form.
bool hasDotSegment(const QString &path) {
    for (const QString &segment : path.split(QLatin1Char('/'))) {
        const QString plain = QUrl::fromPercentEncoding(segment.toUtf8());
        if (plain == u"." || plain == u"..")
            return true;
    }
    return false;
}

} // namespace

// Missing ports are filled in with the scheme's default before they are compared, so an https
// address without a port matches a base that spells out 443.
bool isStorageAddress(const QUrl &url, const QString &storageBase) {
    const QUrl base(storageBase);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || !base.isValid() || base.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        !url.userInfo().isEmpty() || url.host().isEmpty())
        return false;
    // The same origin as the storage: scheme, host and port.
    if (scheme != base.scheme().toLower() ||
        url.host().compare(base.host(), Qt::CaseInsensitive) != 0 ||
        url.port(scheme == QLatin1String("https") ? 443 : 80) !=
            base.port(base.scheme().toLower() == QLatin1String("https") ? 443 : 80))
        return false;
    const QString path = url.path(QUrl::FullyEncoded);
    QString folder = base.path(QUrl::FullyEncoded);
    // The closing slash makes the prefix end at a folder boundary: with the base path "/media",
    // "/media/a" matches and "/media2/a" does not.
    if (!folder.endsWith(QLatin1Char('/')))
        folder.append(QLatin1Char('/'));
    // The size check turns down the folder's own address, which names no file below it.
    return path.startsWith(folder) && path.size() > folder.size() && !hasDotSegment(path);
}

DownloadTransfer::DownloadTransfer(QNetworkAccessManager *http, Request request, QObject *parent)
    : QObject(parent)
    , http_(http)
    , request_(std::move(request)) {}

DownloadTransfer::~DownloadTransfer() {
    if (reply_) {
        // abort() emits finished() at once, so the signals are cut first; otherwise onFinished()
        // would run on an object being destroyed.
        reply_->disconnect(this);
        reply_->abort();
        reply_.release()->deleteLater();
    }
    part_.close();
}

void DownloadTransfer::start() {
    const QString partPath = request_.finalPath + QStringLiteral(".part");
    QDir().mkpath(QFileInfo(partPath).absolutePath());
    part_.setFileName(partPath);
    offset_ = QFileInfo(partPath).isFile() ? QFileInfo(partPath).size() : 0;
    // A part already as long as the file it belongs to is complete but for its name.
    if (request_.knownTotal > 0 && offset_ == request_.knownTotal) {
        received_ = total_ = offset_;
        // QFile::rename() does not overwrite, so an older file of that name has to go first.
        QFile::remove(request_.finalPath);
        if (QFile::rename(partPath, request_.finalPath)) {
            // Queued, so the outcome is still Running when start() returns and the caller hears of
            // the end from the event loop, as with a real answer.
            QMetaObject::invokeMethod(
                this, [this] { finish(Outcome::Complete); }, Qt::QueuedConnection);
            return;
        }
    }
    // A part longer than the file cannot be its beginning: with a known total of 1000 and a part
    // of 1200 bytes, the part is deleted and the request starts at 0. An unknown total (-1) skips
    // this.
    if (request_.knownTotal >= 0 && offset_ > request_.knownTotal) {
        QFile::remove(partPath);
        offset_ = 0;
    }
    received_ = offset_;
    // Kept apart from offset_, which goes back to 0 when the server answers with the whole file.
    startOffset_ = offset_;

    QNetworkRequest request(request_.url);
    // Byte ranges of the file as stored, not of a compressed form of it.
    request.setRawHeader("Accept-Encoding", "identity");
    if (offset_ > 0) {
        // An open-ended range: a part of 4096 bytes holds bytes 0 to 4095, so "bytes=4096-" asks
        // for the rest.
        request.setRawHeader("Range", "bytes=" + QByteArray::number(offset_) + '-');
        resumed_ = true;
    }
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(answer_caps::kRedirects);
    // A stalled answer is aborted by Qt and reaches onFinished(), where missing bytes make it
    // Interrupted and the part stays.
    request.setTransferTimeout(request_.inactivityTimeoutMs);
    reply_.reset(http_->get(request));
    limit_ = new ReplyLimit(reply_.get(), request_.maxBytes);
    // What arrives is written out at once: the reply never holds more than this.
    reply_->setReadBufferSize(kReadBuffer);
    connect(reply_.get(), &QNetworkReply::metaDataChanged, this, &DownloadTransfer::onMetaData);
    connect(reply_.get(), &QNetworkReply::readyRead, this, &DownloadTransfer::onReadyRead);
    connect(reply_.get(), &QNetworkReply::finished, this, &DownloadTransfer::onFinished);
}

void DownloadTransfer::cancel() {
    if (outcome_ == Outcome::Running)
        stop(Outcome::Canceled, QStringLiteral("Canceled"));
}

// Checks the answer's head and prepares the part for the body. Besides the signal, onReadyRead()
// and onFinished() call it in case the head has not been accepted yet; accepted_ keeps an accepted
// head from being handled twice, which would open the part again.
void DownloadTransfer::onMetaData() {
    if (accepted_ || outcome_ != Outcome::Running || !reply_)
        return;
    status_ = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status_ >= 300 && status_ < 400)
        return; // a redirect being followed (on the same origin only)
    if (status_ == 416) {
        // The part does not fit the file as it is now: start over.
        part_.remove();
        stop(Outcome::Restart, QStringLiteral("The stored part no longer fits the file"));
        return;
    }
    if (status_ != 200 && status_ != 206) {
        stop(Outcome::Failed, QStringLiteral("HTTP %1").arg(status_));
        return;
    }
    if (request_.audio) {
        // Lower-cased so that "Text/HTML; charset=utf-8" is caught as well. An answer without a
        // type gives an empty string and passes.
        const QString type =
            reply_->header(QNetworkRequest::ContentTypeHeader).toString().trimmed().toLower();
        if (type.startsWith(QLatin1String("text/")) || type.contains(QLatin1String("json"))) {
            stop(Outcome::Failed, QStringLiteral("The answer is not audio (%1)").arg(type));
            return;
        }
    }
    QIODevice::OpenMode mode = QIODevice::WriteOnly;
    if (status_ == 206) {
        const std::optional<ContentRange> range =
            parseContentRange(reply_->rawHeader("Content-Range"));
        // The range must start at the part's end and reach the file's last byte. With offset_
        // 4096, "bytes 4096-9999/10000" continues the part, while "bytes 4096-8191/10000" would
        // leave it short.
        const bool continues = range && range->from == offset_ && range->to == range->total - 1;
        const bool sameFile =
            range && (request_.knownTotal < 0 || range->total == request_.knownTotal);
        if (!continues || !sameFile) {
            // Bytes that would not follow on from the part, or a file that changed meanwhile.
            part_.remove();
            stop(Outcome::Restart, QStringLiteral("The resumed answer does not continue the part"));
            return;
        }
        // The total of the whole file, not the length of this answer: for "bytes 4096-9999/10000"
        // the body has only 5904 bytes, and received_ already counts the first 4096.
        total_ = range->total;
        mode |= QIODevice::Append;
    } else {
        // A whole answer: whatever the part held is replaced.
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        // Without a length, onFinished() could not tell a whole file from one cut short.
        if (!length.isValid()) {
            stop(Outcome::Failed, QStringLiteral("The answer did not announce its length"));
            return;
        }
        total_ = length.toLongLong();
        offset_ = 0;
        received_ = 0;
        mode |= QIODevice::Truncate;
    }
    // Checked before the part is opened, as opening with Truncate would already have emptied it.
    if (total_ > request_.maxBytes) {
        stop(Outcome::Failed, ReplyLimit::tooLargeText(request_.maxBytes));
        return;
    }
    if (!part_.open(mode)) {
        stop(Outcome::Failed,
             QStringLiteral("Cannot write to the downloads folder: %1").arg(part_.errorString()));
        return;
    }
    // Set only after the part is open, because onReadyRead() takes it as leave to write.
    accepted_ = true;
    emit progress(received_, total_);
}

void DownloadTransfer::onReadyRead() {
    // This call may end the transfer and let go of reply_, hence the fresh check of all three
    // conditions after it.
    if (!accepted_)
        onMetaData();
    if (!accepted_ || outcome_ != Outcome::Running || !reply_)
        return;
    bool wrote = false;
    while (reply_->bytesAvailable() > 0) {
        const QByteArray chunk = reply_->read(kReadChunk);
        if (chunk.isEmpty())
            break;
        // Checked before writing, so received_ never passes total_: at 9000 of 10000 bytes, a
        // chunk of 2000 deletes the part instead of being added.
        if (received_ + chunk.size() > total_) {
            part_.remove();
            stop(Outcome::Failed, QStringLiteral("The answer is longer than it announced"));
            return;
        }
        // A chunk that is not taken whole is not counted. The part stays, and a later start()
        // measures it on disk again.
        if (part_.write(chunk) != chunk.size()) {
            stop(Outcome::Failed, QStringLiteral("Cannot write to the downloads folder: %1")
                                      .arg(part_.errorString()));
            return;
        }
        received_ += chunk.size();
        wrote = true;
    }
    if (wrote)
        emit progress(received_, total_);
}

// Settles the outcome in a fixed order: judge the head if that has not happened, drain the reply,
// then look at the size limit, the refused or missing answers and finally the byte count. The
// first two steps can end the transfer themselves, so the outcome is checked again after each.
void DownloadTransfer::onFinished() {
    if (outcome_ != Outcome::Running || !reply_)
        return;
    const QNetworkReply::NetworkError error = reply_->error();
    if (!accepted_ && error == QNetworkReply::NoError)
        onMetaData();
    if (outcome_ != Outcome::Running)
        return;
    if (accepted_)
        onReadyRead(); // what is left in the reply
    if (outcome_ != Outcome::Running)
        return;
    // Comes before the cases below, which could take an answer over the limit for a broken
    // connection and keep its part.
    if (limit_ && limit_->exceeded()) {
        part_.remove();
        finish(Outcome::Failed, ReplyLimit::tooLargeText(request_.maxBytes));
        return;
    }
    if (!accepted_) {
        if (error == QNetworkReply::InsecureRedirectError ||
            error == QNetworkReply::TooManyRedirectsError || (status_ >= 300 && status_ < 400)) {
            finish(Outcome::Failed, error == QNetworkReply::TooManyRedirectsError
                                        ? QStringLiteral("Too many redirects")
                                        : QStringLiteral("Redirect to another address refused"));
        } else if (status_ >= 400) {
            finish(Outcome::Failed, QStringLiteral("HTTP %1").arg(status_));
        } else {
            // No usable head arrived, for example because there was no connection. The part was
            // not touched and can be resumed.
            finish(Outcome::Interrupted, reply_->errorString());
        }
        return;
    }
    // Closing flushes what QFile still buffers, so the file is whole before it is renamed.
    part_.close();
    // The byte count decides, not the error: once all 10000 of 10000 bytes are in, an error
    // reported at the end does not undo the file.
    if (received_ < total_) {
        // The connection broke or the answer ended early: what arrived stays for a resume.
        finish(Outcome::Interrupted, error != QNetworkReply::NoError
                                         ? reply_->errorString()
                                         : QStringLiteral("The answer ended early"));
        return;
    }
    QFile::remove(request_.finalPath);
    // When the rename fails the full part stays, and a later start() that knows the total only has
    // to rename it.
    if (!QFile::rename(part_.fileName(), request_.finalPath)) {
        finish(Outcome::Failed, QStringLiteral("Cannot write to the downloads folder"));
        return;
    }
    finish(Outcome::Complete);
}

// Disconnects before abort(), which emits finished() at once and would otherwise run onFinished()
// in the middle of this call.
void DownloadTransfer::stop(Outcome outcome, const QString &error) {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
    finish(outcome, error);
}

// Every ending comes here and the first one wins; later calls return without a second finished()
// signal. The part is closed but not deleted: callers that want it gone remove it beforehand.
void DownloadTransfer::finish(Outcome outcome, const QString &error) {
    if (outcome_ != Outcome::Running)
        return;
    outcome_ = outcome;
    error_ = error;
    part_.close();
    if (reply_) {
        reply_->disconnect(this);
        // Not inside the reply's own signal.
        limit_ = nullptr;
        reply_.release()->deleteLater();
    }
    // Listeners may delete this transfer: not from inside a reply's signal.
    QMetaObject::invokeMethod(this, &DownloadTransfer::finished, Qt::QueuedConnection);
}

} // namespace orvane
