#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>

class QTcpSocket;

namespace orvane::platform {

// Sends an answer whose body is made piece by piece while the peer reads it: a huge or endless
// body costs the server a few pieces of memory, and sending stops when the peer goes away.
class BodyStream : public QObject {
public:
    // The next piece of the body; an empty piece ends it.
    using Next = std::function<QByteArray()>;

    // Writes `head` (status line and headers, blank line included), then the pieces. With
    // `chunked` each piece is framed for "Transfer-Encoding: chunked". The stream is the
    // socket's child and dies with it; the connection is closed after the last piece.
    static void start(QTcpSocket *socket, const QByteArray &head, Next next, bool chunked);

private:
    BodyStream(QTcpSocket *socket, Next next, bool chunked);
    void pump();
    void finish();

    QTcpSocket *socket_;
    Next next_;
    bool chunked_;
    bool done_ = false;
};

// Pieces that make `prefix`, then `fillBytes` copies of `fill`, then `suffix`.
BodyStream::Next paddedPieces(QByteArray prefix, char fill, qint64 fillBytes, QByteArray suffix);
// Pieces that never end: `start`, then `repeat` again and again.
BodyStream::Next endlessPieces(QByteArray start, QByteArray repeat);

} // namespace orvane::platform
