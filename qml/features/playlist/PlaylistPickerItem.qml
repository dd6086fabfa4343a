import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// One playlist of the picker: cover, title and the add control (a check once the track is in).
// The picker decides; the row shows its state and asks to add.
Item {
    id: row
    objectName: "PlaylistPickerItem"

    property string playlistId
    property string title
    property string imageUrl
    property bool alreadyAdded: false
    property bool adding: false

    signal addRequested()

    implicitHeight: 72

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: row.alreadyAdded ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: row.addRequested()
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: parent.containsMouse ? Qt.rgba(1, 1, 1, 0.05) : "transparent"
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 12

        CoverImage {
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            radius: 8
            source: row.imageUrl
            placeholderIcon: "library_queue_music"
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            objectName: "pickerItemTitle"
            text: row.title
            color: AppTheme.onSurface
            font.pixelSize: 15
            elide: Text.ElideRight
        }
        Item {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            WidgetIcon {
                objectName: "addedIcon"
                anchors.centerIn: parent
                visible: row.alreadyAdded
                name: "library_check_circle"
                color: "#1DB954"
            }
            BusyIndicator {
                anchors.centerIn: parent
                width: 20
                height: 20
                visible: row.adding
                running: row.adding
            }
            LibraryIconButton {
                objectName: "addButton"
                anchors.centerIn: parent
                visible: !row.alreadyAdded && !row.adding
                iconName: "library_add_circle_outline"
                tip: "Add to playlist"
                onClicked: row.addRequested()
            }
        }
    }
}
