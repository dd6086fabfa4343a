import QtQuick
import QtQuick.Controls
import Orvane

// A small pencil that runs the given action.
ToolButton {
    objectName: "editButton"
    implicitWidth: 28
    implicitHeight: 28
    padding: 4
    contentItem: StudioIcon {
        name: "edit"
        size: 16
        color: AppTheme.textSecondary
    }
    background: Rectangle {
        radius: 14
        color: parent.hovered ? Qt.rgba(1, 1, 1, 0.1) : "transparent"
    }
}
