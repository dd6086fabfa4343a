/*
 * Streams a generated body over a socket at the pace of the peer, driven by the socket's own
 * signals. start() writes the head and pumps once; after that, bytesWritten calls pump() again as
 * the buffer drains. pump() asks the generator for pieces until enough bytes wait or an empty
 * piece leads to finish(). The generators made below keep their position inside the lambda, so one
 * generator serves one body.
 */
#include "body_stream.h"

#include <QTcpSocket>

#include <utility>

namespace orvane::platform {

namespace {

constexpr qsizetype kPiece = 64 * 1024;
// Bytes allowed to wait in the socket: beyond that the next piece waits for the peer to read.
constexpr qint64 kQueued = 4 * kPiece;

} // namespace

void BodyStream::start(QTcpSocket *socket, const QByteArray &head, Next next, bool chunked) {
    auto *stream = new BodyStream(socket, std::move(next), chunked);
    socket->write(head);
    stream->pump();
}

BodyStream::BodyStream(QTcpSocket *socket, Next next, bool chunked)
    : QObject(socket)
    , socket_(socket)
    , next_(std::move(next))
    , chunked_(chunked) {
    connect(socket, &QTcpSocket::bytesWritten, this, &BodyStream::pump);
    connect(socket, &QTcpSocket::disconnected, this, [this] { done_ = true; });
}

// The limit is checked before a piece is added, so it can be passed by one piece: with 200 KiB
// waiting, another 64 KiB still goes in.
void BodyStream::pump() {
    while (!done_ && socket_->state() == QAbstractSocket::ConnectedState &&
           socket_->bytesToWrite() < kQueued) {
        const QByteArray piece = next_();
        if (piece.isEmpty()) {
            finish();
            return;
        }
        // Chunk sizes are written in hexadecimal: a full piece of 65536 bytes is announced as
        // "10000".
        if (chunked_)
            socket_->write(QByteArray::number(piece.size(), 16) + "\r\n");
        if (socket_->write(piece) < 0 || (chunked_ && socket_->write("\r\n") < 0)) {
            done_ = true;
            socket_->abort();
            return;
        }
    }
}

// done_ is set first because the remaining bytes still raise bytesWritten, which must not ask the
// generator again. disconnectFromHost() sends what is waiting before it closes.
void BodyStream::finish() {
    done_ = true;
    if (chunked_)
        socket_->write("0\r\n\r\n");
    socket_->disconnectFromHost();
}

BodyStream::Next paddedPieces(QByteArray prefix, char fill, qint64 fillBytes, QByteArray suffix) {
    const QByteArray block(kPiece, fill);
    return [prefix = std::move(prefix), block, left = qMax<qint64>(0, fillBytes),
            suffix = std::move(suffix)]() mutable -> QByteArray {
        // An empty prefix is skipped, as returning it would end the body.
        if (!prefix.isEmpty())
            return std::exchange(prefix, QByteArray());
        if (left > 0) {
            // 150000 fill bytes come out as 65536, 65536 and 18928.
            const qint64 n = qMin<qint64>(left, block.size());
            left -= n;
            return n == block.size() ? block : block.left(n);
        }
        return std::exchange(suffix, QByteArray());
    };
}

BodyStream::Next endlessPieces(QByteArray start, QByteArray repeat) {
    // Small repeats are batched so that each write carries a useful amount.
    QByteArray piece = repeat;
    // A repeat of 1000 bytes grows to 66000. An empty one would loop forever, hence the check.
    while (!repeat.isEmpty() && piece.size() < kPiece)
        piece += repeat;
    return [start = std::move(start), piece]() mutable -> QByteArray {
        if (!start.isEmpty())
            return std::exchange(start, QByteArray());
        return piece;
    };
}

} // namespace orvane::platform
