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

    AiArtistsQuery { id: artists }
    GenresQuery { id: genres }
    MadeForYouQuery { id: madeForYou }
    ContinueListeningQuery { id: continueListening }

    HomeHeroCarousel {
        Layout.fillWidth: true
        visible: sections.tracks.length > 0 && sections.active
        tracks: HomeRules.take(sections.tracks, 5)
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
            model: HomeRules.take(sections.tracks, 6)
            delegate: TrendingTrackCard {
                required property var modelData
                track: modelData
                onClicked: sections.navigate("/track/" + modelData.id)
            }
        }
        HomeEmptyPlaceholder {
            Layout.fillWidth: true
            visible: sections.tracks.length === 0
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
                    readonly property var solo: HomeRules.soloArtists(artists.artists, 8)
                    implicitHeight: solo.length > 0 ? grid.implicitHeight : empty.implicitHeight
                    CardGrid {
                        id: grid
                        width: parent.width
                        visible: parent.solo.length > 0
                        columns: sections.mobile ? 4 : 8
                        model: parent.solo
                        delegate: ArtistCircleCard {
                            required property var modelData
                            artist: modelData
                            onClicked: sections.navigate("/artist/" + modelData.id)
                        }
                    }
                    HomeEmptyPlaceholder {
                        id: empty
                        width: parent.width
                        visible: parent.solo.length === 0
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
                        readonly property var rows: HomeRules.take(madeForYou.tracks, 5)
                        spacing: 4
                        Repeater {
                            model: parent.rows
                            RecommendationRow {
                                required property var modelData
                                required property int index
                                width: parent.width
                                number: index + 1
                                track: modelData
                                onClicked: sections.navigate("/track/" + modelData.id)
                            }
                        }
                        HomeEmptyPlaceholder {
                            width: parent.width
                            visible: parent.rows.length === 0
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

            AsyncValueBuilder {
                Layout.fillWidth: true
                query: continueListening
                error: Component { HomeEmptyPlaceholder { text: "Failed to load recent plays" } }
                content: Component {
                    Item {
                        property var value
                        readonly property var items: continueListening.tracks
                        implicitHeight: items.length > 0 ? grid.implicitHeight
                                                         : empty.implicitHeight
                        CardGrid {
                            id: grid
                            width: parent.width
                            visible: parent.items.length > 0
                            columns: 2
                            spacing: 12
                            model: parent.items
                            delegate: ContinueCard {
                                required property var modelData
                                track: modelData
                                onClicked: sections.navigate("/track/" + modelData.id)
                            }
                        }
                        HomeEmptyPlaceholder {
                            id: empty
                            width: parent.width
                            visible: parent.items.length === 0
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
                    readonly property var tiles: HomeRules.take(genres.genres, 8)
                    implicitHeight: tiles.length > 0 ? grid.implicitHeight : empty.implicitHeight
                    CardGrid {
                        id: grid
                        width: parent.width
                        visible: parent.tiles.length > 0
                        columns: sections.mobile ? 2 : 4
                        model: parent.tiles
                        delegate: GenreTile {
                            required property var modelData
                            genre: modelData
                            onClicked: sections.navigate("/genres/" + modelData.id)
                        }
                    }
                    HomeEmptyPlaceholder {
                        id: empty
                        width: parent.width
                        visible: parent.tiles.length === 0
                        text: "No genres available yet"
                    }
                }
            }
        }
    }
}
