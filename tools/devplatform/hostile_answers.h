#pragma once

#include "body_stream.h"

#include <QByteArray>
#include <QString>

namespace orvane::platform {

// The bad forms of an answer that fault injection sends (see README.md). Each keeps what the
// client can check cheaply (type, headers) and is hostile where a careless reader is hurt.

// The catalogue texts (titles, names, descriptions, bios, lyrics ...) of a JSON answer wrapped
// in markup: bold, an image from the platform's own /probe.png (logged when fetched) and one
// from a local file. Everything else stays byte for byte as it was.
QByteArray withMarkup(const QByteArray &json, const QString &baseUrl);

// A JSON answer padded to `size` bytes while staying valid JSON with the same data: a
// "padding" text key is added to the last object in it, or, without an object, whitespace
// follows the value. `size` at or below the answer's own size changes nothing.
struct PaddedJson {
    QByteArray prefix;
    char fill = ' ';
    qint64 fillBytes = 0;
    QByteArray suffix;
    qint64 size() const { return prefix.size() + fillBytes + suffix.size(); }
};
PaddedJson padJson(const QByteArray &json, qint64 size);

// The body of an endless JSON answer: a list that never closes, holding the answer's own
// elements (or the answer itself when it is not a list) again and again.
BodyStream::Next endlessJson(const QByteArray &json);

// A zlib stream (the body of "Content-Encoding: deflate") that inflates to `inflatedBytes`:
// `prefix`, then `fill` bytes. One compressed block of fill is repeated, so even gigabytes
// take a few milliseconds and about a thousandth of their size.
QByteArray deflateBomb(const QByteArray &prefix, char fill, qint64 inflatedBytes);

} // namespace orvane::platform
