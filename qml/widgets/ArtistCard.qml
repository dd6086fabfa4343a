import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// An artist: square rounded image, the name on one line and under it the caller's subtitle,
// else the artist's genre, else nothing.
ItemDelegate {
    id: card
    objectName: "ArtistCard"

    // Tab reaches it; its name says what it opens.
    focusPolicy: Qt.TabFocus
    // A list item for screen readers by its type; none of the style's own drawing.
    background: null
    contentItem: null
    Accessible.name: (card.artist ? card.artist.name : "") + (card.subtitleText !== "" ? ", " + card.subtitleText : "")

    // An artist summary.
    property var artist
    property string subtitle: ""
    property int cardWidth: 160

    readonly property string subtitleText: subtitle !== "" ? subtitle
                                                           : artist ? artist.genreName : ""

    implicitWidth: cardWidth
    width: cardWidth
    implicitHeight: column.implicitHeight

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 6

        CoverImage {
            Layout.fillWidth: true
            Layout.preferredHeight: width
            radius: 14
            source: card.artist ? card.artist.imageUrl : ""
            placeholderIcon: "widget_person"
            scale: card.hovered ? 1.02 : 1
            Behavior on scale { NumberAnimation { duration: 150 } }
        }
        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
            Layout.fillWidth: true
            text: card.artist ? card.artist.name : ""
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
            visible: card.subtitleText !== ""
            text: card.subtitleText
            color: AppTheme.textSecondary
            font.pixelSize: 12
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
