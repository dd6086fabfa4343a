/*
 * Serves media by file name and takes in uploads. fetch() sorts a name into upload, generated
 * audio or generated image; the generated kinds are made from a database row on first request and
 * written to disk, where later requests find them. storeImage() and storeAudio() check the raw
 * bytes before anything is written, then save them under a fresh name that fetch() recognises.
 * Refused uploads leave as HttpError, failed encoding or writing as std::runtime_error, and an
 * unknown name as an empty optional.
 */
#include "media_store.h"

#include "database.h"
#include "http.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>
#include <QtEndian>

#include <cmath>
#include <vector>

namespace orvane::platform {

namespace {

constexpr int kSampleRate = 22050;

// Every size other than "sm" and "md" gets 640, so "lg" has no test of its own.
int variantWidth(const QString &size) {
    if (size == QLatin1String("sm"))
        return 160;
    if (size == QLatin1String("md"))
        return 320;
    return 640;
}

// The fallback is WAV because fetch() passes only names whose extension its patterns have already
// limited to png, jpg, webp or wav.
QByteArray contentTypeOf(const QString &name) {
    if (name.endsWith(QLatin1String(".png")))
        return "image/png";
    if (name.endsWith(QLatin1String(".webp")))
        return "image/webp";
    if (name.endsWith(QLatin1String(".jpg")))
        return "image/jpeg";
    return "audio/wav";
}

// Throws instead of returning a partial result, so callers never write the output of a failed
// encoding to disk.
QByteArray encode(const QImage &image, const char *format) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, 85))
        throw std::runtime_error(std::string("cannot encode ") + format);
    return out;
}

// QSaveFile writes to a temporary file and renames it on commit, so a reader never finds a
// half-written file under the final name, and a failed write leaves an older file as it was.
void writeFile(const QString &path, const QByteArray &bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw std::runtime_error("cannot write a media file");
}

// A file that cannot be opened gives nullopt, which fetch() treats as a cache miss for generated
// media and as unknown for uploads.
std::optional<QByteArray> readFile(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// Takes the first character of up to two words and skips words that start with punctuation:
// "(live) at Home" gives "AH". A name with no usable word gives "?".
QString initials(const QString &name) {
    QString out;
    for (const QString &word : name.split(u' ', Qt::SkipEmptyParts)) {
        if (word[0].isLetterOrNumber())
            out += word[0].toUpper();
        if (out.size() == 2)
            break;
    }
    return out.isEmpty() ? QStringLiteral("?") : out;
}

QImage artwork(const QString &kind, qint64 id, const QString &name) {
    // The seed comes from kind and id, not from the name, so a new title changes the letters but
    // not the colours or circles.
    QRandomGenerator rng(static_cast<quint32>(qHash(kind) ^ static_cast<quint32>(id * 7919)));
    const QColor a = QColor::fromHsv(static_cast<int>(rng.bounded(360)), 160, 200);
    // The second hue lies 60 to 179 degrees after the first, so the two ends of the gradient
    // differ clearly. With a first hue of 300 and a draw of 100, (300 + 60 + 100) % 360 gives 100.
    const QColor b =
        QColor::fromHsv((a.hsvHue() + 60 + static_cast<int>(rng.bounded(120))) % 360, 200, 90);
    QImage image(512, 512, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 512, 512);
    gradient.setColorAt(0, a);
    gradient.setColorAt(1, b);
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 28));
    for (int i = 0; i < 3; ++i) {
        const int r = 80 + static_cast<int>(rng.bounded(160));
        painter.drawEllipse(
            QPoint(static_cast<int>(rng.bounded(512)), static_cast<int>(rng.bounded(512))), r, r);
    }
    QFont font;
    font.setPixelSize(180);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 230));
    painter.drawText(image.rect(), Qt::AlignCenter, initials(name));
    return image;
}

} // namespace

MediaStore::MediaStore(QString dir, Database &db)
    : dir_(std::move(dir))
    , db_(db) {
    // QSaveFile does not create directories, so both must exist before the first write.
    QDir().mkpath(dir_ + QStringLiteral("/generated"));
    QDir().mkpath(dir_ + QStringLiteral("/uploads"));
}

// Id128 gives 32 lowercase hex digits without braces or dashes. The upload pattern in fetch()
// expects exactly this form after the "u", so the two must change together.
QString MediaStore::newName(const QString &extension) const {
    return u'u' + QUuid::createUuid().toString(QUuid::Id128) + u'.' + extension;
}

