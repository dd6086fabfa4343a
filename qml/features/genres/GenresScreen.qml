import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// "Browse": a hero banner and four short sections (genres, featured artists, trending tracks,
// recent albums), each leading to its full list.
Flickable {
    id: page
    objectName: "GenresScreen"

    readonly property bool mobile: Responsive.isMobile(Window.width)
    readonly property int sidePad: mobile ? 16 : 24
    readonly property int columns: mobile ? 2 : 3
    readonly property int gap: mobile ? 12 : 16

    function go(path) { AppScope.router.go(path) }

    contentWidth: width
    contentHeight: column.implicitHeight + (mobile ? 16 + 24 : 20 + 32)
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}

    AllGenresQuery { id: genres }
    AiArtistsAllQuery { id: artists }
    TrendingTracksAllQuery { id: trending }
    RecentReleasesQuery { id: releases }

    ColumnLayout {
        id: column
        x: page.sidePad
        y: page.mobile ? 16 : 20
        width: page.width - 2 * page.sidePad
        spacing: 28

        ColumnLayout {
            spacing: 6
            Text {
                textFormat: Text.PlainText
                text: "Browse"
                color: AppTheme.onSurface
                font.family: AppTheme.fontFamily
                font.pixelSize: 32
                font.weight: Font.Bold
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: "Explore genres, featured artists, trending tracks and recent releases."
                color: AppTheme.textSecondary
                font.family: AppTheme.fontFamily
                font.pixelSize: 15
            }
        }

        BrowseHero {
            Layout.fillWidth: true
            Layout.preferredHeight: page.mobile ? 260 : 300
            onPlayTrending: page.go("/trending")
            onFeaturedArtists: page.go("/artists")
        }

        BrowseSection {
            Layout.fillWidth: true
            objectName: "genresSection"
            title: "Browse by genre"
            query: genres
            count: genres.hasValue ? genres.genres.length : 0
            emptyText: "No genres available yet"
            errorText: "Failed to load genres"
            content: GridLayout {
                columns: page.columns
                columnSpacing: page.gap
                rowSpacing: page.gap
                Repeater {
                    model: genres.genres.slice(0, 6)
                    delegate: GenreTile {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        genre: modelData
                        onClicked: page.go("/genres/" + modelData.id)
                    }
                }
            }
        }

        BrowseSection {
            Layout.fillWidth: true
            objectName: "artistsSection"
            title: "Featured artists"
            query: artists
            count: artists.hasValue ? artists.artists.length : 0
            emptyText: "No artists yet"
            errorText: "Failed to load artists"
            onViewAll: page.go("/artists")
            content: GridLayout {
                id: artistGrid
                columns: page.columns
                columnSpacing: page.gap
                rowSpacing: page.gap
                readonly property real cell: (width - (columns - 1) * columnSpacing) / columns
                Repeater {
                    model: artists.artists.slice(0, 6)
                    delegate: Item {
                        id: artistCell
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: artistCard.implicitHeight
                        ArtistCard {
                            id: artistCard
                            anchors.horizontalCenter: parent.horizontalCenter
                            cardWidth: Math.min(artistCell.width, 200)
                            artist: artistCell.modelData
                            onClicked: page.go("/artist/" + artistCell.modelData.id)
                        }
                    }
                }
            }
        }

        BrowseSection {
            Layout.fillWidth: true
            objectName: "trendingSection"
            title: "Trending now"
            query: trending
            count: trending.hasValue ? trending.tracks.length : 0
            emptyText: "No trending tracks yet"
            errorText: "Failed to load trending tracks"
            onViewAll: page.go("/trending")
            content: ListView {
                implicitHeight: page.mobile ? 276 : 292
                orientation: ListView.Horizontal
                spacing: 12
                clip: true
                model: trending.tracks.slice(0, 6)
                delegate: TrackHorizontalCard {
                    required property var modelData
                    track: modelData
                    onClicked: page.go("/track/" + modelData.id)
                }
            }
        }

        BrowseSection {
            Layout.fillWidth: true
            objectName: "releasesSection"
            title: "Recently released"
            query: releases
            count: releases.hasValue ? releases.feed.albums.length : 0
            emptyText: "No recent albums yet"
            errorText: "Failed to load releases"
            onViewAll: page.go("/releases")
            content: GridLayout {
                columns: page.columns
                columnSpacing: page.gap
                rowSpacing: page.gap
                Repeater {
                    model: releases.feed.albums.slice(0, 6)
                    delegate: BrowseAlbumReleaseCard {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        release: modelData
                        onClicked: page.go("/album/" + modelData.album.id)
                    }
                }
            }
        }
    }
}
