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
    ScrollBar.vertical: PageScrollBar {}

    // Each section shows the first six rows of its query.
    AllGenresQuery { id: genres; scope: AppScope; model.limit: 6 }
    AiArtistsAllQuery { id: artists; scope: AppScope; model.limit: 6 }
    TrendingTracksAllQuery { id: trending; scope: AppScope; model.limit: 6 }
    RecentReleasesQuery { id: releases; scope: AppScope; albums.limit: 6 }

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
                Accessible.role: Accessible.Heading
                Accessible.name: text
                text: "Browse"
                color: AppTheme.onSurface
                font.pixelSize: 32
                font.weight: Font.Bold
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: "Explore genres, featured artists, trending tracks and recent releases."
                color: AppTheme.textSecondary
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
            count: genres.hasValue ? genres.model.count : 0
            emptyText: "No genres available yet"
            errorText: "Failed to load genres"
            content: GridLayout {
                columns: page.columns
                columnSpacing: page.gap
                rowSpacing: page.gap
                Repeater {
                    model: genres.model
                    delegate: GenreTile {
                        required genre
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        onClicked: page.go("/genres/" + genre.id)
                    }
                }
            }
        }

        BrowseSection {
            Layout.fillWidth: true
            objectName: "artistsSection"
            title: "Featured artists"
            query: artists
            count: artists.hasValue ? artists.model.count : 0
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
                    model: artists.model
                    delegate: Item {
                        id: artistCell
                        required property var artist
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: artistCard.implicitHeight
                        ArtistCard {
                            id: artistCard
                            anchors.horizontalCenter: parent.horizontalCenter
                            cardWidth: Math.min(artistCell.width, 200)
                            artist: artistCell.artist
                            onClicked: page.go("/artist/" + artistCell.artist.id)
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
            count: trending.hasValue ? trending.model.count : 0
            emptyText: "No trending tracks yet"
            errorText: "Failed to load trending tracks"
            onViewAll: page.go("/trending")
            content: ListView {
                implicitHeight: page.mobile ? 276 : 292
                orientation: ListView.Horizontal
                spacing: 12
                clip: true
                model: trending.model
                delegate: TrackHorizontalCard {
                    required track
                    onClicked: page.go("/track/" + track.id)
                }
            }
        }

        BrowseSection {
            Layout.fillWidth: true
            objectName: "releasesSection"
            title: "Recently released"
            query: releases
            count: releases.hasValue ? releases.albums.count : 0
            emptyText: "No recent albums yet"
            errorText: "Failed to load releases"
            onViewAll: page.go("/releases")
            content: GridLayout {
                columns: page.columns
                columnSpacing: page.gap
                rowSpacing: page.gap
                Repeater {
                    model: releases.albums
                    delegate: BrowseAlbumReleaseCard {
                        required release
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        onClicked: page.go("/album/" + release.album.id)
                    }
                }
            }
        }
    }
}
