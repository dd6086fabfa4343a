import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A month calendar limited to the wizard's selectable days; `picked` reports the chosen day.
Popup {
    id: picker
    objectName: "ReleaseDatePicker"
    required property ReleaseWizard wizard
    // Days travel as their "yyyy-MM-dd" text: a JavaScript Date would carry a time zone.
    signal picked(string dayKey)

    // Opens on the month of the chosen day, or of the first selectable one.
    function openOnChosenMonth() {
        grid.showMonthOf(wizard.pickerStartKey())
        open()
    }

    MonthGrid {
        id: grid
        firstDay: picker.wizard.firstSelectableDate
        lastDay: picker.wizard.lastSelectableDate
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 16
    width: 320
    background: Rectangle {
        radius: 14
        color: AppTheme.surface
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.1)
    }

    contentItem: ColumnLayout {
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            ToolButton {
                onClicked: grid.shift(-1)
                contentItem: StudioIcon { name: "chevron_left"; size: 18 }
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: grid.title
                color: AppTheme.onSurface
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            ToolButton {
                onClicked: grid.shift(1)
                contentItem: StudioIcon { name: "chevron_right"; size: 18 }
            }
        }
        GridLayout {
            columns: 7
            rowSpacing: 4
            columnSpacing: 4
            Repeater {
                model: grid.cells
                AbstractButton {
                    id: cell
                    required property var modelData
                    // The release date already chosen, shown filled.
                    readonly property bool chosen: modelData.day > 0
                                                   && modelData.key === picker.wizard.releaseDateKey
                    objectName: modelData.day > 0 ? "dayCell_" + modelData.day : "blankCell"
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 32
                    enabled: modelData.day > 0 && modelData.selectable
                    hoverEnabled: true
                    onClicked: {
                        picker.picked(modelData.key)
                        picker.close()
                    }
                    background: Rectangle {
                        radius: 6
                        color: cell.chosen ? AppTheme.primary
                             : cell.hovered && cell.enabled ? Qt.rgba(0.11, 0.73, 0.33, 0.3)
                             : "transparent"
                    }
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: cell.modelData.day > 0 ? String(cell.modelData.day) : ""
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: cell.chosen ? "black"
                             : cell.enabled ? AppTheme.onSurface : Qt.rgba(1, 1, 1, 0.25)
                        font.pixelSize: 13
                        font.weight: cell.chosen ? Font.Bold : Font.Normal
                    }
                }
            }
        }
        StudioButton {
            Layout.alignment: Qt.AlignRight
            outlined: true
            text: qsTr("Cancel")
            onClicked: picker.close()
        }
    }
}
