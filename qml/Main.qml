import QtQuick
import QtQuick.Controls
import Orvane

// AIApp: the root view. Shows the router's page: the splash and sign-in pages on their own,
// every other page inside the shell. Both fade in and out over 300 ms.
ApplicationWindow {
    id: aiApp
    objectName: "AIApp"
    width: 1280
    height: 800
    minimumWidth: 900
    minimumHeight: 640
    visible: true
    title: qsTr("Orvane AI")
    color: AppTheme.surface

    readonly property AppRouter router: AppScope.router
    readonly property alias shell: shellLoader.item
    readonly property alias standalonePages: standalone

    font.family: AppTheme.fontFamily
    palette.window: AppTheme.surface
    palette.windowText: AppTheme.onSurface
    palette.base: AppTheme.surface
    palette.text: AppTheme.onSurface
    palette.button: AppTheme.primary
    palette.buttonText: AppTheme.onPrimary
    palette.highlight: AppTheme.primary
    palette.highlightedText: AppTheme.onPrimary
    palette.placeholderText: AppTheme.textSecondary
    palette.toolTipBase: AppTheme.background
    palette.toolTipText: AppTheme.onSurface

    // The splash and sign-in pages (and the not-found page) stand outside the shell.
    PageHost {
        id: standalone
        objectName: "standalonePageHost"
        anchors.fill: parent
        router: aiApp.router
        active: !aiApp.router.inShell
    }

    // The shell exists only while a shell page is shown: leaving it drops its history.
    Loader {
        id: shellLoader
        objectName: "shellLoader"
        anchors.fill: parent
        active: aiApp.router.inShell
        opacity: 0
        onLoaded: {
            opacity = 0
            shellFade.restart()
        }
        sourceComponent: AppShell {
            router: aiApp.router
        }
        NumberAnimation {
            id: shellFade
            target: shellLoader
            property: "opacity"
            to: 1
            duration: 300
            easing.type: Easing.InOutQuad
        }
    }

    // The window's one snack bar, over shell and standalone pages alike.
    NoticeHost {
        bottomMargin: aiApp.shell ? aiApp.shell.noticeClearance : 24
    }

    // Keyboard rules of the whole window: Enter presses buttons, a dialog takes the focus and
    // gives it back, a click hands the keys back to the shell's playback shortcuts.
    KeyboardFocus {
        id: keyboardFocus
        window: aiApp
        home: aiApp.shell
    }

    // The focus ring: around the control the keyboard moved to, in the accent colour. It lives
    // in that control (so it scrolls and clips with it) and never shows after a mouse click.
    Rectangle {
        id: focusRing
        objectName: "focusRing"
        readonly property Item target: aiApp.activeFocusItem
        // Controls say whether the keyboard moved there; a text field says how its focus came.
        readonly property bool shown: target !== null
                                      && (target.visualFocus === true
                                          || target.focusReason === Qt.TabFocusReason
                                          || target.focusReason === Qt.BacktabFocusReason)
        readonly property real targetRadius: shown && target.background
                                             && target.background.radius !== undefined
                                             ? target.background.radius : 6
        parent: shown ? target : aiApp.contentItem
        visible: shown
        anchors.fill: parent
        // Inside a control that clips its children, outside any other.
        anchors.margins: parent && parent.clip ? 2 : -3
        z: 10000
        radius: Math.min(targetRadius + 3, Math.min(width, height) / 2)
        color: "transparent"
        border.width: 2
        border.color: AppTheme.primary
    }

    KeyboardShortcutsDialog {
        id: shortcutsDialog
    }
    Shortcut {
        sequences: ["F1", "Ctrl+/"]
        context: Qt.ApplicationShortcut
        onActivated: shortcutsDialog.open()
    }
}
