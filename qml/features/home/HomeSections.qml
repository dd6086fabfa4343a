import QtQuick
import QtQuick.Layouts
import Orvane

// Everything of the home page below the top bar once the trending tracks are in.
ColumnLayout {
    id: sections

    property var tracks: []
    property bool mobile: false
    property bool active: true

    signal navigate(string path)

    readonly property int gap: mobile ? 24 : 36

    spacing: gap

    AiArtistsQuery { id: artists; scope: AppScope }
    GenresQuery { id: genres; scope: AppScope; model.limit: 8 }
    MadeForYouQuery { id: madeForYou; scope: AppScope; model.limit: 5 }
    ContinueListeningQuery { id: continueListening; scope: AppScope }

    // The trending list as rows: a reload that changes one track changes one card.
    TrackListModel { id: heroTracks; source: sections.tracks; limit: 5 }
    TrackListModel { id: trendingTracks; source: sections.tracks; limit: 6 }

    HomeHeroCarousel {
        Layout.fillWidth: true
        visible: heroTracks.count > 0 && sections.active
        tracks: heroTracks
        mobile: sections.mobile
    }

    // Trending now.
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 14

        HomeSectionHeader {
            Layout.fillWidth: true
            title: "Trending now"
            mobile: sections.mobile
            onViewAll: sections.navigate("/trending")
        }
        CardGrid {
            objectName: "trendingGrid"
            Layout.fillWidth: true
            columns: sections.mobile ? 2 : 6
            model: trendingTracks
            delegate: TrendingTrackCard {
                required track
                onClicked: sections.navigate("/track/" + track.id)
            }
        }
        HomeEmptyPlaceholder {
            Layout.fillWidth: true
            visible: trendingTracks.count === 0
            text: "No trending tracks yet"
        }
    }

    // AI artists.
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 14

        HomeSectionHeader {
            Layout.fillWidth: true
            title: "AI Artists"
            mobile: sections.mobile
            onViewAll: sections.navigate("/artists")
        }
        AsyncValueBuilder {
            Layout.fillWidth: true
            query: artists
            error: Component { HomeEmptyPlaceholder { text: "Failed to load artists" } }
            content: Component {
                Item {
                    property var value
                    readonly property int soloCount: artists.solo.count
                    implicitHeight: soloCount > 0 ? grid.implicitHeight : empty.implicitHeight
                    CardGrid {
                        id: grid
                        width: parent.width
                        visible: parent.soloCount > 0
                        columns: sections.mobile ? 4 : 8
                        model: artists.solo
                        delegate: ArtistCircleCard {
                            required artist
                            onClicked: sections.navigate("/artist/" + artist.id)
                        }
                    }
                    HomeEmptyPlaceholder {
                        id: empty
                        width: parent.width
                        visible: parent.soloCount === 0
                        text: "No artists yet"
                    }
                }
            }
        }
    }

    // Made for you and Continue listening.
    GridLayout {
        Layout.fillWidth: true
        columns: sections.mobile ? 1 : 2
        columnSpacing: 20
        rowSpacing: 20

        HomePanel {
            objectName: "madeForYouPanel"
            Layout.fillWidth: true
            Layout.preferredWidth: 6
            Layout.alignment: Qt.AlignTop
            title: "Made for you"
            mobile: sections.mobile
            onViewAll: sections.navigate("/recent")

            AsyncValueBuilder {
                Layout.fillWidth: true
                query: madeForYou
                error: Component { HomeEmptyPlaceholder { text: "Failed to load recommendations" } }
                content: Component {
                    Column {
                        property var value
                        spacing: 4
                        Accessible.role: Accessible.List
                        Accessible.name: "Made for you"
                        ArrowNavigation.enabled: true
                        Repeater {
                            model: madeForYou.model
                            RecommendationRow {
                                required track
                                required property int index
                                width: parent.width
                                number: index + 1
                                onClicked: sections.navigate("/track/" + track.id)
                            }
                        }
                        HomeEmptyPlaceholder {
                            width: parent.width
                            visible: madeForYou.model.count === 0
                            text: "No recommendations yet"
                        }
                    }
                }
            }
        }

        HomePanel {
            objectName: "continueListeningPanel"
            Layout.fillWidth: true
            Layout.preferredWidth: 5
            Layout.alignment: Qt.AlignTop
            title: "Continue listening"
            mobile: sections.mobile
            onViewAll: sections.navigate("/recent")

            ContinueListeningInvite {
                Layout.fillWidth: true
                visible: !AppScope.authStatus
                onSignInRequested: sections.navigate("/auth/sign-in")
            }
            AsyncValueBuilder {
                Layout.fillWidth: true
                visible: AppScope.authStatus
                query: continueListening
                error: Component { HomeEmptyPlaceholder { text: "Failed to load recent plays" } }
                content: Component {
                    Item {
                        property var value
                        readonly property int itemCount: continueListening.model.count
                        implicitHeight: itemCount > 0 ? grid.implicitHeight
                                                      : empty.implicitHeight
                        CardGrid {
                            id: grid
                            width: parent.width
                            visible: parent.itemCount > 0
                            columns: 2
                            spacing: 12
                            model: continueListening.model
                            delegate: ContinueCard {
                                required track
                                onClicked: sections.navigate("/track/" + track.id)
                            }
                        }
                        HomeEmptyPlaceholder {
                            id: empty
                            width: parent.width
                            visible: parent.itemCount === 0
                            text: "Nothing here yet"
                        }
                    }
                }
            }
        }
    }

    // Genres.
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 14

        HomeSectionHeader {
            Layout.fillWidth: true
            title: "Browse by genre"
            mobile: sections.mobile
            onViewAll: sections.navigate("/genres")
        }
        AsyncValueBuilder {
            Layout.fillWidth: true
            query: genres
            error: Component { HomeEmptyPlaceholder { text: "Failed to load genres" } }
            content: Component {
                Item {
                    property var value
                    readonly property var tiles: genres.model
                    implicitHeight: tiles.count > 0 ? grid.implicitHeight : empty.implicitHeight
                    CardGrid {
                        id: grid
                        width: parent.width
                        visible: parent.tiles.count > 0
                        columns: sections.mobile ? 2 : 4
                        model: parent.tiles
                        delegate: GenreTile {
                            required genre
                            onClicked: sections.navigate("/genres/" + genre.id)
                        }
                    }
                    HomeEmptyPlaceholder {
                        id: empty
                        width: parent.width
                        visible: parent.tiles.count === 0
                        text: "No genres available yet"
                    }
                }
            }
        }
    }
}
