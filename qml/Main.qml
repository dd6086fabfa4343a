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
}
