/*
 * Turns an AlbumDetail into the texts, chips and label/value maps that QML shows for an album. The
 * functions are static and share no state, so they can be called in any order. heroChips takes its
 * last chip from formatAlbumDuration, while date texts and track lengths are delegated to
 * PageFormat. A missing date or description leads to a fallback text or a left-out row.
 */
#include "presentation/album/album_rules.h"

#include "presentation/artist/page_format.h"
#include "presentation/widgets/catalog_format.h"

#include <QVariantMap>

namespace orvane {

QString AlbumRules::formatTrackDuration(qint64 seconds) {
    return PageFormat::minutesSeconds(seconds);
}

QString AlbumRules::formatAlbumDuration(qint64 seconds) {
    // Negative lengths are clamped first, so they also take the "0 min" branch.
    seconds = std::max<qint64>(0, seconds);
    if (seconds == 0)
        return QStringLiteral("0 min");
    const qint64 hours = seconds / 3600;
    // Whole minutes left after the hours: 7325 s gives 7325 / 3600 = 2 hr, 122 % 60 = 2 min and
    // 7325 % 60 = 5 sec.
    const qint64 minutes = seconds / 60 % 60;
    const qint64 rest = seconds % 60;
    // Zero minutes are still written, so 45 s reads "0 min 45 sec".
    if (hours == 0)
        return QString::number(minutes) + QStringLiteral(" min ") + QString::number(rest) +
               QStringLiteral(" sec");
    return QString::number(hours) + QStringLiteral(" hr ") + QString::number(minutes) +
           QStringLiteral(" min ") + QString::number(rest) + QStringLiteral(" sec");
}

QStringList AlbumRules::heroChips(const AlbumDetail &album) {
    const QString date = album.releaseDate
                             ? PageFormat::dateAsRead(*album.releaseDate, QStringLiteral("yMMMd"))
                             : QString();
    // dateAsRead returns "" for an invalid date, so a missing and an invalid date both end up as
    // "Unknown date".
    return {date.isEmpty() ? QStringLiteral("Unknown date") : date,
            QString::number(album.trackCount) + QStringLiteral(" songs"),
            formatAlbumDuration(album.totalDuration.count())};
}

QString AlbumRules::aboutText(const AlbumDetail &album) {
    // Trimming only decides whether the description is blank; the text itself is returned with its
    // original spacing.
    if (album.description && !album.description->trimmed().isEmpty())
        return *album.description;
    return album.title + QStringLiteral(" is a focused release from ") + album.artist.name +
           QLatin1Char('.');
}

QVariantList AlbumRules::metaRows(const AlbumDetail &album) {
    QVariantList rows{QVariantMap{{QStringLiteral("label"), QStringLiteral("Artist")},
                                  {QStringLiteral("value"), album.artist.name}}};
    // Validity is tested here because dateAsRead would give "" and leave a row without a value.
    if (album.releaseDate && album.releaseDate->isValid())
        rows.append(
            QVariantMap{{QStringLiteral("label"), QStringLiteral("Release date")},
                        {QStringLiteral("value"),
                         PageFormat::dateAsRead(*album.releaseDate, QStringLiteral("yMMMMd"))}});
    return rows;
}

QVariantList AlbumRules::credits(const AlbumDetail &album) {
    const ArtistSummary &artist = album.artist;
    return {QVariantMap{
        {QStringLiteral("name"), artist.name},
        {QStringLiteral("imageUrl"),
         CatalogFormat::imageVariant(artist.imageUrl.value_or(QString()), QStringLiteral("sm"))},
        {QStringLiteral("role"), QStringLiteral("Primary artist")},
        {QStringLiteral("initial"), CatalogFormat::initial(artist.name)},
        {QStringLiteral("route"), QStringLiteral("/artist/") + artist.id},
    }};
}

QString AlbumRules::savedMessage(int trackCount) {
    return QStringLiteral("Added ") + QString::number(trackCount) +
           QStringLiteral(" tracks to playlist");
}

} // namespace orvane
