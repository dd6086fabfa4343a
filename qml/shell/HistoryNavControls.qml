import QtQuick
import QtQuick.Controls
import Orvane

// Back and Forward over the shell's own history; a button without a target is disabled.
Row {
    id: controls
    objectName: "HistoryNavControls"

    property NavigationHistory history: null

    spacing: 4

    ShellIconButton {
        objectName: "historyBackButton"
        iconSource: "qrc:/qt/qml/Orvane/assets/icons/shell_arrow_back.svg"
        iconSize: 20
        tip: "Back"
        enabled: controls.history !== null && controls.history.canGoBack
        onClicked: controls.history.back()
    }
    ShellIconButton {
        objectName: "historyForwardButton"
        iconSource: "qrc:/qt/qml/Orvane/assets/icons/shell_arrow_forward.svg"
        iconSize: 20
        tip: "Forward"
        enabled: controls.history !== null && controls.history.canGoForward
        onClicked: controls.history.forward()
    }
}
