import QtQuick
import QtQuick.Layouts
import Orvane

// One day of the release feed (or the undated releases): the label, the day's albums and the
// day's tracks by artist.
ColumnLayout {
    id: view
    objectName: "ReleaseGroupView"

    property string label
    property var albums: []
    property int albumCount: 0
    // ReleaseArtistRow records: {key, name, imageUrl, tracks}.
    property var artistGroups: []

    spacing: 14

    AlbumReleaseListModel { id: albumRows; source: view.albums }
    ReleaseArtistListModel { id: artistRows; source: view.artistGroups }

    Text {
        objectName: "groupLabel"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: view.label
        color: AppTheme.onSurface
        font.pixelSize: 22
        font.weight: Font.Bold
    }

    RowLayout {
        Layout.fillWidth: true
        visible: view.albumCount > 0
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: "Albums"
            color: AppTheme.onSurface
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }
        Text {
            textFormat: Text.PlainText
            text: view.albumCount + " new"
            color: AppTheme.textSecondary
            font.pixelSize: 13
        }
    }
    ReleaseStrip {
        Layout.fillWidth: true
        Layout.preferredHeight: 240
        visible: view.albumCount > 0
        model: albumRows
        delegate: AlbumReleaseCard {
            required release
        }
    }

    Repeater {
        model: artistRows
        ColumnLayout {
            id: artistGroup
            required property string name
            required property string imageUrl
            required property var tracks
            required property int index
            Layout.fillWidth: true
            Layout.topMargin: index > 0 ? 6 : 0
            spacing: 10

            RowLayout {
                spacing: 10
                Rectangle {
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    radius: 16
                    color: Qt.rgba(1, 1, 1, 0.08)
                    WidgetIcon {
                        anchors.centerIn: parent
                        visible: !avatar.loaded
                        name: "widget_person"
                        size: 18
                        color: AppTheme.textSecondary
                    }
                    CoverImage {
                        id: avatar
                        anchors.fill: parent
                        radius: 16
                        source: artistGroup.imageUrl
                        visible: loaded
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    text: artistGroup.name
                    color: AppTheme.onSurface
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }
            }
            TrackListModel { id: artistTracks; source: artistGroup.tracks }
            ReleaseStrip {
                Layout.fillWidth: true
                Layout.preferredHeight: 232
                model: artistTracks
                delegate: ReleaseTrackCard {
                    required track
                }
            }
        }
    }
}
