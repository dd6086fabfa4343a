import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// Stands in for a screen that is not part of the build yet, naming its route.
Item {
    id: page
    objectName: "PlaceholderPage"

    property string routeName
    property string location

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 8

        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: page.routeName
            color: AppTheme.onSurface
            font.pixelSize: 28
            font.weight: Font.DemiBold
        }
        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: page.location
            color: AppTheme.textSecondary
            font.pixelSize: 14
        }
    }
}
