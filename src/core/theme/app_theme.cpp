/*
 * Gives the application its dark look: controls style, palette, bundled fonts and default font.
 * The style has to be chosen before any QML that imports Qt Quick Controls is loaded. Palette and
 * default font are set only when a QGuiApplication exists, and again on each call, while the font
 * files are loaded once per process.
 */
#include "core/theme/app_theme.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPalette>
#include <QQuickStyle>

Q_LOGGING_CATEGORY(lcTheme, "orvane.theme")

namespace orvane {

void AppTheme::applyControlsStyle() {
    // Chosen, not left to the platform: the native Windows style follows the OS light theme in
    // every control without a background of its own (text fields, check boxes, scroll bars).
    QQuickStyle::setStyle(QString::fromLatin1(kControlsStyle));
    if (!qGuiApp)
        return;
    const QColor white(Qt::white);
    QColor secondary = white;
    secondary.setAlphaF(0.7f);
    QColor faint = white;
    faint.setAlphaF(0.24f);
    QPalette palette;
    // fromRgba keeps the alpha of the constant, which the QColor constructor for a QRgb would
    // drop.
    palette.setColor(QPalette::Window, QColor::fromRgba(kBackground));
    palette.setColor(QPalette::WindowText, white);
    palette.setColor(QPalette::Base, QColor::fromRgba(kSurface));
    palette.setColor(QPalette::AlternateBase, QColor::fromRgba(kBackground));
    palette.setColor(QPalette::Text, white);
    palette.setColor(QPalette::PlaceholderText, secondary);
    palette.setColor(QPalette::Button, QColor(0x28, 0x28, 0x28));
    palette.setColor(QPalette::ButtonText, white);
    palette.setColor(QPalette::BrightText, white);
    palette.setColor(QPalette::Highlight, QColor::fromRgba(kAccent));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Link, QColor::fromRgba(kAccent));
    palette.setColor(QPalette::ToolTipBase, QColor(0x28, 0x28, 0x28));
    palette.setColor(QPalette::ToolTipText, white);
    palette.setColor(QPalette::Light, QColor(0x3a, 0x3a, 0x3a));
    palette.setColor(QPalette::Midlight, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::Mid, QColor(0x24, 0x24, 0x24));
    palette.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x10));
    palette.setColor(QPalette::Shadow, Qt::black);
    // These come after the calls without a group, which set all groups at once and would overwrite
    // the faint colour.
    palette.setColor(QPalette::Disabled, QPalette::Text, faint);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, faint);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, faint);
    QGuiApplication::setPalette(palette);
}

bool AppTheme::applyDark() {
    applyControlsStyle();
    // The initializer runs on the first call only, so later calls register no font twice and
    // return the first result, even a failure.
    static bool loaded = [] {
        bool any = false;
        const QDir fonts(QStringLiteral(":/qt/qml/Orvane/assets/fonts"));
        for (const QString &name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
            // A negative id means the font was not loaded. One font that loads is enough for true.
            if (QFontDatabase::addApplicationFont(fonts.filePath(name)) >= 0)
                any = true;
            else
                qCWarning(lcTheme) << "Cannot load font" << name;
        }
        return any;
    }();
    // With no font loaded the family would be unknown, so the default font stays.
    if (loaded && qGuiApp) {
        QFont font(QString::fromLatin1(kFontFamily));
        font.setPixelSize(14);
        QGuiApplication::setFont(font);
    }
    return loaded;
}

} // namespace orvane
