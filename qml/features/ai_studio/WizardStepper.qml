import QtQuick
import Orvane

// Five numbered circles joined by lines: done steps show a check, the current one its number on
// green, later ones their number in grey.
Row {
    id: stepper
    objectName: "WizardStepper"
    property var labels: []
    property int current: 0
    property real lineWidth: 48
    spacing: 0

    Repeater {
        model: stepper.labels.length
        Row {
            required property int index
            Rectangle {
                visible: index > 0
                width: stepper.lineWidth
                height: 2
                anchors.verticalCenter: parent.verticalCenter
                color: index <= stepper.current ? AppTheme.primary : Qt.rgba(1, 1, 1, 0.15)
            }
            Rectangle {
                width: 28
                height: 28
                radius: 14
                color: index <= stepper.current ? AppTheme.primary : Qt.rgba(1, 1, 1, 0.1)
                StudioIcon {
                    anchors.centerIn: parent
                    visible: index < stepper.current
                    name: "check"
                    size: 16
                    color: AppTheme.onPrimary
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    visible: index >= stepper.current
                    text: String(index + 1)
                    color: index === stepper.current ? AppTheme.onPrimary : AppTheme.textSecondary
                    font.pixelSize: 13
                    font.weight: Font.Bold
                }
            }
        }
    }
}
