/*
 * Builds the English texts for download sizes, progress and collections, and offers the choices
 * for the storage limit. The functions keep no state. limitChoices() and limitChoiceIndex() walk
 * the same table, so an index from one fits the list from the other.
 */
#include "presentation/downloads/download_format.h"

#include <QLocale>
#include <QVariantMap>
#include <cmath>

namespace orvane {

namespace {

// In whole GB, ascending; limitChoiceIndex() relies on the order to settle ties.
const qint64 kLimits[] = {1, 2, 5, 10, 20, 50, 100};

QString songs(int n) {
    return n == 1 ? QStringLiteral("1 song") : QStringLiteral("%1 songs").arg(n);
}

} // namespace

QString DownloadFormat::bytesText(qint64 bytes) {
    // The C locale gives a decimal point whatever the system's language.
    const QLocale c = QLocale::c();
    if (bytes >= DownloadManager::kGB) {
        const double gb = double(bytes) / double(DownloadManager::kGB);
        // One decimal below 10 GB, none above; "10 GB", not "10.0 GB".
        const double rounded = gb < 10 ? std::round(gb * 10) / 10 : std::round(gb);
        return c.toString(rounded, 'f', rounded == std::floor(rounded) ? 0 : 1) +
               QStringLiteral(" GB");
    }
    // Negative sizes count as 0 and read "0 MB".
    const double mb = double(std::max<qint64>(0, bytes)) / 1e6;
    // From here on rounding would print "1000 MB".
    if (mb >= 999.5)
        return QStringLiteral("1 GB");
    // 1,250,000 bytes gives "1.3 MB"; 9,960,000 rounds up to a whole number and gives "10 MB".
    const double rounded = mb < 10 ? std::round(mb * 10) / 10 : std::round(mb);
    return c.toString(rounded, 'f', rounded == std::floor(rounded) ? 0 : 1) + QStringLiteral(" MB");
}

QString DownloadFormat::collectionStatus(const DownloadCollectionView &v, bool online) {
    if (v.complete)
        return QStringLiteral("Downloaded");
    if (!v.listed)
        return online ? QStringLiteral("Preparing download\u2026")
                      : QStringLiteral("Waiting for connection");
    // Failures are reported only once no track is left to try. Of 10 tracks, 7 done and 3 failed
    // gets this text, while 6 done and 3 failed still reads "Downloading 6 of 10".
    if (v.failedCount > 0 && v.doneCount + v.failedCount >= v.trackCount)
        return QStringLiteral("%1 of %2 downloaded \u00B7 %3 could not be downloaded")
            .arg(v.doneCount)
            .arg(v.trackCount)
            .arg(v.failedCount);
    if (!online)
        return QStringLiteral("Waiting for connection \u00B7 %1 of %2")
            .arg(v.doneCount)
            .arg(v.trackCount);
    return QStringLiteral("Downloading %1 of %2").arg(v.doneCount).arg(v.trackCount);
}

// The order of the checks decides: finished wins over offline, and offline over inactive. No
// wanted songs gives an empty text.
QString DownloadFormat::overallText(int done, int wanted, bool active, bool online) {
    if (wanted <= 0)
        return {};
    if (done >= wanted)
        return QStringLiteral("%1 downloaded").arg(songs(wanted));
    if (!online)
        return QStringLiteral("Downloads wait for a connection \u00B7 %1 of %2")
            .arg(done)
            .arg(wanted);
    if (!active)
        return QStringLiteral("%1 of %2 downloaded").arg(done).arg(songs(wanted));
    return QStringLiteral("Downloading %1 of %2").arg(done).arg(songs(wanted));
}

// A kind other than "album" or "liked" is called a playlist.
QString DownloadFormat::collectionLine(const QString &kind, int trackCount) {
    QString what = QStringLiteral("Playlist");
    if (kind == QLatin1String("album"))
        what = QStringLiteral("Album");
    else if (kind == QLatin1String("liked"))
        what = QStringLiteral("Liked Songs");
    return what + QStringLiteral(" \u00B7 ") + songs(trackCount);
}

QVariantList DownloadFormat::limitChoices() {
    QVariantList out;
    for (qint64 gb : kLimits)
        out.append(QVariantMap{{QStringLiteral("text"), QStringLiteral("%1 GB").arg(gb)},
                               {QStringLiteral("bytes"), gb * DownloadManager::kGB}});
    return out;
}

// Finds the choice nearest to the given size. The strict comparison keeps the smaller one on a
// tie: 15 GB lies midway between 10 and 20 and gives index 3, the 10 GB entry. Sizes beyond either
// end get the first or last entry.
int DownloadFormat::limitChoiceIndex(qint64 bytes) {
    int best = 0;
    for (int i = 0; i < int(std::size(kLimits)); ++i)
        if (std::llabs(kLimits[i] * DownloadManager::kGB - bytes) <
            std::llabs(kLimits[best] * DownloadManager::kGB - bytes))
            best = i;
    return best;
}

} // namespace orvane
