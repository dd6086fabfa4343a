#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The player's time texts and progress arithmetic, kept out of QML so they are tested here.
class DurationFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The player bar's times: whole minutes (no hours) and seconds, both padded to two
    // digits: 00:00, 03:07, 62:05, 125:09. Negative counts as zero.
    Q_INVOKABLE static QString clock(qint64 milliseconds);
    // A track's length: H:MM:SS from one whole hour up, else MM:SS (03:07, 1:02:05).
    Q_INVOKABLE static QString label(qint64 seconds);

    // The progress slider: its maximum is the duration, or 1 while it is unknown (zero); its
    // value is the position clamped to the duration, or 0 while the duration is unknown.
    Q_INVOKABLE static double sliderMaximum(qint64 durationMs);
    Q_INVOKABLE static double sliderValue(qint64 positionMs, qint64 durationMs);
    // How much of the bar is filled: value / maximum within 0 .. 1 (a maximum not above zero
    // counts as 1).
    Q_INVOKABLE static double fraction(double value, double maximum);
};

} // namespace orvane
