import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// "/library": liked songs, playlists and followed artists for a signed-in user; an invitation
// to sign in for a guest.
Item {
    id: screen
    objectName: "LibraryScreen"

    readonly property bool signedIn: AppScope.authStatus
    // Offline the library is what was downloaded.
    readonly property bool offline: AppScope.connectivity !== null && !AppScope.connectivity.online
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property int padding: LibraryFormat.pagePadding(windowWidth)

    GuestLibraryView {
        anchors.fill: parent
        visible: !screen.signedIn
    }

    Loader {
        objectName: "offlineLibraryLoader"
        anchors.fill: parent
        active: screen.signedIn && screen.offline
        sourceComponent: OfflineLibraryView { padding: screen.padding }
    }

    Loader {
        objectName: "libraryTabsLoader"
        anchors.fill: parent
        active: screen.signedIn && !screen.offline
        sourceComponent: ColumnLayout {
            spacing: 0

            LibraryPageHeader {
                Layout.fillWidth: true
                Layout.leftMargin: screen.padding
                Layout.rightMargin: screen.padding
                Layout.topMargin: 8
                title: "Your Library"
            }
            TabBar {
                id: tabs
                objectName: "libraryTabBar"
                Layout.fillWidth: true
                Layout.leftMargin: screen.padding
                Layout.rightMargin: screen.padding
                currentIndex: swipe.currentIndex
                // Left and Right move between the tabs.
                ArrowNavigation.enabled: true
                Accessible.name: "Library sections"
                background: Rectangle {
                    color: "transparent"
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: AppTheme.divider
                    }
                }

                Repeater {
                    model: ["Liked Songs", "Playlists", "Artists"]
                    UnderlinedTabButton {
                        required property string modelData
                        required property int index
                        objectName: "libraryTab" + index
                        width: Math.max(120, implicitWidth)
                        text: modelData
                    }
                }
            }
            SwipeView {
                id: swipe
                objectName: "librarySwipe"
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: tabs.currentIndex
                clip: true
                // The pages' own controls take the keyboard, not the pager (a swipe view asks for Tab
                // itself).
                activeFocusOnTab: false

                // The tabs beside the shown one stay out of the keyboard's way.
                LikedSongsTab { padding: screen.padding; enabled: SwipeView.isCurrentItem }
                PlaylistsTab {
                    padding: screen.padding
                    windowWidth: screen.windowWidth
                    enabled: SwipeView.isCurrentItem
                }
                FollowedArtistsTab {
                    padding: screen.padding
                    windowWidth: screen.windowWidth
                    enabled: SwipeView.isCurrentItem
                }
            }
        }
    }
}
