import QtQuick
import QtQuick.Layouts
import Orvane

// The playlist dialogs for a guest: a sign-in invitation.
ColumnLayout {
    id: root

    property string message
    signal signInRequested()

    spacing: 0

    Text {
        textFormat: Text.PlainText
        text: "Sign in required"
        color: AppTheme.onSurface
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }
    Item { implicitHeight: 16 }
    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: root.message
        color: Qt.rgba(1, 1, 1, 0.7)
        font.pixelSize: 14
        wrapMode: Text.WordWrap
    }
    Item { implicitHeight: 24 }
    LibraryButton {
        objectName: "dialogSignInButton"
        text: "Sign in"
        onClicked: root.signInRequested()
    }
    Item { Layout.fillHeight: true }
}
