import QtQuick
import QtQuick.Layouts
import Orvane

// A page's title bar: the title at the left and the page's actions at the right.
Item {
    id: bar

    property string title
    default property alias actions: actionRow.data

    implicitHeight: 56

    Text {
        textFormat: Text.PlainText
        Accessible.role: Accessible.Heading
        Accessible.name: text
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: actionRow.left
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        elide: Text.ElideRight
        color: AppTheme.onSurface
        font.pixelSize: AppTheme.titleSize
        font.weight: Font.Bold
    }

    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.06)
    }
}
