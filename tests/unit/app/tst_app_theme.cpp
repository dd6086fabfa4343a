// The dark theme's font: the shipped Raleway faces load from the resources (no download) with
// the four weights the views use, and become the application font.
#include "core/theme/app_theme.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickStyle>
#include <QTest>

using namespace orvane;

class TestAppTheme : public QObject {
    Q_OBJECT

private slots:
    void ralewayIsShippedWithItsLicence() {
        QFile licence(":/qt/qml/Orvane/assets/fonts/OFL.txt");
        QVERIFY(licence.open(QIODevice::ReadOnly));
        QVERIFY(licence.readAll().contains("SIL OPEN FONT LICENSE"));
    }

    void applyDarkMakesRalewayTheApplicationFont() {
        QVERIFY(AppTheme::applyDark());
        QVERIFY(QFontDatabase::families().contains("Raleway"));
        QCOMPARE(QGuiApplication::font().family(), QString("Raleway"));
        const QStringList styles = QFontDatabase::styles("Raleway");
        for (const char *style : {"Regular", "Medium", "SemiBold", "Bold"})
            QVERIFY2(styles.contains(style), qPrintable(styles.join(", ")));
        // Cyrillic for the Russian interface.
        QVERIFY(QFontDatabase::writingSystems("Raleway").contains(QFontDatabase::Cyrillic));
        QVERIFY(AppTheme::applyDark()); // a second call loads nothing twice
        QCOMPARE(QFontDatabase::styles("Raleway").size(), styles.size());
    }

    // The same controls on every platform: a chosen style and a dark palette, so controls
    // without a background of their own never follow a light OS theme.
    void applyDarkChoosesTheControlsStyleAndADarkPalette() {
        AppTheme::applyDark();
        QCOMPARE(QQuickStyle::name(), QString("Fusion"));
        const QPalette palette = QGuiApplication::palette();
        for (QPalette::ColorRole surface : {QPalette::Window, QPalette::Base, QPalette::Button})
            QVERIFY2(palette.color(surface).lightnessF() < 0.2,
                     qPrintable(QString::number(surface)));
        for (QPalette::ColorRole text :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            QCOMPARE(palette.color(text), QColor(Qt::white));
        QCOMPARE(palette.color(QPalette::Highlight), QColor(0x1d, 0xb9, 0x54));
    }
};

QTEST_MAIN(TestAppTheme)
#include "tst_app_theme.moc"
