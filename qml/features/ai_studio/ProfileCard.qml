import QtQuick
import QtQuick.Layouts
import Orvane

// One artist or band of the grid: round avatar, name, the pending-edit or status badge and, for
// an approved item without a pending edit, the edit button. Band cards open the band's page.
Rectangle {
    id: card
    required property string itemId
    required property string name
    required property string imageUrl
    required property int moderationStatus
    required property bool pendingEdit
    required property var editValues
    property bool isBand: false
    readonly property string entityType: isBand ? "BAND" : "ARTIST"
    // The colour under the card (the page), for the avatar's round edge over a see-through card.
    property color pageColor: AppTheme.background
    signal opened()
    signal editRequested()

    objectName: "profileCard"
    width: 180
    height: 200
    radius: 12
    color: cardMouse.containsMouse && isBand ? Qt.rgba(1, 1, 1, 0.07) : AppTheme.surface
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.06)

    MouseArea {
        id: cardMouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: card.isBand ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (card.isBand) card.opened()
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 8
        StudioAvatar {
            objectName: "profileAvatar"
            Layout.alignment: Qt.AlignHCenter
            size: 88
            iconName: card.isBand ? "groups" : "person"
            surfaceColor: Qt.tint(card.pageColor, card.color)
            source: card.isBand ? StudioRules.smallBandImage(card.imageUrl)
                                : StudioRules.smallArtistImage(card.imageUrl)
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: card.name
            color: AppTheme.onSurface
            font.pixelSize: 14
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 28
            Row {
                anchors.centerIn: parent
                spacing: 6
                PendingEditBadge {
                    visible: card.pendingEdit
                    anchors.verticalCenter: parent.verticalCenter
                }
                StatusBadge {
                    visible: !card.pendingEdit
                    status: card.moderationStatus
                    anchors.verticalCenter: parent.verticalCenter
                }
                EditButton {
                    visible: card.moderationStatus === ModerationStatus.Approved && !card.pendingEdit
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: card.editRequested()
                }
            }
        }
    }
}
