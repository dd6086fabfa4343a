#pragma once

#include "domain/entities/track.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// What a screen reader says for the views' controls, built where it can be tested: a track as
// one sentence, the seek slider's place, the volume. Catalogue texts read English in both
// interface languages, so these do too; a caller whose fallback is translated passes its own.
class AccessibleText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A time as it is read aloud: minutes without a leading zero and two-digit seconds
    // (0:07, 3:05, 62:05), hours from one whole hour up (1:02:05). Negative counts as zero.
    Q_INVOKABLE static QString clock(qint64 milliseconds);
    // A track row or card: "Midnight River, Nova Lights, 3:05, liked". The artist line falls
    // back to `unknown`; an unreleased track says when it is released instead; a length of
    // zero and "liked" are left out when they say nothing.
    Q_INVOKABLE static QString track(const orvane::Track &track, bool liked,
                                     const QString &unknown = QStringLiteral("Unknown artist"));
    // The seek slider: "1:23 of 3:05"; only the position while the length is unknown.
    Q_INVOKABLE static QString position(qint64 positionMs, qint64 durationMs);
    // A level of 0..1 in whole percent: "70 %" (clamped).
    Q_INVOKABLE static QString percent(double fraction);
};

} // namespace orvane
