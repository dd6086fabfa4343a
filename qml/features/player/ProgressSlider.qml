import QtQuick
import QtQuick.Controls
import Orvane

// A thin progress bar with an invisible slider on top. Without a change action the slider is
// disabled and only the bar shows.
Item {
    id: root

    property real value: 0
    property real maximum: 1
    // function(value) or null
    property var changeAction: null
    // What a screen reader says: the slider's name and its value as text ("1:23 of 3:05").
    property string name
    property string valueText
    // How far an arrow key moves it.
    property real stepSize: 0
    readonly property real effectiveMaximum: maximum > 0 ? maximum : 1

    implicitHeight: 20
    implicitWidth: 200

    Rectangle {
        id: track
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 4
        radius: 2
        color: Qt.rgba(1, 1, 1, 0.2)

        Rectangle {
            objectName: "progressFill"
            height: parent.height
            radius: 2
            width: track.width * DurationFormat.fraction(root.value, root.maximum)
            color: AppTheme.primary
        }
    }

    Slider {
        id: slider
        objectName: "progressSlider"
        anchors.fill: parent
        from: 0
        to: root.effectiveMaximum
        value: Math.max(0, Math.min(root.value, root.effectiveMaximum))
        enabled: root.changeAction !== null
        opacity: enabled ? 1 : 0
        focusPolicy: Qt.TabFocus
        stepSize: root.stepSize
        Accessible.name: root.name
        Accessible.description: root.valueText
        padding: 0
        background: Item {}
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: 12
            height: 12
            radius: 6
            color: "white"
        }
        onMoved: {
            if (root.changeAction)
                root.changeAction(Math.round(value))
        }
    }
}
