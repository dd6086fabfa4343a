import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The genre page's content: the banner collapses to a pinned 56-high bar while the body
// scrolls under it.
Item {
    id: view

    property var detail
    property bool mobile: false

    readonly property int expandedHeight: mobile ? 220 : 260
    readonly property int pad: mobile ? 16 : 24
    readonly property int gap: mobile ? 12 : 16

    function go(path) { AppScope.router.go(path) }

    TrackListModel {
        id: topTracks
        source: view.detail.topTracks
        limit: GenreRules.sectionLimit("tracks", view.mobile)
    }
    ArtistListModel {
        id: artists
        source: view.detail.artists
        limit: GenreRules.sectionLimit("artists", view.mobile)
    }
    AlbumListModel {
        id: albums
        source: view.detail.albums
        limit: GenreRules.sectionLimit("albums", view.mobile)
    }
    BandListModel {
        id: bands
        source: view.detail.bands
        limit: GenreRules.sectionLimit("bands", view.mobile)
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: view.expandedHeight + body.implicitHeight + 2 * view.pad
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: body
            x: view.pad
            y: view.expandedHeight + view.pad
            width: flick.width - 2 * view.pad
            spacing: 28

            Text {
                objectName: "genreEmptyText"
                textFormat: Text.PlainText
                visible: GenreRules.isEmpty(view.detail)
                Layout.fillWidth: true
                Layout.topMargin: 24
                horizontalAlignment: Text.AlignHCenter
                text: "This genre doesn't have any content yet."
                color: AppTheme.textSecondary
                font.pixelSize: 15
            }

            GenreSection {
                objectName: "topTracksSection"
                title: "Top tracks"
                shown: topTracks.count > 0
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Accessible.role: Accessible.List
                    Accessible.name: "Top tracks"
                    ArrowNavigation.enabled: true
                    Repeater {
                        model: topTracks
                        delegate: TrackListTile {
                            required track
                            Layout.fillWidth: true
                            onClicked: view.go("/track/" + track.id)
                        }
                    }
                }
            }

            GenreSection {
                id: artistSection
                objectName: "artistsSection"
                title: "Artists"
                shown: artists.count > 0
                readonly property int perLine: GenreRules.artistsPerLine(width, view.mobile)
                readonly property real cardWidth: GenreRules.cardWidth(width, perLine, view.gap)
                Flow {
                    Layout.fillWidth: true
                    spacing: view.gap
                    Repeater {
                        model: artists
                        delegate: ArtistCard {
                            required artist
                            cardWidth: artistSection.cardWidth
                            onClicked: view.go("/artist/" + artist.id)
                        }
                    }
                }
            }

            GenreSection {
                objectName: "albumsSection"
                title: "Albums"
                shown: albums.count > 0
                Flow {
                    Layout.fillWidth: true
                    spacing: view.gap
                    Repeater {
                        model: albums
                        delegate: AlbumCard {
                            required album
                            onClicked: view.go("/album/" + album.id)
                        }
                    }
                }
            }

            GenreSection {
                objectName: "bandsSection"
                title: "Bands"
                shown: bands.count > 0
                Flow {
                    Layout.fillWidth: true
                    spacing: view.gap
                    Repeater {
                        model: bands
                        delegate: BandCard {
                            required band
                            onClicked: view.go("/band/" + band.id)
                        }
                    }
                }
            }
        }
    }

    GenreHeader {
        width: parent.width
        height: Math.max(56, view.expandedHeight - Math.max(0, flick.contentY))
        detail: view.detail
        mobile: view.mobile
    }
}
