import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// An AI artist in a circle 88 across (or the name's first letter on a gradient), the name and
// "AI Artist" or "Artist".
ItemDelegate {
    id: card
    objectName: "ArtistCircleCard"

    // Tab reaches it; its name says what it opens.
    focusPolicy: Qt.TabFocus
    // A list item for screen readers by its type; none of the style's own drawing.
    background: null
    contentItem: null
    Accessible.name: (card.artist ? card.artist.name : "") + (card.artist && card.artist.isAi ? ", AI Artist" : ", Artist")

    property var artist

    implicitHeight: column.implicitHeight
    implicitWidth: 100

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 8

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 88
            Layout.preferredHeight: 88
            radius: 44
            gradient: Gradient {
                GradientStop { position: 0; color: "#8B5CF6" }
                GradientStop { position: 1; color: "#EC4899" }
            }
            border.width: card.hovered ? 2 : 0
            border.color: "#8B5CF6"

            Text {
                textFormat: Text.PlainText
                Accessible.ignored: true
                anchors.centerIn: parent
                visible: !cover.loaded
                text: CatalogFormat.initial(card.artist ? card.artist.name : "")
                color: "white"
                font.pixelSize: 32
                font.weight: Font.Bold
            }
            CoverImage {
                id: cover
                anchors.fill: parent
                anchors.margins: card.hovered ? 2 : 0
                radius: width / 2
                source: card.artist ? CatalogFormat.imageVariant(card.artist.imageUrl, "md") : ""
                visible: loaded
            }
        }
        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
            Layout.fillWidth: true
            text: card.artist ? card.artist.name : ""
            color: AppTheme.onSurface
            font.pixelSize: 14
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
            Layout.fillWidth: true
            Layout.topMargin: -4
            text: card.artist && card.artist.isAi ? "AI Artist" : "Artist"
            color: AppTheme.textSecondary
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
