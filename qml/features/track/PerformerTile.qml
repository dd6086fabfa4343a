import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// One performer: round avatar (or a person icon), name and role; a faint highlight under the
// pointer; tapping opens the performer's page.
ItemDelegate {
    id: tile
    objectName: "PerformerTile"
    // A list item for the keyboard and screen readers, named after what it opens; the
    // style draws nothing of its own.
    focusPolicy: Qt.TabFocus
    contentItem: null
    Accessible.name: tile.performerName + (tile.performerRole !== "" ? ", " + tile.performerRole : "")
    background: Rectangle {
        radius: tile.radius
        color: Qt.rgba(1, 1, 1, tile.hovered ? 0.06 : 0)
        Behavior on color { ColorAnimation { duration: 160 } }
    }

    property string performerName
    property string performerRole
    property string performerImageUrl
    property string performerRoute

    implicitHeight: 56
    property real radius: 12

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    onClicked: AppScope.router.go(tile.performerRoute)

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
                Accessible.ignored: true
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
                Accessible.ignored: true
                Layout.fillWidth: true
                text: tile.performerRole
                elide: Text.ElideRight
                color: AppTheme.textSecondary
                font.pixelSize: 12
            }
        }
    }
}
