import QtQuick
import QtQuick.Layouts
import Orvane

// An unreleased track's panel: "Upcoming release", the local release date and time, and a
// line saying when the track unlocks.
Item {
    id: panel
    objectName: "UpcomingReleasePanel"

    property var track

    implicitHeight: box.implicitHeight + 48

    Rectangle {
        id: box
        anchors.centerIn: parent
        width: Math.min(520, parent.width)
        implicitHeight: column.implicitHeight + 56
        height: implicitHeight
        radius: 20
        color: Qt.rgba(0.96, 0.62, 0.04, 0.07)
        border.width: 1
        border.color: Qt.rgba(0.96, 0.62, 0.04, 0.3)

        ColumnLayout {
            id: column
            anchors.centerIn: parent
            width: parent.width - 56
            spacing: 14

            CatalogChip {
                Layout.alignment: Qt.AlignHCenter
                text: "Upcoming release"
                iconName: "page_event"
                fill: Qt.rgba(0.96, 0.62, 0.04, 0.2)
                textColor: "#FCD34D"
            }
            Text {
                objectName: "upcomingDateTime"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: CatalogFormat.localized(() => TrackRules.upcomingDateTime(panel.track))
                color: AppTheme.onSurface
                font.pixelSize: 22
                font.weight: Font.Bold
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "This track will unlock on its release date."
                color: AppTheme.textSecondary
                font.pixelSize: 14
            }
        }
    }
}
