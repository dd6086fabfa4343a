import QtQuick
import QtQuick.Layouts
import Orvane

// One performer: round avatar (or a person icon), name and role; a faint highlight under the
// pointer; tapping opens the performer's page.
Rectangle {
    id: tile
    objectName: "PerformerTile"

    property var performer

    implicitHeight: 56
    radius: 12
    color: Qt.rgba(1, 1, 1, mouse.containsMouse ? 0.06 : 0)
    Behavior on color { ColorAnimation { duration: 160 } }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: AppScope.router.go(tile.performer.route)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            color: Qt.rgba(1, 1, 1, 0.12)
            clip: true
            WidgetIcon {
                anchors.centerIn: parent
                visible: avatar.status !== Image.Ready
                name: "widget_person"
                size: 20
                color: AppTheme.textSecondary
            }
            Image {
                id: avatar
                anchors.fill: parent
                source: CatalogFormat.imageVariant(tile.performer.imageUrl, "sm")
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                visible: status === Image.Ready
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "performerName"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: tile.performer.name
                elide: Text.ElideRight
                color: AppTheme.onSurface
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "performerRole"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: tile.performer.role
                elide: Text.ElideRight
                color: AppTheme.textSecondary
                font.pixelSize: 12
            }
        }
    }
}
