import QtQuick
import QtQuick.Controls
import Orvane

// The create-playlist dialog of the library: on success it closes and opens the new playlist.
PlaylistDialogFrame {
    id: dialog
    objectName: "CreatePlaylistModal"

    title: "Create playlist"
    boxWidth: 480
    boxHeight: 400

    contentItem: Loader {
        // Built afresh each time the dialog opens: empty fields, no error.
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
                AppScope.router.go("/playlist/" + newId)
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
