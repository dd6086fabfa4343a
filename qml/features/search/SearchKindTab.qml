import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// One kind of result, all of them (up to 25), or its empty text.
Flickable {
    id: tab

    // "songs", "artists", "albums", "bands" or "playlists".
    property string kind
    property var query: null
    property string emptyText
    property bool mobile: false

    contentWidth: width
    contentHeight: builder.implicitHeight + 2 * (mobile ? 16 : 24)
    clip: true
    boundsBehavior: Flickable.DragOverBounds
    ScrollBar.vertical: PageScrollBar {}

    AsyncValueBuilder {
        id: builder
        x: tab.mobile ? 16 : 24
        y: tab.mobile ? 16 : 24
        width: tab.width - 2 * x
        query: tab.query
        content: Component {
            Item {
                property var value
                readonly property var results: tab.query ? tab.query.results : null
                readonly property int resultCount: results ? results.count : 0
                implicitHeight: resultCount === 0 ? empty.implicitHeight
                              : tab.kind === "songs" ? songs.implicitHeight
                              : tab.kind === "artists" ? artistGrid.implicitHeight
                                                       : cards.implicitHeight

                SearchEmptyResults {
                    id: empty
                    width: parent.width
                    visible: parent.resultCount === 0
                    text: tab.emptyText
                }
                // Only the rows on screen are built: the tab beside the shown one is built too.
                WindowedList {
                    id: songs
                    width: parent.width
                    flickable: tab
                    spacing: 12
                    visible: tab.kind === "songs"
                    Accessible.role: Accessible.List
                    Accessible.name: "Songs"
                    ArrowNavigation.enabled: true
                    model: tab.kind === "songs" ? songs.parent.results : null
                    delegate: TrackListTile {
                        required track
                        width: ListView.view.width
                        onClicked: AppScope.router.go("/track/" + track.id)
                    }
                }
                SearchArtistGrid {
                    id: artistGrid
                    width: parent.width
                    visible: tab.kind === "artists"
                    mobile: tab.mobile
                    artists: tab.kind === "artists" ? parent.results : null
                    onArtistClicked: (id) => AppScope.router.go("/artist/" + id)
                }
                SearchCardFlow {
                    id: cards
                    width: parent.width
                    visible: tab.kind !== "songs" && tab.kind !== "artists"
                    kind: tab.kind
                    mobile: tab.mobile
                    items: visible ? parent.results : null
                }
            }
        }
    }
}
