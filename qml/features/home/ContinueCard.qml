import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A recently played track: cover (or a gradient), title and artist.
ItemDelegate {
    id: card
    objectName: "ContinueCard"

    // Tab reaches it; its name says what it opens.
    focusPolicy: Qt.TabFocus
    // A list item for screen readers by its type; none of the style's own drawing.
    background: null
    contentItem: null
    Accessible.name: card.track ? AccessibleText.track(card.track, false) : ""

    property var track

    implicitHeight: column.implicitHeight + 16

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: card.hovered ? Qt.rgba(1, 1, 1, 0.07) : Qt.rgba(1, 1, 1, 0.03)
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        spacing: 6

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(width * 0.6)
            radius: 10
            gradient: Gradient {
                GradientStop { position: 0; color: "#0E7490" }
                GradientStop { position: 1; color: "#4C1D95" }
            }
            CoverImage {
                anchors.fill: parent
                radius: 10
                surfaceColor: "#181818"
                source: card.track ? CatalogFormat.imageVariant(card.track.imageUrl, "md") : ""
                visible: loaded
            }
        }
        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
            Layout.fillWidth: true
            text: card.track ? card.track.title : ""
            color: AppTheme.onSurface
            font.pixelSize: 13
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
            Layout.fillWidth: true
            Layout.topMargin: -4
            text: card.track && card.track.artist ? card.track.artist.name : "Unknown Artist"
            color: AppTheme.textSecondary
            font.pixelSize: 12
            elide: Text.ElideRight
        }
    }
}
