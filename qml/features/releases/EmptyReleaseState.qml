import QtQuick
import QtQuick.Layouts
import Orvane

// Nothing out today or later.
Item {
    objectName: "EmptyReleaseState"

    implicitHeight: 240

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 10
        WidgetIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "widget_new_releases"
            size: 56
            color: Qt.rgba(1, 1, 1, 0.35)
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: "No new releases yet"
            color: AppTheme.onSurface
            font.pixelSize: 18
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: "Check back soon for freshly generated AI albums and tracks."
            color: AppTheme.textSecondary
            font.pixelSize: 14
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
