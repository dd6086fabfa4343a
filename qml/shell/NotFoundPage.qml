import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The router's page for a location no route matches.
Rectangle {
    id: page
    objectName: "NotFoundPage"

    property string location

    color: AppTheme.surface

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        // A Text, not a Label: a Label sets its own role when a screen reader starts.
        Text {
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.alignment: Qt.AlignHCenter
            text: "Page not found"
            color: AppTheme.onSurface
            font.pixelSize: 28
            font.weight: Font.DemiBold
        }
        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: page.location
            color: AppTheme.textSecondary
        }
        ShellFilledButton {
            objectName: "notFoundHomeButton"
            Layout.alignment: Qt.AlignHCenter
            text: "Home"
            onClicked: AppScope.router.go("/")
        }
    }
}
