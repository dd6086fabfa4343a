/*
 * Runs the platform executable as a child process and talks to it over blocking HTTP. start()
 * reads the address from the child's own output, and the tests hand it to HttpClient, whose send()
 * and multipart() both end in wait(), which turns a network reply into a plain HttpAnswer.
 * makePng() and makeWav() build upload bodies in memory, so the tests need no media files on disk.
 */
#include "platform_process.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QImage>
#include <QJsonObject>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>
#include <QtEndian>

PlatformProcess::PlatformProcess(QStringList extraArgs, QString dataDir)
    : args_(std::move(extraArgs))
    , dataDir_(std::move(dataDir)) {
    // A temporary directory made here is deleted along with ownDir_; a directory passed in stays
    // on disk.
    if (dataDir_.isEmpty()) {
        ownDir_ = std::make_unique<QTemporaryDir>();
        dataDir_ = ownDir_->path();
    }
}

// The child is stopped in the destructor body, before the members go, so it has ended when ownDir_
// deletes the directory it writes to.
PlatformProcess::~PlatformProcess() {
    stop();
}

bool PlatformProcess::start() {
    // Without this a second start() would match the previous run's "listening on" line and return
    // before the new child is ready.
    output_.clear();
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // port_ is 0 for the first start and holds the port read from the output afterwards, which is
    // how a restart gets the same address.
    process_.start(QStringLiteral(ORVANE_DEVPLATFORM_EXE),
                   QStringList{QStringLiteral("--port"), QString::number(port_),
                               QStringLiteral("--data-dir"), dataDir_} +
                       args_);
    static const QRegularExpression re(
        QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        // waitForReadyRead() also returns false on a mere timeout, so the loop ends early only
        // when the child has exited; a slow one gets the full 20 seconds.
        if (!process_.waitForReadyRead(200) && process_.state() == QProcess::NotRunning)
            break;
        output_ += process_.readAll();
        const auto m = re.match(QString::fromUtf8(output_));
        if (m.hasMatch()) {
            baseUrl_ = m.captured(1);
            port_ = quint16(QUrl(baseUrl_).port());
            return true;
        }
    }
    // Collects the last words of a child that exited, so that output() can show why the start
    // failed.
    output_ += process_.readAll();
    return false;
}

QByteArray PlatformProcess::readOutput() {
    process_.waitForReadyRead(50);
    output_ += process_.readAll();
    return output_;
}

// Asks first and kills after 5 seconds. dataDir_ and port_ are kept for a later start().
void PlatformProcess::stop() {
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

// The first match wins, in any letter case; a missing header gives an empty array.
QByteArray HttpAnswer::header(const QByteArray &name) const {
    for (const auto &[k, v] : headers) {
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    }
    return {};
}

// Spins a local event loop until the reply finishes or 60 seconds pass. Without an HTTP answer the
// status attribute is invalid and toInt() makes it 0.
static HttpAnswer wait(QNetworkReply *reply) {
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    HttpAnswer a;
    a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    a.body = reply->readAll();
    a.headers = reply->rawHeaderPairs();
    reply->deleteLater();
    return a;
}

HttpAnswer HttpClient::send(const QByteArray &method, const QString &path, const QByteArray &body,
                            const QByteArray &token, const QByteArray &contentType,
                            const QList<QPair<QByteArray, QByteArray>> &headers) {
    QNetworkRequest request(QUrl(base_ + path));
    request.setRawHeader("Accept", "application/json");
    if (!body.isEmpty())
        request.setRawHeader("Content-Type", contentType);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token);
    // Set last, so a caller's header replaces a default of the same name.
    for (const auto &[k, v] : headers)
        request.setRawHeader(k, v);
    return wait(nam_.sendCustomRequest(request, method, body));
}

HttpAnswer HttpClient::multipart(const QString &path, const QList<Part> &parts,
                                 const QByteArray &token) {
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const Part &p : parts) {
        QHttpPart part;
        QByteArray disposition = "form-data; name=\"" + p.name + '"';
        if (!p.fileName.isEmpty()) {
            disposition += "; filename=\"" + p.fileName + '"';
            part.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        }
        part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
        part.setBody(p.data);
        multi->append(part);
    }
    QNetworkRequest request(QUrl(base_ + path));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token);
    QNetworkReply *reply = nam_.post(request, multi);
    // The upload reads from the multipart object while it runs, so the reply owns it and both go
    // together at deleteLater().
    multi->setParent(reply);
    return wait(reply);
}

QByteArray HttpClient::signIn(const QString &email, const QString &password) {
    const QByteArray credentials =
        QJsonDocument(
            QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}})
            .toJson(QJsonDocument::Compact);
    // The answer is ignored on purpose: an account that already exists is refused here and signs
    // in below all the same.
    post(QStringLiteral("/api/v1/auth/signup"), credentials);
    const HttpAnswer a = post(QStringLiteral("/api/v1/auth/signin"), credentials);
    return a.json().object().value(QStringLiteral("access_token")).toString().toUtf8();
}

QByteArray makePng(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return out;
}

// Silent 16-bit mono PCM at 8000 Hz, 16000 bytes a second: makeWav(2) has 32000 data bytes after a
// 44-byte header.
QByteArray makeWav(int seconds) {
    const quint32 rate = 8000;
    const quint32 data = rate * 2 * quint32(seconds);
    QByteArray wav;
    auto put32 = [&wav](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wav.append(b, 4);
    };
    auto put16 = [&wav](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wav.append(b, 2);
    };
    wav += "RIFF";
    // The RIFF size leaves out its own 8 leading bytes, hence 36 and not 44: 32036 for two
    // seconds.
    put32(36 + data);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(data);
    wav += QByteArray(qsizetype(data), '\0');
    return wav;
}
