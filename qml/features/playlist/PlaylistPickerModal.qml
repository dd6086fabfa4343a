import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// Adds one track to a playlist of the library, or to a new one made from here. Closes with
// added(playlistId) once the track is in.
PlaylistDialogFrame {
    id: dialog
    objectName: "PlaylistPickerModal"

    property string trackId
    signal added(string playlistId)

    title: "Add to playlist"
    boxWidth: 560
    boxHeight: 520

    function finish(playlistId) {
        dialog.close()
        dialog.added(playlistId)
    }

    // Each showing looks at the playlists again.
    onAboutToShow: picker.restart()

    SessionSnackBar {
        id: snack
        objectName: "pickerSnackBar"
        parent: Overlay.overlay
        z: 10
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        anchors.bottom: parent ? parent.bottom : undefined
        anchors.bottomMargin: 24
    }

    PlaylistPicker {
        id: picker
        scope: AppScope
        libraryPlaylists: AppScope.libraryPlaylists
        trackId: dialog.trackId
        onMessage: text => snack.show(text)
        onAdded: playlistId => { if (dialog.visible) dialog.finish(playlistId) }
        onFinished: newId => { if (dialog.visible) dialog.finish(newId) }
    }

    CreatePlaylistModalForPicker {
        id: createForPicker
        objectName: "createForPicker"
        onCreated: newId => { if (dialog.visible) picker.addToNewPlaylist(newId) }
    }

    contentItem: Loader {
        active: dialog.visible
        sourceComponent: AppScope.authStatus ? pickerView : guestView
    }

    Component {
        id: guestView
        SignInRequiredView {
            message: "Please sign in to add tracks to playlists"
            onSignInRequested: {
                dialog.close()
                AppScope.router.go("/auth/sign-in")
            }
        }
    }

    Component {
        id: pickerView
        ColumnLayout {
            readonly property var library: AppScope.libraryPlaylists
            spacing: 12
            Component.onCompleted: picker.search = ""

            DialogHeader {
                Layout.fillWidth: true
                title: "Add to playlist"
                onCloseRequested: dialog.close()
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                TextField {
                    id: searchField
                    objectName: "pickerSearchField"
                    Layout.fillWidth: true
                    leftPadding: 36
                    rightPadding: 36
                    placeholderText: "Search playlists..."
                    Accessible.name: "Search playlists"
                    onTextChanged: picker.search = text
                    WidgetIcon {
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        name: "library_search"
                        size: 18
                        color: AppTheme.textSecondary
                    }
                    LibraryIconButton {
                        objectName: "clearSearchButton"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: picker.search !== ""
                        iconName: "library_close"
                        iconSize: 16
                        onClicked: searchField.text = ""
                    }
                }
                LibraryButton {
                    objectName: "newPlaylistButton"
                    iconName: "library_add"
                    text: "New"
                    onClicked: createForPicker.open()
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: AppTheme.divider
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                BusyIndicator {
                    anchors.centerIn: parent
                    visible: library.loading
                    running: library.loading
                }
                ColumnLayout {
                    objectName: "pickerError"
                    anchors.centerIn: parent
                    visible: library.hasError
                    spacing: 0
                    WidgetIcon {
                        Layout.alignment: Qt.AlignHCenter
                        name: "library_error_outline"
                        size: 48
                        color: Qt.rgba(AppTheme.error.r, AppTheme.error.g, AppTheme.error.b, 0.8)
                    }
                    Item { implicitHeight: 16 }
                    Text {
                        textFormat: Text.PlainText
                        Layout.alignment: Qt.AlignHCenter
                        text: "Failed to load playlists"
                        color: AppTheme.onSurface
                        font.pixelSize: 15
                    }
                    Item { implicitHeight: 12 }
                    LibraryButton {
                        Layout.alignment: Qt.AlignHCenter
                        iconName: "library_refresh"
                        text: "Retry"
                        onClicked: library.refresh()
                    }
                }
                ColumnLayout {
                    objectName: "pickerEmpty"
                    anchors.centerIn: parent
                    visible: library.hasData && picker.rows.count === 0
                    spacing: 0
                    WidgetIcon {
                        Layout.alignment: Qt.AlignHCenter
                        name: picker.search !== "" ? "library_search_off" : "library_queue_music"
                        size: 48
                        color: Qt.rgba(1, 1, 1, 0.6)
                    }
                    Item { implicitHeight: 16 }
                    Text {
                        textFormat: Text.PlainText
                        Layout.alignment: Qt.AlignHCenter
                        text: picker.search !== "" ? "No playlists found"
                                                   : "No playlists yet"
                        color: AppTheme.onSurface
                        font.pixelSize: 15
                    }
                    Item { implicitHeight: 8; visible: picker.search === "" }
                    LibraryButton {
                        objectName: "createFirstButton"
                        Layout.alignment: Qt.AlignHCenter
                        visible: picker.search === ""
                        kind: "text"
                        iconName: "library_add"
                        text: "Create your first playlist"
                        onClicked: createForPicker.open()
                    }
                }
                ListView {
                    id: list
                    objectName: "pickerList"
                    anchors.fill: parent
                    anchors.margins: 16
                    visible: library.hasData && picker.rows.count > 0
                    clip: true
                    model: picker.rows
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: PageScrollBar {}
                    delegate: Column {
                        id: entry
                        required property int index
                        required property string itemId
                        required property string title
                        required property string imageUrl
                        required property bool alreadyAdded
                        required property bool adding
                        width: list.width
                        Component.onCompleted: picker.check(itemId)
                        Rectangle {
                            width: parent.width
                            height: entry.index > 0 ? 1 : 0
                            color: AppTheme.divider
                        }
                        PlaylistPickerItem {
                            width: parent.width
                            playlistId: entry.itemId
                            title: entry.title
                            imageUrl: entry.imageUrl
                            alreadyAdded: entry.alreadyAdded
                            adding: entry.adding
                            onAddRequested: picker.add(entry.itemId)
                        }
                    }
                }
            }
        }
    }
}
