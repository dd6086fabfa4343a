import QtQuick
import QtQuick.Layouts
import Orvane

// An announced track: clock icon, washed-out cover (or the title's first letter), title, the
// release date as read and the length. Not tappable.
Rectangle {
    id: row
    objectName: "ArtistUpcomingRow"

    property var track

    implicitHeight: 60
    radius: 10
    color: Qt.rgba(1, 1, 1, 0.03)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 16
        spacing: 14

        WidgetIcon {
            name: "page_schedule"
            size: 20
            color: "#FBBF24"
        }
        Item {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Rectangle {
                anchors.fill: parent
                radius: 6
                color: Qt.rgba(1, 1, 1, 0.1)
                visible: cover.status !== Image.Ready
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: CatalogFormat.initial(row.track.title)
                    color: AppTheme.textSecondary
                    font.pixelSize: 16
                    font.weight: Font.Bold
                }
            }
            Image {
                id: cover
                anchors.fill: parent
                source: row.track.imageUrl
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                visible: status === Image.Ready
                opacity: 0.55
            }
            Rectangle {
                // Washes the cover out: the announcement is not playable yet.
                anchors.fill: parent
                visible: cover.visible
                radius: 6
                color: "#777777"
                opacity: 0.45
            }
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: row.track.title
            elide: Text.ElideRight
            color: AppTheme.onSurface
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
        Text {
            textFormat: Text.PlainText
            text: ArtistRules.upcomingDate(row.track.releaseDate)
            color: AppTheme.textSecondary
            font.pixelSize: 13
        }
        Text {
            textFormat: Text.PlainText
            text: PageFormat.minutesSeconds(row.track.duration)
            color: AppTheme.textSecondary
            font.pixelSize: 13
        }
    }
}