std::optional<MediaStore::File> MediaStore::fetch(const QString &name) {
    // A name must match one of these patterns before it becomes part of a path, and none of them
    // admits a slash. The limit of 12 digits keeps every id within qint64.
    static const QRegularExpression generated(QStringLiteral(
        "^(track|album|artist|band|genre|playlist)_(\\d{1,12})(?:_(sm|md|lg))?\\.(png|webp)$"));
    static const QRegularExpression audio(QStringLiteral("^track_(\\d{1,12})\\.wav$"));
    static const QRegularExpression upload(
        QStringLiteral("^u[0-9a-f]{32}(?:_(?:sm|md|lg))?\\.(png|jpg|webp|wav)$"));
    if (upload.match(name).hasMatch()) {
        auto bytes = readFile(dir_ + QStringLiteral("/uploads/") + name);
        if (!bytes)
            return std::nullopt;
        return File{*bytes, contentTypeOf(name)};
    }
    const QString cached = dir_ + QStringLiteral("/generated/") + name;
    if (auto m = audio.match(name); m.hasMatch()) {
        // The row is read before the cache, so a track that has been deleted or has received its
        // own audio is no longer answered from an older generated file.
        const QVariant seconds =
            db_.scalar(QStringLiteral("SELECT duration FROM tracks WHERE id = ? AND audio IS NULL"),
                       {m.captured(1).toLongLong()});
        if (seconds.isNull())
            return std::nullopt;
        if (auto bytes = readFile(cached))
            return File{*bytes, "audio/wav"};
        const QByteArray wav = synthesizeWav(m.captured(1).toLongLong(), seconds.toInt());
        writeFile(cached, wav);
        return File{wav, "audio/wav"};
    }
    if (auto m = generated.match(name); m.hasMatch()) {
        // The original is a PNG; the sized variants are WebP.
        if (m.captured(3).isEmpty() != (m.captured(4) == QLatin1String("png")))
            return std::nullopt;
        if (auto bytes = readFile(cached))
            return File{*bytes, contentTypeOf(name)};
        return generatedImage(m.captured(1), m.captured(2).toLongLong(), m.captured(3));
    }
    return std::nullopt;
}

// Draws the picture once and writes the PNG and all three WebP sizes, whichever was asked for, so
// later requests for the others are cache hits. An empty size selects the PNG. The kind must be a
// key of the table below, which the pattern in fetch() ensures.
std::optional<MediaStore::File> MediaStore::generatedImage(const QString &kind, qint64 id,
                                                           const QString &size) {
    static const QHash<QString, QString> lookup{
        {QStringLiteral("track"), QStringLiteral("SELECT title FROM tracks WHERE id = ?")},
        {QStringLiteral("album"), QStringLiteral("SELECT title FROM albums WHERE id = ?")},
        {QStringLiteral("artist"), QStringLiteral("SELECT name FROM artists WHERE id = ?")},
        {QStringLiteral("band"), QStringLiteral("SELECT name FROM bands WHERE id = ?")},
        {QStringLiteral("genre"), QStringLiteral("SELECT name FROM genres WHERE id = ?")},
        {QStringLiteral("playlist"), QStringLiteral("SELECT title FROM playlists WHERE id = ?")}};
    const QVariant name = db_.scalar(lookup.value(kind), {id});
    if (name.isNull())
        return std::nullopt;
    const QImage image = artwork(kind, id, name.toString());
    const QString base = dir_ + QStringLiteral("/generated/%1_%2").arg(kind).arg(id);
    const QByteArray png = encode(image, "png");
    writeFile(base + QStringLiteral(".png"), png);
    File wanted{png, "image/png"};
    for (const QString &s : {QStringLiteral("sm"), QStringLiteral("md"), QStringLiteral("lg")}) {
        // The artwork is 512 pixels wide, so "sm" and "md" shrink it to 160 and 320 while "lg"
        // enlarges it to 640.
        const QByteArray webp =
            encode(image.scaledToWidth(variantWidth(s), Qt::SmoothTransformation), "webp");
        writeFile(base + u'_' + s + QStringLiteral(".webp"), webp);
        if (s == size)
            wanted = File{webp, "image/webp"};
    }
    return wanted;
}

