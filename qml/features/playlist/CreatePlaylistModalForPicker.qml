import QtQuick
import QtQuick.Controls
import Orvane

// The create-playlist dialog opened from the picker: on success it closes and hands back the
// new playlist's id.
PlaylistDialogFrame {
    id: dialog
    objectName: "CreatePlaylistModalForPicker"

    signal created(string playlistId)

    title: "Create playlist"
    boxWidth: 480
    boxHeight: 400

    contentItem: Loader {
        active: dialog.visible
        sourceComponent: AppScope.authStatus ? formView : guestView
    }

    Component {
        id: formView
        CreatePlaylistForm {
            objectName: "createPlaylistForm"
            Component.onCompleted: titleField.forceActiveFocus()
            onCancelled: dialog.close()
            onCreated: newId => {
                dialog.close()
                dialog.created(newId)
            }
        }
    }
    Component {
        id: guestView
        SignInRequiredView {
            message: "Please sign in to create playlists"
            onSignInRequested: {
                dialog.close()
                AppScope.router.go("/auth/sign-in")
            }
        }
    }
}
