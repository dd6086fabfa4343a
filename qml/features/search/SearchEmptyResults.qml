import QtQuick
import Orvane

// A centred grey line when a search found nothing.
Item {
    objectName: "SearchEmptyResults"

    property string text

    implicitHeight: 120

    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: parent.text
        color: AppTheme.textSecondary
        font.pixelSize: 15
    }
}
