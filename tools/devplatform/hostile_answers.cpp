/*
 * Builds misbehaving variants of a JSON answer for fault injection. Two functions rewrite the JSON
 * by scanning its bytes rather than parsing it, so untouched parts keep their exact spelling.
 * padJson describes a padded body as prefix, fill and suffix instead of allocating it, and
 * deflateBomb takes the same prefix and fill to make a compressed stream. endlessJson prepares the
 * opening and repeating pieces for a body stream.
 */
#include "hostile_answers.h"

#include <QtEndian>

#include <array>
#include <string_view>

#include <zlib.h>

namespace orvane::platform {

namespace {

// Keys whose text a view shows as it is: the ones that get markup.
constexpr std::array<std::string_view, 22> kTextKeys{
    "title",           "name",        "description", "bio",          "lyrics",
    "label",           "nickname",    "role",        "fanbase_name", "artist_name",
    "artistName",      "album_title", "albumTitle",  "band_name",    "bandName",
    "genre_name",      "genreName",   "owner_name",  "userName",     "moderation_notes",
    "moderationNotes", "text"};

bool isTextKey(std::string_view key) {
    for (const std::string_view k : kTextKeys) {
        if (k == key)
            return true;
    }
    return false;
}

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The index of the quote closing a JSON string whose text starts at `from`, or -1.
qsizetype stringEnd(const char *d, qsizetype n, qsizetype from) {
    // A backslash skips the character after it, so an escaped quote does not end the string: in
    // a\"b" the result is index 4, not 2.
    for (qsizetype j = from; j < n; ++j) {
        if (d[j] == '\\')
            ++j;
        else if (d[j] == '"')
            return j;
    }
    return -1;
}

qsizetype skipSpace(const char *d, qsizetype n, qsizetype from) {
    while (from < n && isSpace(d[from]))
        ++from;
    return from;
}

// Raw deflate of `in` ending on a byte boundary (sync flush), or the closing block (finish).
QByteArray rawDeflate(const QByteArray &in, int flush) {
    z_stream z{};
    // Negative window bits select raw deflate, with no zlib header or checksum. That lets
    // deflateBomb join several results and write one header and one trailer itself.
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&z, uLong(in.size()))) + 64, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, flush);
    out.resize(out.size() - qsizetype(z.avail_out));
    deflateEnd(&z);
    return out;
}

uLong adlerOf(const QByteArray &bytes) {
    // adler32 with a null buffer returns the checksum's start value, which is 1, not 0.
    return adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef *>(bytes.constData()),
                   uInt(bytes.size()));
}

} // namespace

QByteArray withMarkup(const QByteArray &json, const QString &baseUrl) {
    // Single-quoted attributes need no escaping inside a JSON text.
    const QByteArray open = "<b>";
    const QByteArray close = "</b> <img src='" + baseUrl.toUtf8() +
                             "/probe.png' width='64' height='64'> <img src='file:///etc/passwd'>";
    const char *d = json.constData();
    const qsizetype n = json.size();
    QByteArray out;
    out.reserve(n + n / 4);
    // Everything before `copied` is already in `out`; `i` is the scan position and may run ahead
    // of it.
    qsizetype copied = 0;
    qsizetype i = 0;
    while (i < n) {
        if (d[i] != '"') {
            ++i;
            continue;
        }
        const qsizetype end = stringEnd(d, n, i + 1);
        if (end < 0)
            break;
        const qsizetype colon = skipSpace(d, n, end + 1);
        if (colon >= n || d[colon] != ':') {
            // A string with no colon after it is not a key, so the scan resumes behind its closing
            // quote.
            i = end + 1; // a value
            continue;
        }
        const qsizetype value = skipSpace(d, n, colon + 1);
        if (value < n && d[value] == '"' &&
            isTextKey(std::string_view(d + i + 1, size_t(end - i - 1)))) {
            const qsizetype valueEnd = stringEnd(d, n, value + 1);
            if (valueEnd < 0)
                break;
            out.append(d + copied, value + 1 - copied);
            out += open;
            out.append(d + value + 1, valueEnd - value - 1);
            out += close;
            // The closing quote is not copied yet; it goes out with the next append, after the
            // inserted markup.
            copied = valueEnd;
            i = valueEnd + 1;
            continue;
        }
        // Step only past the colon, so that an object or list under this key is searched for text
        // keys too.
        i = colon + 1;
    }
    // Copies the tail, and the whole rest of the input when an unterminated string ended the loop
    // early.
    out.append(d + copied, n - copied);
    return out;
}

