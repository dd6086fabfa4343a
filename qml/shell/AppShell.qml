import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The frame around every screen but the splash and sign-in screens: the sidebar and the
// content panel (Back/Forward above the current page) side by side, the player bar along the
// whole bottom. It keeps the navigation history, carries the playback shortcuts and shows
// session errors.
FocusScope {
    id: shell
    objectName: "AppShell"

    property AppRouter router: AppScope.router
    readonly property alias history: navigationHistory
    readonly property alias shortcuts: shellShortcuts
    readonly property alias sidebar: sidebarView
    readonly property alias pageHost: pages
    // Room the window's snack bar leaves below itself: it stands above the player bar.
    readonly property real noticeClearance: playerBar.height + 24
    // Either may be missing (a scope without a session or without an audio engine).
    readonly property var auth: AppScope.authController ? AppScope.authController : null
    readonly property var player: AppScope.playerController ? AppScope.playerController : null
    readonly property string userEmail: auth ? auth.userEmail : ""

    readonly property var navigationItems: [
        { label: qsTr("Home"), path: "/", icon: "home" },
        { label: qsTr("Search"), path: "/search", icon: "search" },
        { label: qsTr("Your Library"), path: "/library", icon: "library" },
        { label: qsTr("Browse"), path: "/genres", icon: "explore" },
        { label: qsTr("Recent"), path: "/recent", icon: "history" },
        { label: qsTr("Releases"), path: "/releases", icon: "releases" },
        { label: "Launchpad", path: "/ai-studio", icon: "rocket" },
        { label: "Subscription", path: "/billing", icon: "premium" }
    ]

    function go(path) { if (router) router.go(path) }
    function signOut() { if (auth) auth.signOut() }

    // A failed sign-in or sign-out is shown once and cleared. An expired session is announced
    // with a way to sign in; its message stays in the session so the sign-in screen can say why
    // it is asking (that screen clears it).
    property bool _expiryAnnounced: false
    function showSessionError() {
        if (!auth)
            return
        if (auth.status === AuthStatus.Error && auth.errorMessage) {
            Notices.show(auth.errorMessage)
            auth.clearError()
            return
        }
        const expired = auth.status === AuthStatus.Unauthenticated && auth.errorMessage !== ""
        if (expired && !_expiryAnnounced)
            Notices.show(auth.errorMessage, { actionText: "Sign in" },
                         () => shell.go("/auth/sign-in"))
        _expiryAnnounced = expired
    }

    focus: true
    Component.onCompleted: {
        forceActiveFocus()
        showSessionError()
    }

    Keys.onPressed: (event) => {
        event.accepted = shellShortcuts.handleKeyPress(event.key, event.isAutoRepeat,
                                                       Window.activeFocusItem)
    }

    NavigationHistory {
        id: navigationHistory
        router: shell.router
    }

    ShellShortcuts {
        id: shellShortcuts
        player: shell.player
    }

    Connections {
        target: shell.auth
        ignoreUnknownSignals: true
        function onStateChanged() { shell.showSessionError() }
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.surface
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Sidebar {
                id: sidebarView
                Layout.fillHeight: true
                Layout.preferredWidth: implicitWidth
                items: shell.navigationItems
                selectedIndex: ShellRules.selectedNavigationIndex(shell.router ? shell.router.path
                                                                               : "/")
                userEmail: shell.userEmail
                userDisplayName: shell.userEmail
                compact: Responsive.isCompact(shell.width)
                forceCollapsed: Responsive.forceSidebarCollapsed(shell.width)
                onSelect: (index) => shell.go(shell.navigationItems[index].path)
                onSignInRequested: shell.go("/auth/sign-in")
                onSignOutRequested: shell.signOut()
                onNavigate: (path) => shell.go(path)
            }

            Rectangle {
                id: content
                objectName: "shellContent"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 8
                Layout.rightMargin: 8
                Layout.bottomMargin: 8
                radius: 12
                color: AppTheme.background
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.08)
                clip: true

                HistoryNavControls {
                    id: navControls
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.topMargin: 8
                    anchors.leftMargin: 12
                    history: navigationHistory
                }

                OfflineBanner {
                    id: offlineBanner
                    anchors.top: navControls.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.topMargin: visible ? 4 : 0
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    connectivity: AppScope.connectivity
                }

                PageHost {
                    id: pages
                    objectName: "shellPageHost"
                    anchors.top: offlineBanner.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.topMargin: 4
                    router: shell.router
                    active: shell.router !== null && shell.router.inShell
                }
            }
        }

        PlayerBar {
            id: playerBar
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
        }
    }
}
