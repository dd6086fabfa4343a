import QtQuick
import QtQuick.Controls
import Orvane

// AIApp: the root view.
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

    palette.window: AppTheme.surface
    palette.windowText: AppTheme.onSurface
    palette.base: AppTheme.surface
    palette.text: AppTheme.onSurface
    palette.button: AppTheme.primary
    palette.buttonText: AppTheme.onPrimary
    palette.highlight: AppTheme.primary

    Label {
        anchors.centerIn: parent
        text: qsTr("Orvane AI")
        color: AppTheme.onSurface
        font.pixelSize: 32
        font.weight: Font.DemiBold
    }
}
