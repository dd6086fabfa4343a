import QtQuick
import QtQuick.Layouts
import Orvane

// One performer: round avatar (or a person icon), name and role; a faint highlight under the
// pointer; tapping opens the performer's page.
Rectangle {
    id: tile
    objectName: "PerformerTile"

    property string performerName
    property string performerRole
    property string performerImageUrl
    property string performerRoute

    implicitHeight: 56
    radius: 12
    color: Qt.rgba(1, 1, 1, mouse.containsMouse ? 0.06 : 0)
    Behavior on color { ColorAnimation { duration: 160 } }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: AppScope.router.go(tile.performerRoute)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 12

        CoverImage {
            objectName: "performerAvatar"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            source: CatalogFormat.imageVariant(tile.performerImageUrl, "sm")
            placeholderIcon: "widget_person"
            iconSize: 20
            surfaceColor: "transparent"
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "performerName"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: tile.performerName
                elide: Text.ElideRight
                color: AppTheme.onSurface
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "performerRole"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: tile.performerRole
                elide: Text.ElideRight
                color: AppTheme.textSecondary
                font.pixelSize: 12
            }
        }
    }
}
