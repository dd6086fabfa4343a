#include "presentation/album/album_rules.h"

#include "presentation/artist/page_format.h"
#include "presentation/widgets/catalog_format.h"

#include <QVariantMap>

namespace orvane {

QString AlbumRules::formatTrackDuration(qint64 seconds) {
    return PageFormat::minutesSeconds(seconds);
}

QString AlbumRules::formatAlbumDuration(qint64 seconds) {
    seconds = std::max<qint64>(0, seconds);
    if (seconds == 0)
        return tr("0 min");
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    const qint64 rest = seconds % 60;
    if (hours == 0)
        return QString::number(minutes) + tr(" min ") + QString::number(rest) + tr(" sec");
    return QString::number(hours) + tr(" hr ") + QString::number(minutes) + tr(" min ") +
           QString::number(rest) + tr(" sec");
}

QStringList AlbumRules::heroChips(const AlbumDetail &album) {
    const QString date = album.releaseDate
                             ? PageFormat::dateAsRead(*album.releaseDate, QStringLiteral("yMMMd"))
                             : QString();
    return {date.isEmpty() ? tr("Unknown date") : date,
            QString::number(album.trackCount) + tr(" songs"),
            formatAlbumDuration(album.totalDuration.count())};
}

QString AlbumRules::aboutText(const AlbumDetail &album) {
    if (album.description && !album.description->trimmed().isEmpty())
        return *album.description;
    return album.title + tr(" is a focused release from ") + album.artist.name + QLatin1Char('.');
}

QVariantList AlbumRules::metaRows(const AlbumDetail &album) {
    QVariantList rows{QVariantMap{{QStringLiteral("label"), tr("Artist")},
                                  {QStringLiteral("value"), album.artist.name}}};
    if (album.releaseDate && album.releaseDate->isValid())
        rows.append(
            QVariantMap{{QStringLiteral("label"), tr("Release date")},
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
        {QStringLiteral("role"), tr("Primary artist")},
        {QStringLiteral("initial"), CatalogFormat::initial(artist.name)},
        {QStringLiteral("route"), QStringLiteral("/artist/") + artist.id},
    }};
}

QString AlbumRules::savedMessage(int trackCount) {
    return tr("Added ") + QString::number(trackCount) + tr(" tracks to playlist");
}

} // namespace orvane
