import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models
import Orvane

// Search as you type: the field applies its text 350 ms after the last key; "All" and one tab
// per kind show what the repository matched.
Item {
    id: page
    objectName: "SearchScreen"

    property string initialTab: ""

    readonly property bool mobile: Responsive.isMobile(Window.width)
    readonly property bool idle: SearchState.idle
    readonly property string applied: SearchState.appliedQuery
    readonly property int tabIndex: tabs.currentIndex
    readonly property var tabLabels: ["All", "Songs", "Artists", "Albums", "Bands", "Playlists"]
    readonly property alias field: searchField
    readonly property alias debouncer: debounce

    // The result queries live while a tab that shows them is on screen (All or their own).
    readonly property var tracksQuery: tracksInst.object
    readonly property var artistsQuery: artistsInst.object
    readonly property var albumsQuery: albumsInst.object
    readonly property var bandsQuery: bandsInst.object
    readonly property var playlistsQuery: playlistsInst.object

    function watched(tab) { return !idle && (tabIndex === 0 || tabIndex === tab) }

    function showFailure() {
        if (tabIndex !== 0)
            return
        for (const q of [tracksQuery, artistsQuery, albumsQuery, bandsQuery, playlistsQuery]) {
            if (q && q.hasError && !q.loading) {
                // After the current frame, like any notice raised while building.
                Qt.callLater(() => {
                    snack.hide()
                    snack.show("Search error: " + (q.error !== "" ? q.error : "Unknown"))
                })
                return
            }
        }
    }

    SearchDebouncer {
        id: debounce
        state: SearchState
    }

    Instantiator {
        id: tracksInst
        active: page.watched(1)
        // The "All" tab shows the first rows of each kind through `top`.
        delegate: SearchTracksQuery {
            scope: AppScope
            top.limit: 5
            query: page.applied
            onChanged: page.showFailure()
        }
    }
    Instantiator {
        id: artistsInst
        active: page.watched(2)
        delegate: SearchArtistsQuery {
            scope: AppScope
            top.limit: SearchRules.sectionLimit(page.mobile)
            query: page.applied
            onChanged: page.showFailure()
        }
    }
    Instantiator {
        id: albumsInst
        active: page.watched(3)
        delegate: SearchAlbumsQuery {
            scope: AppScope
            top.limit: SearchRules.sectionLimit(page.mobile)
            query: page.applied
            onChanged: page.showFailure()
        }
    }
    Instantiator {
        id: bandsInst
        active: page.watched(4)
        delegate: SearchBandsQuery {
            scope: AppScope
            top.limit: SearchRules.sectionLimit(page.mobile)
            query: page.applied
            onChanged: page.showFailure()
        }
    }
    Instantiator {
        id: playlistsInst
        active: page.watched(5)
        delegate: SearchPlaylistsQuery {
            scope: AppScope
            top.limit: SearchRules.sectionLimit(page.mobile)
            query: page.applied
            onChanged: page.showFailure()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Title bar with the field.
        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: page.mobile ? 16 : 24
            Layout.rightMargin: page.mobile ? 16 : 24
            Layout.topMargin: 12
            Layout.preferredHeight: 48
            radius: 24
            color: Qt.rgba(1, 1, 1, 0.06)
            border.width: 1
            border.color: searchField.activeFocus ? Qt.rgba(0x1D / 255, 0xB9 / 255, 0x54 / 255, 0.7)
                                                  : Qt.rgba(1, 1, 1, 0.10)

            TextField {
                id: searchField
                objectName: "searchField"
                anchors.left: parent.left
                anchors.right: endButton.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 12
                placeholderText: "Search for songs, artists, albums..."
                placeholderTextColor: AppTheme.textSecondary
                color: AppTheme.onSurface
                font.pixelSize: 15
                background: null
                Accessible.name: "Search"
                Accessible.description: placeholderText
                text: SearchState.appliedQuery
                onTextEdited: debounce.textEdited(text)
                Component.onCompleted: forceActiveFocus()
            }
            ToolButton {
                id: endButton
                objectName: page.applied !== "" ? "clearButton" : "searchIcon"
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.TabFocus
                enabled: page.applied !== ""
                display: AbstractButton.IconOnly
                Accessible.name: page.applied !== "" ? "Clear search" : "Search"
                icon.source: "qrc:/qt/qml/Orvane/assets/icons/"
                             + (page.applied !== "" ? "widget_close" : "widget_search") + ".svg"
                icon.color: AppTheme.textSecondary
                icon.width: 20
                icon.height: 20
                background: Rectangle {
                    implicitWidth: 36
                    implicitHeight: 36
                    radius: 18
                    color: endButton.hovered && endButton.enabled ? Qt.rgba(1, 1, 1, 0.08)
                                                                  : "transparent"
                }
                onClicked: {
                    debounce.clear()
                    searchField.clear()
                }
            }
        }

        TabBar {
            id: tabs
            objectName: "searchTabs"
            Layout.fillWidth: true
            Layout.leftMargin: page.mobile ? 8 : 16
            Layout.topMargin: 8
            currentIndex: SearchRules.initialTabIndex(page.initialTab)
            // Left and Right move between the tabs.
            ArrowNavigation.enabled: true
            Accessible.name: "Result kinds"
            background: Rectangle {
                color: "transparent"
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: AppTheme.divider
                }
            }

            Repeater {
                model: page.tabLabels
                UnderlinedTabButton {
                    required property string modelData
                    text: modelData
                    width: implicitWidth
                    leftPadding: 16
                    rightPadding: 16
                    pixelSize: 14
                }
            }
        }

        SwipeView {
            id: views
            objectName: "searchViews"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // The pages' own controls take the keyboard, not the pager (a swipe view asks for Tab
            // itself).
            activeFocusOnTab: false
            currentIndex: tabs.currentIndex
            onCurrentIndexChanged: tabs.currentIndex = currentIndex

            Loader {
                active: SwipeView.isCurrentItem || SwipeView.isNextItem || SwipeView.isPreviousItem
                // The tabs beside the shown one are built but out of the keyboard's way.
                enabled: SwipeView.isCurrentItem
                sourceComponent: page.idle ? idleView : allView
                Component {
                    id: allView
                    SearchAllTab {
                        mobile: page.mobile
                        tracks: page.tracksQuery
                        artists: page.artistsQuery
                        albums: page.albumsQuery
                        bands: page.bandsQuery
                        playlists: page.playlistsQuery
                    }
                }
            }
            Repeater {
                model: [
                    { kind: "songs", empty: "No songs match your search" },
                    { kind: "artists", empty: "No artists found" },
                    { kind: "albums", empty: "No albums found" },
                    { kind: "bands", empty: "No bands found" },
                    { kind: "playlists", empty: "No playlists found" }
                ]
                Loader {
                    id: kindLoader
                    required property var modelData
                    required property int index
                    active: SwipeView.isCurrentItem || SwipeView.isNextItem
                            || SwipeView.isPreviousItem
                    enabled: SwipeView.isCurrentItem
                    sourceComponent: page.idle ? idleView : kindView
                    Component {
                        id: kindView
                        SearchKindTab {
                            mobile: page.mobile
                            kind: kindLoader.modelData.kind
                            emptyText: kindLoader.modelData.empty
                            query: [page.tracksQuery, page.artistsQuery, page.albumsQuery,
                                    page.bandsQuery, page.playlistsQuery][kindLoader.index]
                        }
                    }
                }
            }
        }
    }

    Component {
        id: idleView
        SearchIdleState {}
    }

    SessionSnackBar {
        id: snack
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: implicitWidth
        z: 10
    }
}
