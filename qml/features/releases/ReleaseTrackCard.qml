import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A release feed track, 188 wide: cover, title, artist and a date pill ("TBA" without a date).
// Highlighted in the "Out today" strip.
ItemDelegate {
    id: card
    objectName: "ReleaseTrackCard"
    // A list item for the keyboard and screen readers, named after what it opens; the
    // style draws nothing of its own.
    focusPolicy: Qt.TabFocus
    contentItem: null
    Accessible.name: card.track ? AccessibleText.track(card.track, false) : ""
    background: Rectangle {
        radius: card.radius
        color: card.highlighted ? "#0B1A10" : card.hovered ? Qt.rgba(1, 1, 1, 0.07)
                                                             : Qt.rgba(1, 1, 1, 0.04)
        border.width: card.highlighted ? 1.5 : 1
        border.color: card.highlighted ? "#1DB954" : Qt.rgba(1, 1, 1, 0.06)
    }

    property var track

    readonly property bool released: track ? TrackActions.isReleased(track) : true
    readonly property bool dated: track ? !isNaN(track.releaseDate.getTime()) : false
    readonly property bool openable: track ? track.id !== "" : false

    implicitWidth: 188
    implicitHeight: 232
    property real radius: 16

    // The green glow around a highlighted card.
    Rectangle {
        z: -1
        visible: card.highlighted
        anchors.fill: parent
        anchors.margins: -4
        radius: card.radius + 4
        color: "transparent"
        border.width: 4
        border.color: Qt.rgba(0x1D / 255, 0xB9 / 255, 0x54 / 255, 0.18)
    }

    enabled: card.openable
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    onClicked: AppScope.router.go("/track/" + card.track.id)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 6

        CoverImage {
            Layout.fillWidth: true
            Layout.preferredHeight: 108
            radius: 10
            surfaceColor: card.highlighted ? "#0B1A10" : "#161616"
            source: card.track ? card.track.imageUrl : ""
        }
        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
            Layout.fillWidth: true
            text: card.track ? card.track.title : ""
            color: AppTheme.onSurface
            font.pixelSize: 14
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
            Layout.fillWidth: true
            text: card.track ? CatalogFormat.artistLine(card.track) : ""
            color: AppTheme.textSecondary
            font.pixelSize: 12
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item { Layout.fillHeight: true }
        Rectangle {
            objectName: "datePill"
            Layout.preferredWidth: Math.min(parent.width, pillText.implicitWidth + 16)
            Layout.preferredHeight: pillText.implicitHeight + 8
            radius: height / 2
            color: card.highlighted ? "#1DB954"
                 : card.released ? Qt.rgba(1, 1, 1, 0.10)
                                 : Qt.rgba(0xF5 / 255, 0x9E / 255, 0x0B / 255, 0.20)
            Text {
                id: pillText
                textFormat: Text.PlainText
                Accessible.ignored: true
                anchors.centerIn: parent
                width: Math.min(implicitWidth, card.width - 36)
                text: card.dated ? CatalogFormat.date(card.track.releaseDate, "yMMMd Hm") : "TBA"
                color: card.highlighted ? "black" : card.released ? AppTheme.textSecondary
                                                                  : "#FCD34D"
                font.pixelSize: 11
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
        }
    }
}
