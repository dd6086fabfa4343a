import QtQuick
import QtQuick.Layouts
import Orvane

// An artist: square rounded image, the name on one line and under it the caller's subtitle,
// else the artist's genre, else nothing.
Item {
    id: card
    objectName: "ArtistCard"

    // An artist summary.
    property var artist
    property string subtitle: ""
    property int cardWidth: 160

    readonly property string subtitleText: subtitle !== "" ? subtitle
                                                           : artist ? artist.genreName : ""

    signal clicked()

    implicitWidth: cardWidth
    width: cardWidth
    implicitHeight: column.implicitHeight

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: card.clicked()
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
            scale: mouse.containsMouse ? 1.02 : 1
            Behavior on scale { NumberAnimation { duration: 150 } }
        }
        Text {
            textFormat: Text.PlainText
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
