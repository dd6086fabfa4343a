#pragma once

#include <QObject>
#include <QtGlobal>

class QNetworkReply;

namespace orvane {

// Byte caps of answers: a peer that keeps sending (or a small compressed body that inflates
// to gigabytes) must not take the client's memory with it.
namespace answer_caps {
constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kApi = 32 * kMiB;              // any API answer
constexpr qint64 kTrackList = 256 * kMiB;       // the full track list, large by design
constexpr qint64 kErrorBodyKept = 64 * 1024;    // of an error answer: enough for its message
constexpr qint64 kManifest = 64 * 1024;         // the update manifest
constexpr qint64 kInstaller = 512 * kMiB;       // the update installer
constexpr qint64 kImage = 8 * kMiB;             // a cover or avatar
constexpr qint64 kDownloadedAudio = 512 * kMiB; // a track's audio downloaded for offline use
// Redirects any one request may follow (Qt's own default is 50, looped or not).
constexpr int kRedirects = 5;
} // namespace answer_caps

// Aborts `reply` once it announces (Content-Length) or delivers more than `maxBytes` of body,
// counted after decompression. The abort is queued: whoever awaits the reply sees it finish
// with OperationCanceledError and exceeded() set. Owned by the reply.
class ReplyLimit : public QObject {
public:
    ReplyLimit(QNetworkReply *reply, qint64 maxBytes);

    bool exceeded() const { return exceeded_; }
    qint64 maxBytes() const { return maxBytes_; }

    // "Answer too large (over 32 MiB)".
    static QString tooLargeText(qint64 maxBytes);
    // The read buffer of a reply capped at `maxBytes`: the transfer waits when it is full, and
    // it is larger than the cap by more than one arrival, so the cap is always seen passed.
    static qint64 bufferFor(qint64 maxBytes) { return maxBytes + 1024 * 1024; }

private:
    void check(qint64 bytes);

    QNetworkReply *reply_;
    qint64 maxBytes_;
    bool exceeded_ = false;
};

} // namespace orvane
