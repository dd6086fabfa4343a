import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The expanded sidebar's invitation to sign in.
Rectangle {
    id: prompt
    objectName: "SignInPrompt"

    signal signInRequested()

    radius: 12
    color: Qt.rgba(1, 1, 1, 0.05)
    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTr("Sign in to sync your AI music experience.")
            color: AppTheme.textSecondary
            font.pixelSize: 13
            wrapMode: Text.WordWrap
        }
        ShellFilledButton {
            objectName: "signInButton"
            Layout.fillWidth: true
            iconSource: "qrc:/qt/qml/Orvane/assets/icons/shell_login.svg"
            text: qsTr("Sign in")
            onClicked: prompt.signInRequested()
        }
    }
}
