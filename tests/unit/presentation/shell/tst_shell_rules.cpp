// Which sidebar item a location selects, the sidebar's widths, and the size classes.
#include "core/utils/responsive.h"
#include "presentation/shell/shell_rules.h"

#include <QTest>

using namespace orvane;

// Checks the shell's layout rules: which sidebar item a location selects, how wide the sidebar is,
// and how a window width maps to a size class. All of them are pure functions of their arguments,
// so no window is built. The selection and size rows sit on both sides of the limits, where a
// wrong comparison would show.
class TestShellRules : public QObject {
    Q_OBJECT

private slots:
    void selection_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("index");
        QTest::newRow("home") << "/" << 0;
        QTest::newRow("search") << "/search" << 1;
        QTest::newRow("library") << "/library" << 2;
        QTest::newRow("genres") << "/genres" << 3;
        // A page below an item's path keeps that item selected.
        QTest::newRow("genre page selects Browse") << "/genres/g1" << 3;
        QTest::newRow("recent") << "/recent" << 4;
        QTest::newRow("releases") << "/releases" << 5;
        QTest::newRow("studio") << "/ai-studio" << 6;
        QTest::newRow("wizard selects Launchpad") << "/ai-studio/wizard" << 6;
        QTest::newRow("billing") << "/billing" << 7;
        QTest::newRow("album page selects Home") << "/album/5" << 0;
        // The match ends at a path segment: "/searchable" begins with "/search" but isn't below
        // it, so it falls back to 0.
        QTest::newRow("a path merely sharing a prefix") << "/searchable" << 0;
        // A location that belongs to no item selects index 0, as album pages do.
        QTest::newRow("trending is no item") << "/trending" << 0;
    }
    void selection() {
        QFETCH(QString, location);
        QFETCH(int, index);
        QCOMPARE(ShellRules::selectedNavigationIndex(location), index);
    }

    void sidebarWidth() {
        QCOMPARE(ShellRules::sidebarWidth(false, false), 260);
        // Either flag alone is enough for the narrow width, and both together make it no narrower.
        QCOMPARE(ShellRules::sidebarWidth(false, true), 80);
        QCOMPARE(ShellRules::sidebarWidth(true, false), 80);
        QCOMPARE(ShellRules::sidebarWidth(true, true), 80);
    }

    void signedInNeedsAnEmail() {
        QVERIFY(ShellRules::showsSignedIn("a@b.c"));
        QVERIFY(!ShellRules::showsSignedIn(QString()));
    }

    void sizeClasses_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<Responsive::DeviceSize>("size");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("forceCollapsed");
        QTest::newRow("599") << 599.0 << Responsive::DeviceSize::Mobile << true << true;
        QTest::newRow("600") << 600.0 << Responsive::DeviceSize::Tablet << true << true;
        QTest::newRow("1000") << 1000.0 << Responsive::DeviceSize::Tablet << true << true;
        QTest::newRow("1023") << 1023.0 << Responsive::DeviceSize::Tablet << true << true;
        // Compact ends at 1024, but the sidebar stays forced shut up to a higher limit: at 1100 it
        // still is, at 1120 no longer.
        QTest::newRow("1024") << 1024.0 << Responsive::DeviceSize::Desktop << false << true;
        QTest::newRow("1100") << 1100.0 << Responsive::DeviceSize::Desktop << false << true;
        QTest::newRow("1120") << 1120.0 << Responsive::DeviceSize::Desktop << false << false;
    }
    void sizeClasses() {
        QFETCH(double, width);
        QFETCH(Responsive::DeviceSize, size);
        QFETCH(bool, compact);
        QFETCH(bool, forceCollapsed);
        QCOMPARE(Responsive::deviceSizeFor(width), size);
        // isMobile must agree with the size class, so the two limits can't drift apart.
        QCOMPARE(Responsive::isMobile(width), size == Responsive::DeviceSize::Mobile);
        QCOMPARE(Responsive::isCompact(width), compact);
        QCOMPARE(Responsive::forceSidebarCollapsed(width), forceCollapsed);
    }
};

QTEST_MAIN(TestShellRules)
#include "tst_shell_rules.moc"
