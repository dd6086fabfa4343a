import QtQuick
import Orvane

// One queue entry: position, title (bold when current), artist line and a remove button.
// Tapping the entry itself does nothing. A list item read as "3. Title, Artist", with "now
// playing" on the current one.
Item {
    id: root

    // Roles of the player's queue rows.
    required property int index
    required property string title
    required property var artist
    required property var band
    property bool current: false

    signal removeRequested(int index)

    readonly property string artistName: artist ? artist.name : band ? band.name : "Unknown artist"

    implicitHeight: 56
    Accessible.role: Accessible.ListItem
    Accessible.name: (index + 1) + ". " + title + ", " + artistName + (current ? ", now playing" : "")

    Text {
        id: number
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        text: root.index + 1
        Accessible.ignored: true
        color: AppTheme.textSecondary
        font.pixelSize: 13
    }

    Column {
        anchors.left: number.right
        anchors.leftMargin: 8
        anchors.right: remove.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            objectName: "queueItemTitle"
            textFormat: Text.PlainText
            Accessible.ignored: true
            width: parent.width
            text: root.title
            color: AppTheme.onSurface
            font.pixelSize: 14
            font.weight: root.current ? Font.Bold : Font.Medium
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: root.artistName
            Accessible.ignored: true
            color: AppTheme.textSecondary
            font.pixelSize: 12
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    PlayerIconButton {
        id: remove
        objectName: "queueItemRemove"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        iconName: "close"
        iconSize: 18
        tip: "Remove"
        Accessible.name: "Remove " + root.title + " from the queue"
        onClicked: root.removeRequested(root.index)
    }
}
