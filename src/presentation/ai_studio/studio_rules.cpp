/*
 * Turns plain values into the studio's texts and figures, keeping no state between calls. File
 * sizes and play counts are formatted with the C locale, so they look the same everywhere, while
 * mediumDate() follows the application's locale. The StudioRules members at the end pass image
 * URLs to the storage path resolver, with an empty string standing for no image on both sides.
 */
#include "presentation/ai_studio/studio_rules.h"

#include "core/json/json_writer.h"
#include "data/utils/storage_path_resolver.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace orvane::studio {

int estimateWavDuration(qint64 byteCount) {
    // For example, 264644 bytes leave 264600 after the 44, which is 1.5 and rounds to 2.
    const double seconds = std::round(double(byteCount - 44) / 176400.0); // halves away from 0
    // Clamping the double before the cast keeps a huge byte count from overflowing the int; an
    // empty file gives 1.
    return int(std::clamp(seconds, 1.0, 99999.0));
}

QString titleFromFileName(const QString &fileName) {
    QString base = fileName;
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    // "my-song_v1.2.wav" loses only ".wav" and ends as "my song v1.2", while ".wav" stays whole
    // instead of becoming an empty title.
    if (dot > 0)
        base = base.left(dot);
    base.replace(QLatin1Char('-'), QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' '));
    return base.trimmed();
}

QString minutesSeconds(int seconds) {
    const int s = std::max(0, seconds);
    // Only the seconds are padded, and minutes never roll over into hours: 65 gives "1:05" and
    // 3600 gives "60:00". Negative input shows as "0:00".
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString megabytes(qint64 bytes) {
    return QLocale::c().toString(double(bytes) / 1024.0 / 1024.0, 'f', 1) + QStringLiteral(" MB");
}

QString errorMessage(const QString &errorText) {
    static const QLatin1String prefix("error:");
    QString text = errorText.trimmed();
    // Repeated prefixes go one per pass, and the trim exposes the next one: "error: Error:
    // timeout" ends as "Error: timeout".
    while (text.startsWith(prefix, Qt::CaseInsensitive))
        text = text.mid(prefix.size()).trimmed();
    return QStringLiteral("Error: ") + text;
}

QString compactCount(qint64 n) {
    const QLocale c = QLocale::c();
    if (n >= 1000000)
        return c.toString(double(n) / 1000000.0, 'f', 1) + QLatin1Char('M');
    // Negative counts also end here and are shown as plain numbers.
    if (n < 1000)
        return QString::number(n);
    if (n < 10000)
        return c.toString(double(n) / 1000.0, 'f', 1) + QLatin1Char('K');
    return c.toString(double(n) / 1000.0, 'f', 0) + QLatin1Char('K');
}

QString releaseDateText(const QDate &date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString mediumDate(const QDate &date) {
    if (!date.isValid())
        return {};
    const QLocale locale;
    // English puts the month first; other languages get the day first.
    const QString pattern = locale.language() == QLocale::English ? QStringLiteral("MMM d, yyyy")
                                                                  : QStringLiteral("d MMM yyyy");
    return locale.toString(date, pattern);
}

QString statusText(ModerationStatus status) {
    return ModerationStatusX::name(status).toUpper();
}

QString trackDisplayStatus(const Track &track) {
    // A missing URL and an empty one count the same. Either file being present is enough to show
    // the ordinary status.
    const bool noAudio = !track.audioUrl || track.audioUrl->isEmpty();
    const bool noImage = !track.imageUrl || track.imageUrl->isEmpty();
    if (track.moderationStatus == ModerationStatus::Pending && noAudio && noImage)
        return QStringLiteral("PROCESSING");
    return statusText(track.moderationStatus);
}

QString sizeRefusal(const QString &lead, int minWidth, int minHeight, int width, int height,
                    const QString &times) {
    return lead + QString::number(minWidth) + times + QString::number(minHeight) +
           QStringLiteral("px (got ") + QString::number(width) + times + QString::number(height) +
           QLatin1Char(')');
}

QString albumTracksMeta(const QList<AlbumTrackMeta> &tracks, const QString &musicAuthor,
                        const QString &lyricsAuthor) {
    const QString music = musicAuthor.trimmed();
    const QString lyrics = lyricsAuthor.trimmed();
    JsonOut list = JsonOut::array();
    int number = 0;
    for (const AlbumTrackMeta &t : tracks) {
        JsonOut item = JsonOut::object();
        item["title"] = toStd(t.title.trimmed());
        // Incremented before use, so numbering starts at 1.
        item["track_number"] = ++number;
        item["duration_seconds"] = t.durationSeconds;
        item["is_explicit"] = t.isExplicit;
        // The authors belong to the album, so each track repeats the same trimmed value; one made
        // only of spaces becomes null.
        item["music_author"] = music.isEmpty() ? JsonOut(nullptr) : JsonOut(toStd(music));
        item["lyrics_author"] = lyrics.isEmpty() ? JsonOut(nullptr) : JsonOut(toStd(lyrics));
        list.push_back(std::move(item));
    }
    return QString::fromUtf8(toJsonBytes(list));
}

} // namespace orvane::studio

namespace orvane {

namespace {
std::optional<QString> nonEmpty(const QString &s) {
    return s.isEmpty() ? std::nullopt : std::optional<QString>(s);
}
} // namespace

QString StudioRules::smallArtistImage(const QString &url) {
    return StoragePathResolver::artistImage(nonEmpty(url), ImageSize::sm).value_or(QString());
}
QString StudioRules::smallBandImage(const QString &url) {
    return StoragePathResolver::bandImage(nonEmpty(url), ImageSize::sm).value_or(QString());
}
QString StudioRules::smallTrackImage(const QString &url) {
    return StoragePathResolver::trackImage(nonEmpty(url), ImageSize::sm).value_or(QString());
}

} // namespace orvane
