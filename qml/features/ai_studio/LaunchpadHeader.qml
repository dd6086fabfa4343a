import QtQuick
import QtQuick.Layouts
import Orvane

// The dashboard's title row: "Launchpad" with its pill, the tag line and the two buttons.
RowLayout {
    id: header
    signal createNewRequested()

    spacing: 12
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        Row {
            spacing: 10
            Text {
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
                Accessible.name: text
                text: "Launchpad"
                color: AppTheme.onSurface
                font.pixelSize: 28
                font.weight: Font.Bold
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: pillText.implicitWidth + 14
                height: 22
                radius: 11
                color: Qt.rgba(0.11, 0.73, 0.33, 0.18)
                Text {
                    id: pillText
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: "AI STUDIO"
                    color: AppTheme.primary
                    font.pixelSize: 10
                    font.weight: Font.Bold
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            text: "Create, collaborate and release AI music."
            color: AppTheme.textSecondary
            font.pixelSize: 14
        }
    }
    StudioButton {
        objectName: "tutorialButton"
        outlined: true
        text: "Tutorial & Guides"
        iconName: "book"
    }
    StudioButton {
        objectName: "createNewButton"
        text: "Create New"
        iconName: "add"
        onClicked: header.createNewRequested()
    }
}
