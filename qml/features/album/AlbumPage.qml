import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The album page's scrolling column: hero, tabs row, then the track section beside the
// sidebar (below it on a mobile-sized window).
Flickable {
    id: page

    property var album

    readonly property bool mobile: Responsive.isMobile(Window.width)
    readonly property int pad: mobile ? 16 : 24

    contentWidth: width
    contentHeight: column.implicitHeight + 2 * pad
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: PageScrollBar {}

    // Saves the whole album: the picker adds the first track, the rest follow here.
    function saveToPlaylist() {
        if (album.tracks.length === 0)
            return
        if (!picker)
            picker = pickerComponent.createObject(page)
        picker.trackId = album.tracks[0].id
        picker.open()
    }

    // The picker is made on first use only.
    property var picker: null
    Component {
        id: pickerComponent
        PlaylistPickerModal {
            onAdded: playlistId => saver.addRemaining(playlistId, page.album.tracks)
        }
    }

    AlbumPlaylistSaver {
        id: saver
        scope: AppScope
        onFinished: count => notice.show(AlbumRules.savedMessage(count))
    }

    ColumnLayout {
        id: column
        x: page.pad
        y: page.pad
        width: page.width - 2 * page.pad
        spacing: 20

        AlbumHero {
            Layout.fillWidth: true
            Layout.preferredHeight: page.mobile ? 320 : 380
            album: page.album
            mobile: page.mobile
            onSave: page.saveToPlaylist()
        }

        CatalogTabsRow {
            objectName: "AlbumTabsRow"
            names: ["Overview", "Tracks", "Credits"]
            current: "Overview"
            interactive: false
        }

        GridLayout {
            Layout.fillWidth: true
            columns: page.mobile ? 1 : 2
            columnSpacing: 24
            rowSpacing: 24

            CatalogCard {
                objectName: "albumTrackSection"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                AlbumTrackTable {
                    Layout.fillWidth: true
                    tracks: page.album.tracks
                }
            }
            AlbumSidebar {
                Layout.preferredWidth: page.mobile ? -1 : 320
                Layout.fillWidth: page.mobile
                Layout.alignment: Qt.AlignTop
                album: page.album
            }
        }
    }

    CatalogNotice {
        id: notice
        parent: page
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
    }
}
