import QtQuick
import Orvane

// A coloured dot and the moderation status ("draft", "pending", "approved", "rejected").
Row {
    id: badge
    property string status
    readonly property color tint: status === "approved" ? "#1DB954"
                                : status === "pending" ? "#F5A623"
                                : status === "rejected" ? "#E5484D" : Qt.rgba(1, 1, 1, 0.38)
    spacing: 6
    Rectangle {
        width: 8
        height: 8
        radius: 4
        color: badge.tint
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        textFormat: Text.PlainText
        text: badge.status === "approved" ? qsTr("Approved")
            : badge.status === "pending" ? qsTr("Pending")
            : badge.status === "rejected" ? qsTr("Rejected") : qsTr("Draft")
        color: badge.tint
        font.family: AppTheme.fontFamily
        font.pixelSize: 12
        font.weight: Font.DemiBold
    }
}
