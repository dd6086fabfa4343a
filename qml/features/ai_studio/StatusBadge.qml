import QtQuick
import Orvane

// A coloured dot and the moderation status (a ModerationStatus value).
Row {
    id: badge
    property int status: ModerationStatus.Draft
    readonly property color tint: status === ModerationStatus.Approved ? "#1DB954"
                                : status === ModerationStatus.Pending ? "#F5A623"
                                : status === ModerationStatus.Rejected ? "#E5484D"
                                : Qt.rgba(1, 1, 1, 0.38)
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
        text: badge.status === ModerationStatus.Approved ? qsTr("Approved")
            : badge.status === ModerationStatus.Pending ? qsTr("Pending")
            : badge.status === ModerationStatus.Rejected ? qsTr("Rejected") : qsTr("Draft")
        color: badge.tint
        font.pixelSize: 12
        font.weight: Font.DemiBold
    }
}
