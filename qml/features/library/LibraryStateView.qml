import QtQuick
import QtQuick.Controls
import Orvane

// One of a library list's three views: progress while loading, the error view with a retry
// (the controller's refresh), or the content.
Item {
    id: root

    property var controller: null
    property string errorMessage
    property Component content: null

    readonly property bool loading: controller !== null && controller.loading
    readonly property bool failed: controller !== null && controller.hasError

    BusyIndicator {
        objectName: "loadingIndicator"
        anchors.centerIn: parent
        running: root.loading
        visible: root.loading
    }
    LibraryErrorState {
        objectName: "errorState"
        anchors.centerIn: parent
        visible: root.failed
        message: root.errorMessage
        onRetry: root.controller.refresh()
    }
    Loader {
        anchors.fill: parent
        active: root.controller !== null && root.controller.hasData
        sourceComponent: root.content
    }
}