// The checks run from cheap to costly: byte count, format, pixel count from the header, and only
// then decoding. The cap is in bytes.
MediaStore::StoredImage MediaStore::storeImage(const QByteArray &bytes, int minWidth, int minHeight,
                                               qint64 cap) {
    if (bytes.isEmpty())
        throw HttpError(422, QStringLiteral("The file is empty"));
    if (bytes.size() > cap)
        throw HttpError(
            413, QStringLiteral("The file is too large (at most %1 MB)").arg(cap / (1024 * 1024)));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The reader gets no file name, so the format is found from the content and decides the stored
    // extension.
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    QString extension;
    if (format == "png")
        extension = QStringLiteral("png");
    else if (format == "jpeg" || format == "jpg")
        extension = QStringLiteral("jpg");
    else if (format == "webp")
        extension = QStringLiteral("webp");
    else
        throw HttpError(415, QStringLiteral("The file is not a PNG, JPEG or WebP image"));
    const QSize size = reader.size();
    // This comes before read() so that a small file declaring huge dimensions is not decoded. The
    // cast keeps the product from overflowing int: 70000 x 70000 is 4.9 billion. An image of 8000
    // x 5000 is just allowed.
    if (!size.isValid() || qint64(size.width()) * size.height() > 40'000'000)
        throw HttpError(413, QStringLiteral("The image has too many pixels"));
    const QImage image = reader.read();
    if (image.isNull())
        throw HttpError(415, QStringLiteral("The image cannot be decoded"));
    if (image.width() < minWidth || image.height() < minHeight)
        throw HttpError(422, QStringLiteral("The image must be at least %1 x %2 pixels")
                                 .arg(minWidth)
                                 .arg(minHeight));
    const QString name = newName(extension);
    const QString stem = name.left(name.lastIndexOf(u'.'));
    // The original is kept byte for byte; only the variants are re-encoded.
    writeFile(dir_ + QStringLiteral("/uploads/") + name, bytes);
    for (const QString &s : {QStringLiteral("sm"), QStringLiteral("md"), QStringLiteral("lg")}) {
        // Uploads are never enlarged: an image 200 pixels wide gets a 160 pixel "sm", while "md"
        // and "lg" stay at 200.
        const QImage scaled = image.width() > variantWidth(s)
                                  ? image.scaledToWidth(variantWidth(s), Qt::SmoothTransformation)
                                  : image;
        writeFile(dir_ + QStringLiteral("/uploads/") + stem + u'_' + s + QStringLiteral(".webp"),
                  encode(scaled, "webp"));
    }
    return {name, image.width(), image.height()};
}

QString MediaStore::storeAudio(const QByteArray &bytes, qint64 cap, int *durationSeconds) {
    if (bytes.size() > cap)
        throw HttpError(
            413,
            QStringLiteral("The audio file is too large (at most %1 MB)").arg(cap / (1024 * 1024)));
    const auto refuse = [] {
        return HttpError(415, QStringLiteral("The audio must be a WAV file (PCM)"));
    };
    // 44 bytes is the smallest usual header: 12 for RIFF and WAVE, 24 for the "fmt " chunk and 8
    // for the "data" chunk header.
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        throw refuse();
    auto u16 = [&](qsizetype at) {
        return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(bytes.constData() + at));
    };
    auto u32 = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData() + at));
    };
    quint32 rate = 0, channels = 0, bits = 0, format = 0;
    qint64 dataSize = -1;
    // Walks the chunks, each an id, a 32-bit size and a body, and stops at "data". A "fmt " chunk
    // must therefore come before it, or the format stays 0 and the file is refused.
    for (qsizetype pos = 12; pos + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(pos, 4);
        const qint64 size = u32(pos + 4);
        if (id == "fmt " && size >= 16 && pos + 8 + 16 <= bytes.size()) {
            format = u16(pos + 8);
            channels = u16(pos + 10);
            rate = u32(pos + 12);
            bits = u16(pos + 22);
        } else if (id == "data") {
            // The declared length is cut to the bytes present, so a header that claims more cannot
            // lengthen the reported duration.
            dataSize = qMin<qint64>(size, bytes.size() - pos - 8);
            break;
        }
        // Chunk bodies are padded to an even length: one of 5 bytes moves the position by 8 + 5 +
        // 1 = 14.
        pos += 8 + size + (size & 1);
    }
    const bool knownFormat = format == 1 || format == 3 || format == 0xFFFE;
    if (!knownFormat || channels < 1 || channels > 8 || rate < 8000 || rate > 192000 ||
        (bits != 8 && bits != 16 && bits != 24 && bits != 32) || dataSize <= 0)
        throw refuse();
    // The checks above rule out a zero divisor. For 44100 Hz, stereo, 16 bits, a second takes
    // 176400 bytes, so 1000000 bytes count as 5 seconds; the fraction is dropped.
    const qint64 seconds = dataSize / (qint64(rate) * channels * (bits / 8));
    if (seconds < 1)
        throw HttpError(422, QStringLiteral("The audio is shorter than one second"));
    *durationSeconds = static_cast<int>(seconds);
    const QString name = newName(QStringLiteral("wav"));
    writeFile(dir_ + QStringLiteral("/uploads/") + name, bytes);
    return name;
}

