#pragma once

#include "domain/entities/moderation_status.h"
#include "domain/entities/track.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The studio's small rules, shared by the dashboard, the forms and the wizard.
namespace studio {

// Whole seconds of a 16-bit stereo 44.1 kHz WAV of this size: (bytes - 44) / 176400, rounded
// half away from zero, kept within 1..99999.
int estimateWavDuration(qint64 byteCount);
// An album track's first title: the name cut at its last "." (unless that dot starts the
// name), "-" and "_" as spaces, trimmed.
QString titleFromFileName(const QString &fileName);
// "m:ss".
QString minutesSeconds(int seconds);
// A file size in megabytes (of 1024 × 1024 bytes) with one decimal: "12.3 MB".
QString megabytes(qint64 bytes);
// Play counts: 999, 1.2K, 12K, 2.5M.
QString compactCount(qint64 n);
// "yyyy-MM-dd" with the year as a plain number.
QString releaseDateText(const QDate &date);
// The locale's medium date ("Dec 22, 2026").
QString mediumDate(const QDate &date);
// "DRAFT", "PENDING", "APPROVED" or "REJECTED".
QString statusText(ModerationStatus status);
// "PROCESSING" for a pending track without audio and image yet, else its status text.
QString trackDisplayStatus(const Track &track);
// "Image must be at least 1500×1500px (got 1500×1499)" and its siblings.
QString sizeRefusal(const QString &lead, int minWidth, int minHeight, int width, int height,
                    const QString &times = QStringLiteral("\u00d7"));

// A failure as the studio shows it: "Error: " and the error's text. A text that already starts
// with "error:" (a service's reason often does) keeps only the one prefix.
QString errorMessage(const QString &errorText);

struct AlbumTrackMeta {
    QString title;
    int durationSeconds = 0;
    bool isExplicit = false;
};
// The "tracks_meta" JSON: one object per track in list order with "title", "track_number",
// "duration_seconds", "is_explicit", "music_author", "lyrics_author" (null when empty).
QString albumTracksMeta(const QList<AlbumTrackMeta> &tracks, const QString &musicAuthor,
                        const QString &lyricsAuthor);

} // namespace studio

// The rules QML needs directly (badges, figures).
class StudioRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static QString compact(qint64 n) { return studio::compactCount(n); }
    Q_INVOKABLE static QString minutesSeconds(int seconds) {
        return studio::minutesSeconds(seconds);
    }
    Q_INVOKABLE static QString trackStatus(const orvane::Track &track) {
        return studio::trackDisplayStatus(track);
    }
    Q_INVOKABLE static QString errorMessage(const QString &errorText) {
        return studio::errorMessage(errorText);
    }
    // Small image URLs of the studio's lists (an absent image gives "").
    Q_INVOKABLE static QString smallArtistImage(const QString &url);
    Q_INVOKABLE static QString smallBandImage(const QString &url);
    Q_INVOKABLE static QString smallTrackImage(const QString &url);
};

} // namespace orvane