PaddedJson padJson(const QByteArray &json, qint64 size) {
    PaddedJson p;
    const qsizetype close = json.lastIndexOf('}');
    bool closesLast = close >= 0;
    // Only list ends and whitespace may follow the last brace. In ["a}"] a quote follows it, so
    // the brace is not taken for an object's end and whitespace is used instead.
    for (qsizetype j = close + 1; closesLast && j < json.size(); ++j)
        closesLast = json[j] == ']' || isSpace(json[j]);
    if (closesLast) {
        qsizetype before = close - 1;
        while (before >= 0 && isSpace(json[before]))
            --before;
        const bool empty = before >= 0 && json[before] == '{';
        // For {"a":1} and size 30, the prefix takes 18 bytes and the suffix 2, leaving 10 bytes of
        // fill. An empty object gets no comma before the new key.
        p.prefix = json.left(close) + (empty ? "" : ",") + "\"padding\":\"";
        p.fill = 'x';
        p.suffix = '"' + json.mid(close);
    } else {
        p.prefix = json;
    }
    p.fillBytes = size - p.prefix.size() - p.suffix.size();
    // The padding key has a cost of its own: {"a":1} with size 15 would need -5 fill bytes, so the
    // answer is returned unchanged.
    if (p.fillBytes < 0)
        return PaddedJson{json, ' ', 0, {}};
    return p;
}

BodyStream::Next endlessJson(const QByteArray &json) {
    QByteArray unit = json.trimmed();
    // Without its brackets the list can be repeated: [1,2] gives the opening piece [1,2 and the
    // repeating piece ,1,2.
    if (unit.startsWith('[') && unit.endsWith(']'))
        unit = unit.mid(1, unit.size() - 2).trimmed();
    // An empty list would leave commas with nothing between them, so an empty object stands in as
    // the element.
    if (unit.isEmpty())
        unit = "{}";
    return endlessPieces('[' + unit, ',' + unit);
}

QByteArray deflateBomb(const QByteArray &prefix, char fill, qint64 inflatedBytes) {
    constexpr qint64 kBlock = 1 << 20;
    const qint64 fillBytes = qMax<qint64>(0, inflatedBytes - prefix.size());
    const QByteArray block(kBlock, fill);
    const QByteArray rest(fillBytes % kBlock, fill);
    // The sync flush ends on a byte boundary without a final block, and each call starts with a
    // fresh window, so the copies can follow one another in any number.
    const QByteArray blockDeflated = rawDeflate(block, Z_SYNC_FLUSH);
    const uLong blockAdler = adlerOf(block);

    QByteArray out("\x78\xda", 2); // zlib header: deflate, 32 KiB window, best compression
    out += rawDeflate(prefix, Z_SYNC_FLUSH);
    uLong adler = adlerOf(prefix);
    const qint64 blocks = fillBytes / kBlock;
    out.reserve(out.size() + blocks * blockDeflated.size() + 1024);
    for (qint64 k = 0; k < blocks; ++k) {
        out += blockDeflated;
        // Combining checksums needs only the block's length, so the repeated fill is never summed
        // again.
        adler = adler32_combine(adler, blockAdler, kBlock);
    }
    out += rawDeflate(rest, Z_SYNC_FLUSH);
    adler = adler32_combine(adler, adlerOf(rest), z_off_t(rest.size()));
    // Only this piece carries the final-block mark that tells an inflater the data has ended.
    out += rawDeflate(QByteArray(), Z_FINISH);
    char trailer[4];
    // The zlib format stores the Adler-32 of the uncompressed data in big-endian order.
    qToBigEndian(quint32(adler), trailer);
    out.append(trailer, 4);
    return out;
}

} // namespace orvane::platform
