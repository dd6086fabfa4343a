import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A rounded section card: its title with an optional text action at the right, then content.
Rectangle {
    id: card

    property string title: ""
    property string actionText: ""
    property int padding: 20
    default property alias content: body.data

    signal actionClicked()

    radius: 16
    color: Qt.rgba(1, 1, 1, 0.04)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.06)
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: 14

        RowLayout {
            visible: card.title !== "" || card.actionText !== ""
            Layout.fillWidth: true
            Text {
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Layout.fillWidth: true
                text: card.title
                elide: Text.ElideRight
                color: AppTheme.onSurface
                font.pixelSize: 18
                font.weight: Font.Bold
            }
            Button {
                objectName: "cardAction"
                visible: card.actionText !== ""
                flat: true
                focusPolicy: Qt.TabFocus
                text: card.actionText
                onClicked: card.actionClicked()
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 8
        }
    }
}
