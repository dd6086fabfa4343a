import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// "All": the first songs, artists, albums, bands and playlists in one scrolling list.
Flickable {
    id: tab

    property var tracks: null
    property var artists: null
    property var albums: null
    property var bands: null
    property var playlists: null
    property bool mobile: false

    readonly property var queries: [tracks, artists, albums, bands, playlists]
    readonly property bool noResults: {
        for (const q of queries) {
            if (!q || q.loading || !q.hasValue || q.hasError || q.count > 0)
                return false
        }
        return true
    }

    contentWidth: width
    contentHeight: column.implicitHeight + 2 * column.anchors.margins
    clip: true
    boundsBehavior: Flickable.DragOverBounds
    ScrollBar.vertical: PageScrollBar {}

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: tab.mobile ? 16 : 24
        spacing: 28

        SearchAllSection {
            objectName: "topSongsSection"
            Layout.fillWidth: true
            title: "Top songs"
            query: tab.tracks
            loadingHeight: 160
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 12
                Accessible.role: Accessible.List
                Accessible.name: "Top songs"
                ArrowNavigation.enabled: true
                Repeater {
                    model: tab.tracks ? tab.tracks.top : null
                    TrackListTile {
                        required track
                        Layout.fillWidth: true
                        onClicked: AppScope.router.go("/track/" + track.id)
                    }
                }
            }
        }
        SearchAllSection {
            objectName: "artistsSection"
            Layout.fillWidth: true
            title: "Artists"
            query: tab.artists
            SearchArtistGrid {
                Layout.fillWidth: true
                mobile: tab.mobile
                artists: tab.artists ? tab.artists.top : null
                onArtistClicked: (id) => AppScope.router.go("/artist/" + id)
            }
        }
        SearchAllSection {
            objectName: "albumsSection"
            Layout.fillWidth: true
            title: "Albums"
            query: tab.albums
            SearchCardFlow {
                Layout.fillWidth: true
                kind: "albums"
                mobile: tab.mobile
                items: tab.albums ? tab.albums.top : null
            }
        }
        SearchAllSection {
            objectName: "bandsSection"
            Layout.fillWidth: true
            title: "Bands"
            query: tab.bands
            SearchCardFlow {
                Layout.fillWidth: true
                kind: "bands"
                mobile: tab.mobile
                items: tab.bands ? tab.bands.top : null
            }
        }
        SearchAllSection {
            objectName: "playlistsSection"
            Layout.fillWidth: true
            title: "Playlists"
            query: tab.playlists
            SearchCardFlow {
                Layout.fillWidth: true
                kind: "playlists"
                mobile: tab.mobile
                items: tab.playlists ? tab.playlists.top : null
            }
        }
        SearchEmptyResults {
            objectName: "noResults"
            Layout.fillWidth: true
            visible: tab.noResults
            text: "No results found"
        }
    }
}
