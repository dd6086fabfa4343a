#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace orvane {

class ReplyLimit;

// Whether an address may be downloaded: an http(s) address of the media storage (the origin and
// folder of `storageBase`, no user info, no dot segment), as the storage path resolver makes them.
// Anything else (another host, a local file, a redirect target) is never fetched.
bool isStorageAddress(const QUrl &url, const QString &storageBase);

// One file from the media storage into the downloads folder. The answer streams into
// "<file>.part" as it arrives (never whole in memory); an existing part is resumed with a Range
// request. The file takes its final name only once exactly the announced length has arrived:
// a 206 must continue where the part ends and announce the same total as before, an answer
// that announces no length or more than `maxBytes` is refused, and redirects stay on the
// storage's origin. Owned by whoever started it; finished() comes once.
class DownloadTransfer : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        Running,
        Complete,    // the final file is in place, `total()` bytes long
        Interrupted, // the connection broke or the answer stopped early: the part is kept
        Restart,     // the part cannot be continued (the file changed, 416): it was deleted
        Failed,      // refused or an error status: `error()` says why, `status()` has the code
        Canceled
    };

    struct Request {
        QUrl url;
        QString finalPath;
        qint64 maxBytes = 0;
        // The total an earlier answer announced for this file: a resumed answer must match it.
        qint64 knownTotal = -1;
        // Refuse answers typed as text or JSON (a captive portal's page is not a track).
        bool audio = false;
        int inactivityTimeoutMs = 60000;
    };

    DownloadTransfer(QNetworkAccessManager *http, Request request, QObject *parent = nullptr);
    ~DownloadTransfer() override;

    void start();
    // Stops at once; the part stays (the caller deletes it when the file is no longer wanted).
    void cancel();

    Outcome outcome() const { return outcome_; }
    QString error() const { return error_; }
    int status() const { return status_; }
    qint64 received() const { return received_; } // bytes in the part (or the file) so far
    qint64 total() const { return total_; }       // the announced length; -1 until known
    const Request &request() const { return request_; }
    // Whether this answer continued an existing part with a Range request, and from where.
    bool resumed() const { return resumed_; }
    qint64 startOffset() const { return startOffset_; }

    static constexpr qint64 kReadChunk = 64 * 1024;
    // The reply's own buffer: data goes to disk as it comes, so this is all it ever holds.
    static constexpr qint64 kReadBuffer = 256 * 1024;

signals:
    void progress(qint64 received, qint64 total);
    void finished();

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    // Stops the answer and ends with `outcome`.
    void stop(Outcome outcome, const QString &error);
    void finish(Outcome outcome, const QString &error = {});

    QNetworkAccessManager *http_;
    Request request_;
    std::unique_ptr<QNetworkReply> reply_;
    // Owned by reply_ (a plain QObject: findChild could not tell it from the reply's others).
    ReplyLimit *limit_ = nullptr;
    QFile part_;
    Outcome outcome_ = Outcome::Running;
    QString error_;
    int status_ = 0;
    qint64 offset_ = 0; // where the part ended when the request went out
    qint64 startOffset_ = 0;
    qint64 received_ = 0;
    qint64 total_ = -1;
    bool resumed_ = false;
    bool accepted_ = false; // the answer's head passed the checks; its body goes to the part
};

} // namespace orvane
