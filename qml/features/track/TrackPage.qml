import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The track page: the header, then the tabs (released) or the upcoming-release panel, which
// fill the remaining height.
Item {
    id: page

    property var track
    // The plain track record, for the operations that take one.
    readonly property var plain: TrackRules.asTrack(track)

    readonly property bool mobile: Responsive.isMobile(Window.width)
    readonly property int pad: mobile ? 16 : 24
    readonly property bool released: TrackActions.isReleased(plain)

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 2 * page.pad)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            x: page.pad
            y: page.pad
            width: flick.width - 2 * page.pad
            height: Math.max(implicitHeight, flick.height - 2 * page.pad)
            spacing: 24

            TrackHeader {
                Layout.fillWidth: true
                track: page.plain
                detail: page.track
                mobile: page.mobile
                onAddedToPlaylist: notice.show("Added to playlist")
            }

            TrackTabs {
                visible: page.released
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 320
                track: page.track
                mobile: page.mobile
            }

            UpcomingReleasePanel {
                visible: !page.released
                Layout.fillWidth: true
                Layout.fillHeight: true
                track: page.plain
            }
        }
    }

    CatalogNotice {
        id: notice
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
    }
}
