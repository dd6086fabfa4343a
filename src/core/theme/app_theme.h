#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The one visual theme: near-black surfaces, white text, one green accent.
class AppTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor primary READ primary CONSTANT)
    Q_PROPERTY(QColor onPrimary READ onPrimary CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor onSurface READ onSurface CONSTANT)
    Q_PROPERTY(QColor textSecondary READ textSecondary CONSTANT)
    Q_PROPERTY(QColor divider READ divider CONSTANT)
    Q_PROPERTY(QColor accentSoft READ accentSoft CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(int cardRadius READ cardRadius CONSTANT)
    Q_PROPERTY(double dividerThickness READ dividerThickness CONSTANT)
    Q_PROPERTY(int titleSize READ titleSize CONSTANT)

public:
    using QObject::QObject;

    static constexpr QRgb kAccent = 0xFF1DB954;
    static constexpr QRgb kError = 0xFFCF6679;
    static constexpr QRgb kSurface = 0xFF060606;
    static constexpr QRgb kBackground = 0xFF121212;

    QColor primary() const { return QColor::fromRgba(kAccent); }
    QColor onPrimary() const { return Qt::black; }
    QColor error() const { return QColor::fromRgba(kError); }
    QColor surface() const { return QColor::fromRgba(kSurface); }
    QColor background() const { return QColor::fromRgba(kBackground); }
    QColor onSurface() const { return Qt::white; }
    QColor textSecondary() const { return QColor::fromRgbF(1, 1, 1, 0.7f); }
    QColor divider() const { return QColor::fromRgbF(1, 1, 1, 0.24f); }
    // The accent behind a selected item.
    QColor accentSoft() const {
        QColor c = QColor::fromRgba(kAccent);
        c.setAlphaF(0.2f);
        return c;
    }
    QString fontFamily() const { return QString::fromLatin1(kFontFamily); }
    int cardRadius() const { return 12; }
    double dividerThickness() const { return 0.5; }
    int titleSize() const { return 20; }

    static constexpr const char *kFontFamily = "Raleway";
    static constexpr const char *kControlsStyle = "Fusion";

    // The dark theme for the whole application, before the views are loaded: the controls'
    // style and a dark palette (applyControlsStyle), and the shipped Raleway faces as the
    // application font. Answers false when the font could not be loaded (the platform's
    // default font is used then).
    static bool applyDark();
    // The same controls style and palette on every platform.
    static void applyControlsStyle();
};

} // namespace orvane
