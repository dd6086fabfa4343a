import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The album's sidebar: "About the album" (text and meta rows) and "Credits".
ColumnLayout {
    id: sidebar
    objectName: "AlbumSidebar"

    property var album

    spacing: 16

    CatalogCard {
        Layout.fillWidth: true
        title: "About the album"
        Text {
            objectName: "albumAboutText"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: AlbumRules.aboutText(sidebar.album)
            color: AppTheme.textSecondary
            font.pixelSize: 14
            lineHeight: 1.3
        }
        Repeater {
            model: AlbumRules.metaRows(sidebar.album)
            delegate: CatalogMetaRow {
                required property var modelData
                Layout.fillWidth: true
                label: modelData.label
                value: modelData.value
            }
        }
    }

    CatalogCard {
        Layout.fillWidth: true
        title: "Credits"
        Repeater {
            model: AlbumRules.credits(sidebar.album)
            // A list item for the keyboard and screen readers: who, and in what role.
            delegate: ItemDelegate {
                id: tile
                objectName: "AlbumCreditTile"
                required property var modelData
                Layout.fillWidth: true
                implicitHeight: 56
                focusPolicy: Qt.TabFocus
                contentItem: null
                Accessible.name: tile.modelData.name + ", " + tile.modelData.role
                background: Rectangle {
                    radius: 10
                    color: tile.hovered ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
                onClicked: AppScope.router.go(tile.modelData.route)
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 6
                    spacing: 12
                    CoverImage {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        radius: 20
                        source: tile.modelData.imageUrl
                        placeholderText: tile.modelData.initial
                        placeholderTextColor: "#222222"
                        placeholderTextSize: 16
                        placeholderColor: Qt.rgba(1, 1, 1, 0.8)
                        loadingColor: placeholderColor
                        surfaceColor: "transparent"
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            textFormat: Text.PlainText
                            Accessible.ignored: true
                            Layout.fillWidth: true
                            text: tile.modelData.name
                            elide: Text.ElideRight
                            color: AppTheme.onSurface
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                        }
                        Text {
                            textFormat: Text.PlainText
                            Accessible.ignored: true
                            text: tile.modelData.role
                            color: AppTheme.textSecondary
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }
    }
}
