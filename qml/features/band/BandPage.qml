import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The band page's scrolling column: hero, tab row, then the tab's content beside the sidebar
// (below it on a mobile-sized window).
Flickable {
    id: page

    property var band
    property string tab: "Overview"

    readonly property bool mobile: Responsive.isMobile(Window.width)

    function go(path) { AppScope.router.go(path) }
    function select(name) {
        if (name !== tab)
            tab = name
    }

    contentWidth: width
    contentHeight: column.implicitHeight + (mobile ? 20 + 32 : 20 + 36)
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: PageScrollBar {}

    ColumnLayout {
        id: column
        x: page.mobile ? 16 : 24
        y: page.mobile ? 16 : 20
        width: page.width - 2 * x
        spacing: 16

        BandHero {
            Layout.fillWidth: true
            Layout.preferredHeight: page.mobile ? 360 : 420
            band: page.band
            mobile: page.mobile
            onShowAbout: page.select("About")
        }

        BandTabsRow {
            Layout.fillWidth: true
            current: page.tab
            onSelected: name => page.select(name)
        }

        GridLayout {
            Layout.fillWidth: true
            columns: page.mobile ? 1 : 2
            columnSpacing: 24
            rowSpacing: 24

            BandMainContent {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                band: page.band
                tab: page.tab
                onSelectTab: name => page.select(name)
            }
            BandSidebar {
                Layout.preferredWidth: page.mobile ? -1 : 320
                Layout.fillWidth: page.mobile
                Layout.alignment: Qt.AlignTop
                band: page.band
            }
        }
    }
}
