import QtQuick
import Orvane

// The player bar along the bottom of the shell: idle, or the current track with controls.
Rectangle {
    id: root

    property var controller: AppScope.playerController
    readonly property bool active: controller !== null && controller !== undefined
                                   && controller.hasCurrentTrack
    // The like button follows the library's liked set and toggles through it.
    readonly property var likedTracks: AppScope.likedTracks
    readonly property string currentTrackId: active && controller.currentTrack
                                             ? controller.currentTrack.id : ""
    property bool liked: likeState.member

    implicitHeight: 88
    color: AppTheme.surface
    Accessible.role: Accessible.ToolBar
    Accessible.name: "Player"

    LibraryMembership {
        id: likeState
        controller: root.likedTracks
        itemId: root.currentTrackId
    }

    Rectangle {
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.08)
    }

    IdlePlayerView {
        objectName: "idlePlayerView"
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        visible: !root.active
    }

    Loader {
        id: activeLoader
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        active: root.active
        sourceComponent: ActivePlayerView {
            objectName: "activePlayerView"
            controller: root.controller
            liked: root.liked
            onLikeToggled: t => {
                if (root.likedTracks !== null && t)
                    root.likedTracks.toggleLike(t)
            }
            onQueueRequested: queueDialog.open()
        }
    }

    QueueDialog {
        id: queueDialog
        objectName: "queueDialog"
        controller: root.controller
    }
}
