import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A labelled text field with a leading icon.
ColumnLayout {
    id: field

    property string label
    property string iconName
    property alias text: input.text
    property alias echoMode: input.echoMode
    property alias passwordCharacter: input.passwordCharacter
    property alias inputMethodHints: input.inputMethodHints
    readonly property alias input: input
    signal accepted()

    spacing: 6

    Text {
        textFormat: Text.PlainText
        Accessible.ignored: true
        text: field.label
        color: AppTheme.textSecondary
        font.pixelSize: 12
    }
    TextField {
        id: input
        objectName: field.objectName + "Input"
        Layout.fillWidth: true
        leftPadding: 40
        font.pixelSize: 15
        color: AppTheme.onSurface
        placeholderTextColor: AppTheme.textSecondary
        selectByMouse: true
        Accessible.name: field.label
        // Qt withholds the name of a password field from screen readers; they read its label
        // from the description, which Qt empties (to the placeholder) when a reader connects.
        readonly property string spokenLabel: echoMode === TextInput.Normal ? "" : field.label
        Accessible.description: spokenLabel
        Accessible.onDescriptionChanged: {
            if (Accessible.description !== spokenLabel)
                Accessible.description = Qt.binding(() => spokenLabel)
        }
        onAccepted: field.accepted()
        // The theme's input: filled, rounded, no outline.
        background: Rectangle {
            implicitHeight: 48
            radius: 12
            color: AppTheme.surface
        }
        WidgetIcon {
            Accessible.ignored: true
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            name: field.iconName
            size: 18
            color: AppTheme.textSecondary
        }
    }
}
