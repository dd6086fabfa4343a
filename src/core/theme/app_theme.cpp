#include "core/theme/app_theme.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTheme, "orvane.theme")

namespace orvane {

bool AppTheme::applyDark() {
    static bool loaded = [] {
        bool any = false;
        const QDir fonts(QStringLiteral(":/qt/qml/Orvane/assets/fonts"));
        for (const QString &name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
            if (QFontDatabase::addApplicationFont(fonts.filePath(name)) >= 0)
                any = true;
            else
                qCWarning(lcTheme) << "Cannot load font" << name;
        }
        return any;
    }();
    if (loaded && qGuiApp) {
        QFont font(QString::fromLatin1(kFontFamily));
        font.setPixelSize(14);
        QGuiApplication::setFont(font);
    }
    return loaded;
}

} // namespace orvane
