#pragma once

#include "domain/entities/band.h"
#include "domain/entities/track.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// One performer of the track page.
struct TrackPerformer {
    Q_GADGET
    QML_VALUE_TYPE(trackPerformer)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString role MEMBER role CONSTANT)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl CONSTANT)
    Q_PROPERTY(QString route MEMBER route CONSTANT)

public:
    QString id;
    QString name;
    QString role;
    QString imageUrl; // empty without one
    QString route;    // the performer's page

    bool operator==(const TrackPerformer &) const = default;
};

// The track page's rules: who performs the track, the meta line, the lyrics to show, the
// upcoming-release texts, and the header's play queue.
class TrackRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Whether the performer list needs the band's members: the track has a band and no solo
    // artist.
    Q_INVOKABLE static bool needsBandMembers(const orvane::Track &track);
    // The performers, without duplicates by id or by name. `band` is the band's detail once
    // loaded (anything else while it loads or failed).
    static QList<TrackPerformer> performers(const Track &track,
                                            const std::optional<BandDetail> &band);
    Q_INVOKABLE static QVariantList performers(const orvane::Track &track,
                                               const QVariant &band = QVariant());

    // The header's meta items ({icon, text, route}): artist, album, duration, plays, year and,
    // for an unreleased track, its local release date and time.
    Q_INVOKABLE static QVariantList metaItems(const orvane::Track &track);
    // "Monday, January 5, 2026 14:30" in local time.
    Q_INVOKABLE static QString upcomingDateTime(const orvane::Track &track);

    // The lyrics view: "none" (no text and no lines), "lines" or "text".
    Q_INVOKABLE static QString lyricsMode(const orvane::TrackDetail &track);
    // The timed lines' texts, sorted by time.
    Q_INVOKABLE static QStringList lyricLines(const orvane::TrackDetail &track);

    // The detail's plain track record, for operations that take a Track (QML does not pass a
    // TrackDetail where a Track is expected).
    Q_INVOKABLE static orvane::Track asTrack(const orvane::TrackDetail &track);
    // The header's play queue: this track, then its similar tracks.
    Q_INVOKABLE static QVariantList playQueue(const orvane::TrackDetail &track);
};

} // namespace orvane
