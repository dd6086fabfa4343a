import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Orvane

// One entry of the profile menu: icon and text.
MenuItem {
    id: entry

    property string value
    property url iconSource

    focusPolicy: Qt.TabFocus

    contentItem: Row {
        spacing: 12
        leftPadding: 4

        IconImage {
            anchors.verticalCenter: parent.verticalCenter
            source: entry.iconSource
            sourceSize: Qt.size(20, 20)
            color: AppTheme.onSurface
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: entry.text
            color: AppTheme.onSurface
            font.pixelSize: 14
        }
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 40
        color: entry.highlighted ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
    }
}
