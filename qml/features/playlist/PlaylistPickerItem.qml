import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// One playlist of the picker: cover, title and the add control (a check once the track is in).
Item {
    id: row
    objectName: "PlaylistPickerItem"

    property var playlist
    property string trackId
    readonly property alias model: itemModel

    signal added(string playlistId)
    signal message(string text)

    implicitHeight: 72

    PlaylistPickerItemModel {
        id: itemModel
        playlistId: row.playlist ? row.playlist.id : ""
        trackId: row.trackId
        onAdded: newId => row.added(newId)
        onMessage: text => row.message(text)
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: itemModel.alreadyAdded ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: itemModel.add()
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
            source: row.playlist ? row.playlist.imageUrl : ""
            placeholderIcon: "library_queue_music"
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: row.playlist ? row.playlist.title : ""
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
                visible: itemModel.alreadyAdded
                name: "library_check_circle"
                color: "#1DB954"
            }
            BusyIndicator {
                anchors.centerIn: parent
                width: 20
                height: 20
                visible: itemModel.adding
                running: itemModel.adding
            }
            LibraryIconButton {
                objectName: "addButton"
                anchors.centerIn: parent
                visible: !itemModel.alreadyAdded && !itemModel.adding
                iconName: "library_add_circle_outline"
                tip: "Add to playlist"
                onClicked: itemModel.add()
            }
        }
    }
}
