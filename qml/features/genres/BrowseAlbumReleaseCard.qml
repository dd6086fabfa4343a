import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A recently released album on the browse page: the cover (or an album icon), the title on one
// line and the artist's name or "Unknown artist".
ItemDelegate {
    id: card
    objectName: "BrowseAlbumReleaseCard"
    // A list item for the keyboard and screen readers, named after what it opens; the
    // style draws nothing of its own.
    focusPolicy: Qt.TabFocus
    contentItem: null
    Accessible.name: card.release ? card.release.album.title : ""
    background: Rectangle {
        radius: card.radius
        color: card.hovered ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(1, 1, 1, 0.04)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.06)
    }

    property var release

    implicitHeight: 88
    property real radius: 14

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 14

        CoverImage {
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            radius: 8
            source: card.release ? card.release.album.imageUrl : ""
            placeholderIcon: "widget_album"
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                textFormat: Text.PlainText
                Accessible.ignored: true
                Layout.fillWidth: true
                text: card.release ? card.release.album.title : ""
                elide: Text.ElideRight
                color: AppTheme.onSurface
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            Text {
                textFormat: Text.PlainText
                Accessible.ignored: true
                Layout.fillWidth: true
                text: card.release && card.release.artist ? card.release.artist.name
                                                          : "Unknown artist"
                elide: Text.ElideRight
                color: AppTheme.textSecondary
                font.pixelSize: 13
            }
        }
    }
}
