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
    readonly property var topTracks: detail.topTracks.slice(0, GenreRules.sectionLimit("tracks", mobile))
    readonly property var artists: detail.artists.slice(0, GenreRules.sectionLimit("artists", mobile))
    readonly property var albums: detail.albums.slice(0, GenreRules.sectionLimit("albums", mobile))
    readonly property var bands: detail.bands.slice(0, GenreRules.sectionLimit("bands", mobile))

    function go(path) { AppScope.router.go(path) }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: view.expandedHeight + body.implicitHeight + 2 * view.pad
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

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
                font.family: AppTheme.fontFamily
                font.pixelSize: 15
            }

            GenreSection {
                objectName: "topTracksSection"
                title: "Top tracks"
                shown: view.topTracks.length > 0
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Repeater {
                        model: view.topTracks
                        delegate: TrackListTile {
                            required property var modelData
                            Layout.fillWidth: true
                            track: modelData
                            onClicked: view.go("/track/" + modelData.id)
                        }
                    }
                }
            }

            GenreSection {
                id: artistSection
                objectName: "artistsSection"
                title: "Artists"
                shown: view.artists.length > 0
                readonly property int perLine: GenreRules.artistsPerLine(width, view.mobile)
                readonly property real cardWidth: GenreRules.cardWidth(width, perLine, view.gap)
                Flow {
                    Layout.fillWidth: true
                    spacing: view.gap
                    Repeater {
                        model: view.artists
                        delegate: ArtistCard {
                            required property var modelData
                            artist: modelData
                            cardWidth: artistSection.cardWidth
                            onClicked: view.go("/artist/" + modelData.id)
                        }
                    }
                }
            }

            GenreSection {
                objectName: "albumsSection"
                title: "Albums"
                shown: view.albums.length > 0
                Flow {
                    Layout.fillWidth: true
                    spacing: view.gap
                    Repeater {
                        model: view.albums
                        delegate: AlbumCard {
                            required property var modelData
                            album: modelData
                            onClicked: view.go("/album/" + modelData.id)
                        }
                    }
                }
            }

            GenreSection {
                objectName: "bandsSection"
                title: "Bands"
                shown: view.bands.length > 0
                Flow {
                    Layout.fillWidth: true
                    spacing: view.gap
                    Repeater {
                        model: view.bands
                        delegate: BandCard {
                            required property var modelData
                            band: modelData
                            onClicked: view.go("/band/" + modelData.id)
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
