#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// How a genre tile looks: an icon (asset name), the icon's accent, the glow behind the corner
// and a three-stop background gradient.
struct GenreIdentity {
    QString key; // empty for the fallback
    QString icon;
    QColor accent;
    QColor glow;
    QColor gradientStart;
    QColor gradientMiddle;
    QColor gradientEnd;
};

// The fixed table of genre looks and its look-up by genre name.
class GenreIdentityTable : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(GenreIdentities)
    QML_SINGLETON

public:
    using QObject::QObject;

    // The table key for a name: trimmed, lower-cased, every run of white space as one "-".
    static QString keyFor(const QString &name);
    // The row for a genre name: the key, else the key without "-", else the fallback.
    static GenreIdentity metaFor(const QString &name);
    static GenreIdentity fallback();

    // For QML: key, icon, accent, glow, gradientStart, gradientMiddle, gradientEnd.
    Q_INVOKABLE static QVariantMap identityFor(const QString &name);
};

} // namespace orvane
