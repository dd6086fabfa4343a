import QtQuick
import QtQuick.Controls
import Orvane

// The default loading view: a box 200 high with a centred progress indicator.
Item {
    objectName: "DefaultLoading"
    implicitHeight: 200
    implicitWidth: 200

    BusyIndicator {
        anchors.centerIn: parent
        running: parent.visible
        Accessible.name: "Loading"
    }
}
