import QtQuick
import QtQuick.Layouts
import Orvane

// A page's title bar: the title and, on the right, the page's actions.
Item {
    id: root

    property string title
    default property alias actions: actionRow.data

    implicitHeight: 56

    RowLayout {
        anchors.fill: parent
        spacing: 12

        Text {
            objectName: "pageTitle"
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
            text: root.title
            color: AppTheme.onSurface
            font.pixelSize: 24
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
        Row {
            id: actionRow
            spacing: 8
        }
    }
}
