import QtQuick
import QtQuick.Layouts
import Orvane

// "Continue listening" for a guest: there is no history to show, so the panel invites them to
// sign in rather than reporting a failure.
ColumnLayout {
    id: invite
    objectName: "ContinueListeningInvite"

    signal signInRequested()

    spacing: 12

    Item { implicitHeight: 12 }
    Text {
        objectName: "continueListeningInviteText"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: "Sign in to see what you played recently"
        color: AppTheme.textSecondary
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    ShellFilledButton {
        objectName: "continueListeningSignIn"
        Layout.alignment: Qt.AlignHCenter
        text: "Sign in"
        onClicked: invite.signInRequested()
    }
    Item { implicitHeight: 12 }
}
