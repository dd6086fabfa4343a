import QtQuick
import Orvane

// The bar with nothing to play.
Item {
    implicitHeight: 56

    Row {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16

        PlayerArtworkPlaceholder {
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            color: "transparent"
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                textFormat: Text.PlainText
                text: "Nothing playing"
                color: AppTheme.onSurface
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            Text {
                textFormat: Text.PlainText
                text: "Start a track to control playback here"
                color: AppTheme.textSecondary
                font.pixelSize: 12
            }
        }
    }
}
