import QtQuick
import QtQuick.Layouts
import Orvane

// The library for a guest: an invitation to sign in.
Item {
    id: root
    objectName: "GuestLibraryView"

    property string iconName: "library_music_note"
    property string message: "Log in to see your playlists and liked songs"

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        spacing: 16

        WidgetIcon {
            Accessible.ignored: true
            Layout.alignment: Qt.AlignHCenter
            name: root.iconName
            size: 64
            color: Qt.rgba(1, 1, 1, 0.6)
        }
        Text {
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
            text: root.message
            color: AppTheme.onSurface
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        LibraryButton {
            objectName: "guestSignInButton"
            Layout.alignment: Qt.AlignHCenter
            text: "Sign in"
            onClicked: AppScope.router.go("/auth/sign-in")
        }
    }
}