QByteArray MediaStore::synthesizeWav(qint64 trackId, int seconds) {
    // The track id alone seeds the generator, so a track sounds the same each time it is made. The
    // order of the draws below matters: a new draw in between would change the ones after it.
    QRandomGenerator rng(static_cast<quint32>(trackId * 2654435761u + 17u));
    // The root is one of twelve semitones from 110 Hz up, and the tempo is 76 to 115 beats a
    // minute.
    const double root = 110.0 * std::pow(2.0, rng.bounded(12) / 12.0);
    const double beat = 60.0 / (76 + rng.bounded(40));
    const double bar = 4 * beat;
    static const int progressions[4][4] = {{0, 7, 9, 5}, {0, 5, 7, 0}, {9, 5, 0, 7}, {0, 9, 5, 7}};
    const int *prog = progressions[rng.bounded(4)];
    const int pattern = static_cast<int>(rng.bounded(3));
    auto freq = [root](double semitones) {
        return root * std::pow(2.0, semitones / 12.0);
    };

    const qint64 n = qint64(seconds) * kSampleRate;
    std::vector<float> samples(static_cast<size_t>(n));
    constexpr double twoPi = 6.283185307179586;
    for (qint64 i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        const int barIndex = int(t / bar);
        const int degree = prog[barIndex % 4];
        // Among the degrees used in the progressions only 9 gets a minor third; 0, 5 and 7 are
        // major, so the chords stay in the root's major key.
        const bool minor = degree == 9 || degree == 2 || degree == 4;
        const int third = minor ? 3 : 4;
        const double barPhase = t - barIndex * bar;
        // Pad: the triad, swelling in each bar.
        const double swell = 0.6 + 0.4 * std::sin(twoPi * barPhase / bar / 2);
        // The swell rises from 0.6 to 1 at mid-bar and falls back. The pad peaks at 0.21, the bass
        // at 0.16 and the arpeggio at 0.182, a sum of 0.552, so the mix stays below full scale.
        double v = 0.07 * swell *
                   (std::sin(twoPi * freq(degree + 12) * t) +
                    std::sin(twoPi * freq(degree + 12 + third) * t) +
                    std::sin(twoPi * freq(degree + 19) * t));
        // Bass on every beat.
        const double beatPhase = std::fmod(barPhase, beat);
        v += 0.16 * std::exp(-2.5 * beatPhase) * std::sin(twoPi * freq(degree) * t);
        // Arpeggio in eighths over the chord tones.
        const double eighth = beat / 2;
        // A bar holds eight eighths, so the step runs from 0 to 7; the modulo below also covers
        // rounding at the bar's end.
        const int step = int(barPhase / eighth);
        static const int tones[3][8] = {
            {0, 1, 2, 1, 0, 1, 2, 3}, {0, 2, 1, 3, 2, 1, 0, 2}, {2, 1, 0, 1, 2, 3, 2, 1}};
        static const int offsets[4] = {0, 0, 7, 12};
        const int tone = tones[pattern][step % 8];
        // Tone 1 takes the chord's own third, so its entry in offsets is never read. Degree 9 with
        // tone 1 gives 9 + 24 + 3 = 36 semitones, three octaves above the root.
        const double note = degree + 24 + (tone == 1 ? third : offsets[tone]);
        const double notePhase = barPhase - step * eighth;
        const double f = freq(note);
        v += 0.14 * std::exp(-4.0 * notePhase) *
             (std::sin(twoPi * f * t) + 0.3 * std::sin(twoPi * 2 * f * t));
        // Fade in and out.
        const double edge = std::min(t, seconds - t);
        // The edge is the distance to the nearer end. A piece of 2 seconds only reaches 1 / 1.5 of
        // its level, in the middle.
        if (edge < 1.5)
            v *= std::max(0.0, edge / 1.5);
        samples[size_t(i)] = float(v);
    }

    QByteArray wav;
    const quint32 dataBytes = quint32(n * 2);
    wav.reserve(44 + qsizetype(dataBytes));
    auto put32 = [&wav](quint32 x) {
        char b[4];
        qToLittleEndian(x, b);
        wav.append(b, 4);
    };
    auto put16 = [&wav](quint16 x) {
        char b[2];
        qToLittleEndian(x, b);
        wav.append(b, 2);
    };
    wav += "RIFF";
    // The RIFF size leaves out its own 8 bytes: 44 - 8 = 36 plus the samples. Ten seconds give
    // 441000 data bytes and a file of 441044.
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(kSampleRate);
    put32(kSampleRate * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(dataBytes);
    for (const float s : samples)
        put16(quint16(qint16(std::clamp(s, -1.0f, 1.0f) * 32000)));
    return wav;
}

} // namespace orvane::platform
