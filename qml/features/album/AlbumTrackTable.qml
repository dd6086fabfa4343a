import QtQuick
import QtQuick.Layouts
import Orvane

// The album's tracks: a header row and one row per track in album order, or the empty state.
// Only the rows on screen have delegates.
ColumnLayout {
    id: table
    objectName: "AlbumTrackTable"

    property var tracks: []

    spacing: 2
    Accessible.role: Accessible.List
    Accessible.name: "Tracks"
    ArrowNavigation.enabled: true

    // Rows that follow a reload of the album one by one.
    TrackListModel { id: rows; source: table.tracks }

    ColumnLayout {
        objectName: "AlbumEmptyState"
        visible: rows.count === 0
        Layout.fillWidth: true
        Layout.topMargin: 24
        Layout.bottomMargin: 24
        spacing: 10
        WidgetIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "genre_music_off"
            size: 40
            color: AppTheme.textSecondary
        }
        Text {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: "No tracks available yet"
            color: AppTheme.textSecondary
            font.pixelSize: 14
        }
    }

    RowLayout {
        visible: rows.count > 0
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.bottomMargin: 6
        spacing: 14
        AlbumHeaderCell { Layout.preferredWidth: 26; text: "#"; horizontalAlignment: Text.AlignRight }
        AlbumHeaderCell { Layout.fillWidth: true; text: "Title" }
        AlbumHeaderCell { Layout.preferredWidth: 52; text: "Time"; horizontalAlignment: Text.AlignRight }
        Item { Layout.preferredWidth: 40 }
    }
    Rectangle {
        visible: rows.count > 0
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Qt.rgba(1, 1, 1, 0.08)
    }

    // Only the rows on screen are built: an album may hold many tracks.
    WindowedList {
        Layout.fillWidth: true
        spacing: table.spacing
        model: rows
        delegate: AlbumTrackRow {
            required track
            required property int index
            width: ListView.view.width
            position: index
            onPlay: {
                if (current)
                    AppScope.playerController.togglePlayPause()
                else
                    TrackActions.playList(AppScope.playerController, rows.records(), index)
            }
        }
    }
}
