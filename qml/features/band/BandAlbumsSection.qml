import QtQuick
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
        Repeater {
            model: rows
            delegate: Rectangle {
                id: card
                objectName: "BandAlbumCard"
                required property var album
                width: section.cellWidth
                height: section.cellWidth / 0.76
                radius: 14
                color: mouse.containsMouse ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(1, 1, 1, 0.03)
                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: AppScope.router.go("/album/" + card.album.id)
                }
                Column {
                    x: 10
                    y: 10
                    width: card.width - 20
                    spacing: 8
                    Rectangle {
                        width: parent.width
                        height: width
                        radius: 10
                        color: Qt.rgba(1, 1, 1, 0.1)
                        clip: true
                        Text {
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            visible: cover.status !== Image.Ready
                            text: CatalogFormat.initial(card.album.title)
                            color: AppTheme.textSecondary
                            font.pixelSize: 32
                            font.weight: Font.Bold
                        }
                        Image {
                            id: cover
                            anchors.fill: parent
                            source: CatalogFormat.imageVariant(card.album.imageUrl, "md")
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                            visible: status === Image.Ready
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: card.album.title
                        elide: Text.ElideRight
                        color: AppTheme.onSurface
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: "Album"
                        color: AppTheme.textSecondary
                        font.pixelSize: 12
                    }
                }
            }
        }
    }
}
