import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The band's albums in a grid whose columns follow the width, or "No albums yet".
Item {
    id: section

    property var albums: []

    AlbumListModel { id: rows; source: section.albums }

    readonly property int columns: BandRules.albumColumns(width)
    readonly property real cellWidth: (width - 14 * (columns - 1)) / columns

    implicitHeight: rows.count === 0 ? empty.implicitHeight : grid.implicitHeight

    BandEmptyState {
        id: empty
        visible: rows.count === 0
        width: parent.width
        text: "No albums yet"
    }

    Grid {
        id: grid
        visible: rows.count > 0
        columns: section.columns
        spacing: 14
        Accessible.role: Accessible.List
        Accessible.name: "Albums"
        ArrowNavigation.enabled: true
        Repeater {
            model: rows
            // A list item for the keyboard and screen readers, named after the album.
            delegate: ItemDelegate {
                id: card
                objectName: "BandAlbumCard"
                required property var album
                width: section.cellWidth
                height: section.cellWidth / 0.76
                focusPolicy: Qt.TabFocus
                contentItem: null
                Accessible.name: card.album.title + ", album"
                background: Rectangle {
                    radius: 14
                    color: card.hovered ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(1, 1, 1, 0.03)
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
                onClicked: AppScope.router.go("/album/" + card.album.id)
                Column {
                    x: 10
                    y: 10
                    width: card.width - 20
                    spacing: 8
                    CoverImage {
                        width: parent.width
                        height: width
                        radius: 10
                        source: CatalogFormat.imageVariant(card.album.imageUrl, "md")
                        placeholderText: CatalogFormat.initial(card.album.title)
                        placeholderTextSize: 32
                        placeholderColor: Qt.rgba(1, 1, 1, 0.1)
                        loadingColor: placeholderColor
                        surfaceColor: "transparent"
                    }
                    Text {
                        textFormat: Text.PlainText
                        Accessible.ignored: true
                        width: parent.width
                        text: card.album.title
                        elide: Text.ElideRight
                        color: AppTheme.onSurface
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                    Text {
                        textFormat: Text.PlainText
                        Accessible.ignored: true
                        text: "Album"
                        color: AppTheme.textSecondary
                        font.pixelSize: 12
                    }
                }
            }
        }
    }
}
