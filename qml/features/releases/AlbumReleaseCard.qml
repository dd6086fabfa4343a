import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// An album of the release feed, 180 wide on a faint panel: square cover, title on up to two
// lines, and the artist or "Various artists".
ItemDelegate {
    id: card
    objectName: "AlbumReleaseCard"
    // A list item for the keyboard and screen readers, named after what it opens; the
    // style draws nothing of its own.
    focusPolicy: Qt.TabFocus
    contentItem: null
    Accessible.name: card.album ? card.album.title : ""
    background: Rectangle {
        radius: card.radius
        color: card.hovered ? Qt.rgba(1, 1, 1, 0.07) : Qt.rgba(1, 1, 1, 0.04)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.06)
    }

    // An albumRelease: album, artist (optional), releaseDate.
    property var release

    readonly property var album: release ? release.album : null
    readonly property bool openable: album !== null && album.id !== ""

    implicitWidth: 180
    implicitHeight: 240
    property real radius: 16

    enabled: card.openable
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    onClicked: AppScope.router.go("/album/" + card.album.id)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 6

        CoverImage {
            Layout.preferredWidth: 140
            Layout.preferredHeight: 140
            Layout.alignment: Qt.AlignHCenter
            radius: 10
            surfaceColor: "#161616"
            source: card.album ? card.album.imageUrl : ""
            placeholderIcon: "widget_album"
        }
        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
            Layout.fillWidth: true
            text: card.album ? card.album.title : ""
            color: AppTheme.onSurface
            font.pixelSize: 14
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }
        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
            Layout.fillWidth: true
            text: card.release && card.release.artist ? card.release.artist.name
                                                      : "Various artists"
            color: AppTheme.textSecondary
            font.pixelSize: 12
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item { Layout.fillHeight: true }
    }
}
