import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The artist page's scrolling column: hero, tab row and the selected tab beside the
// statistics panel (below it on a mobile-sized window).
Flickable {
    id: page

    property var artist
    // The selected tab; "Home" whenever the page opens.
    property string tab: "Home"

    readonly property bool mobile: Responsive.isMobile(Window.width)
    readonly property int pad: mobile ? 16 : 32

    function go(path) { AppScope.router.go(path) }

    contentWidth: width
    contentHeight: column.implicitHeight + pad
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: PageScrollBar {}

    Rectangle {
        width: page.width
        height: Math.max(page.height, page.contentHeight)
        gradient: Gradient {
            GradientStop { position: 0; color: "#1A1A1A" }
            GradientStop { position: 1; color: AppTheme.background }
        }
    }

    ColumnLayout {
        id: column
        width: page.width
        spacing: 0

        ArtistHero {
            Layout.fillWidth: true
            Layout.preferredHeight: page.mobile ? 340 : 420
            artist: page.artist
            mobile: page.mobile
            pad: page.pad
        }

        CatalogTabsRow {
            objectName: "ArtistTabsRow"
            Layout.leftMargin: page.pad
            Layout.rightMargin: page.pad
            names: ["Home", "Albums", "About"]
            current: page.tab
            onSelected: name => page.tab = name
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.margins: page.pad
            columns: page.mobile ? 1 : 3
            columnSpacing: 24
            rowSpacing: 24

            Rectangle {
                objectName: "ArtistRankBadge"
                visible: page.tab === "About"
                Layout.preferredWidth: 120
                Layout.preferredHeight: 120
                Layout.alignment: Qt.AlignTop
                radius: 16
                color: "#1DB954"
                Column {
                    anchors.centerIn: parent
                    spacing: 2
                    Text {
                        textFormat: Text.PlainText
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "#" + ArtistRules.rank(page.artist)
                        color: "#0B0B0B"
                        font.pixelSize: 34
                        font.weight: Font.Bold
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "in the world"
                        color: "#0B0B0B"
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                    }
                }
            }

            Loader {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Layout.preferredHeight: item ? item.implicitHeight : 0
                sourceComponent: page.tab === "Albums" ? albumsTab
                               : page.tab === "About" ? aboutTab : homeTab
            }

            ArtistStatsPanel {
                Layout.preferredWidth: page.mobile ? -1 : 280
                Layout.fillWidth: page.mobile
                Layout.alignment: Qt.AlignTop
                rows: CatalogFormat.localized(() => ArtistRules.statsRows(page.artist))
            }
        }
    }

    Component {
        id: homeTab
        ColumnLayout {
            objectName: "artistHomeTab"
            spacing: 28
            TrackListModel { id: upcoming; source: page.artist.upcomingTracks }
            TrackListModel { id: popular; source: ArtistRules.popularFive(page.artist) }
            ColumnLayout {
                visible: upcoming.count > 0
                Layout.fillWidth: true
                spacing: 12
                ArtistSectionTitle { text: "Upcoming Releases" }
                Repeater {
                    model: upcoming
                    delegate: ArtistUpcomingRow {
                        required track
                        Layout.fillWidth: true
                    }
                }
            }
            ColumnLayout {
                id: popularSection
                visible: popular.count > 0
                Layout.fillWidth: true
                spacing: 12
                ArtistSectionTitle { text: "Popular" }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Accessible.role: Accessible.List
                    Accessible.name: "Popular"
                    ArrowNavigation.enabled: true
                    Repeater {
                        model: popular
                        delegate: TrackListTile {
                            id: popularRow
                            required track
                            required property int index
                            Layout.fillWidth: true
                            playAction: function() {
                                if (TrackActions.isCurrent(popularRow.track.id, AppScope.playerController
                                                           ? AppScope.playerController.currentTrack
                                                           : undefined))
                                    AppScope.playerController.togglePlayPause()
                                else
                                    TrackActions.playList(AppScope.playerController,
                                                          popular.records(), popularRow.index)
                            }
                            onClicked: page.go("/track/" + track.id)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: albumsTab
        ColumnLayout {
            objectName: "artistAlbumsTab"
            spacing: 14
            ArtistSectionTitle { text: "Albums" }
            AlbumListModel { id: artistAlbums; source: page.artist.albums }
            Text {
                textFormat: Text.PlainText
                visible: artistAlbums.count === 0
                text: "No albums available yet"
                color: AppTheme.textSecondary
                font.pixelSize: 14
            }
            // Only the cards on screen are built: an artist's albums keep coming.
            WindowedGrid {
                Layout.fillWidth: true
                spacing: page.mobile ? 12 : 16
                model: artistAlbums
                delegate: AlbumCard {
                    required album
                    onClicked: page.go("/album/" + album.id)
                }
            }
        }
    }

    Component {
        id: aboutTab
        ColumnLayout {
            objectName: "artistAboutTab"
            spacing: 16
            Text {
                objectName: "artistAboutText"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: ArtistRules.aboutText(page.artist)
                color: AppTheme.onSurface
                font.pixelSize: 16
                lineHeight: 1.3
            }
            ArtistSectionTitle { text: "About " + page.artist.name }
            CatalogCard {
                objectName: "AboutSection"
                Layout.fillWidth: true
                Text {
                    textFormat: Text.PlainText
                    visible: page.artist.bio !== ""
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: page.artist.bio
                    color: AppTheme.textSecondary
                    font.pixelSize: 14
                }
                Repeater {
                    model: ArtistRules.aboutRows(page.artist)
                    delegate: CatalogMetaRow {
                        required property var modelData
                        Layout.fillWidth: true
                        label: modelData.label
                        value: modelData.value
                    }
                }
            }
        }
    }
}
