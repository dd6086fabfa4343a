import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The band's sidebar: the latest release, the members and the band's details.
ColumnLayout {
    id: sidebar
    objectName: "BandSidebar"

    property var band

    spacing: 16

    BandSectionCard {
        objectName: "latestReleaseCard"
        visible: sidebar.band.albums.length > 0
        Layout.fillWidth: true
        title: "Latest release"
        Loader {
            Layout.fillWidth: true
            active: sidebar.band.albums.length > 0
            sourceComponent: RowLayout {
                id: latest
                readonly property var album: sidebar.band.albums[0]
                spacing: 14
                Rectangle {
                    Layout.preferredWidth: 72
                    Layout.preferredHeight: 72
                    radius: 10
                    clip: true
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#5B3B8C" }
                        GradientStop { position: 1; color: "#1B1B1B" }
                    }
                    Image {
                        anchors.fill: parent
                        source: CatalogFormat.imageVariant(latest.album.imageUrl, "md")
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                        visible: status === Image.Ready
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: latest.album.title
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: AppTheme.onSurface
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: sidebar.band.name
                        elide: Text.ElideRight
                        color: AppTheme.textSecondary
                        font.pixelSize: 13
                    }
                }
                TapHandler {
                    onTapped: AppScope.router.go("/album/" + latest.album.id)
                }
            }
        }
    }

    // Member rows that follow a reload of the band one by one.
    BandMemberListModel {
        id: memberModel
        source: sidebar.band.members
    }

    BandSectionCard {
        objectName: "membersCard"
        Layout.fillWidth: true
        title: "Members"
        BandEmptyState {
            visible: memberModel.count === 0
            Layout.fillWidth: true
            text: "No members listed"
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8
            Accessible.role: Accessible.List
            Accessible.name: "Members"
            ArrowNavigation.enabled: true
            Repeater {
                model: memberModel
                // A list item for the keyboard and screen readers, named after the member.
                delegate: ItemDelegate {
                    id: tile
                    objectName: "BandMemberTile"
                    required property var member
                    required property var artist
                    Layout.fillWidth: true
                    implicitHeight: 56
                    focusPolicy: Qt.TabFocus
                    contentItem: null
                    Accessible.name: tile.artist.name + ", " + BandRules.memberRole(tile.member)
                    background: Rectangle {
                        radius: 10
                        color: tile.hovered ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
                    }
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                    onClicked: AppScope.router.go("/artist/" + tile.artist.id)
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 6
                        anchors.rightMargin: 6
                        spacing: 12
                        CoverImage {
                            objectName: "memberAvatar"
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 40
                            radius: 20
                            source: CatalogFormat.imageVariant(tile.artist.imageUrl, "sm")
                            placeholderText: CatalogFormat.initial(tile.artist.name)
                            placeholderTextColor: AppTheme.onSurface
                            placeholderTextSize: 16
                            placeholderColor: Qt.rgba(1, 1, 1, 0.12)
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
                                objectName: "memberName"
                                text: tile.artist.name
                                elide: Text.ElideRight
                                color: AppTheme.onSurface
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                            }
                            Text {
                                textFormat: Text.PlainText
                                Accessible.ignored: true
                                Layout.fillWidth: true
                                text: BandRules.memberRole(tile.member)
                                elide: Text.ElideRight
                                color: AppTheme.textSecondary
                                font.pixelSize: 12
                            }
                        }
                    }
                }
            }
        }
    }

    BandSectionCard {
        objectName: "sidebarAboutCard"
        Layout.fillWidth: true
        title: "About"
        Repeater {
            model: BandRules.sidebarRows(sidebar.band)
            delegate: CatalogMetaRow {
                required property var modelData
                Layout.fillWidth: true
                labelWidth: 72
                label: modelData.label
                value: modelData.value
            }
        }
    }
}
