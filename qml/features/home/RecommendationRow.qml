import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A numbered recommendation: number, cover (or the title's first letter), title, artist and
// the length as total minutes and seconds.
ItemDelegate {
    id: row
    objectName: "RecommendationRow"

    // Tab reaches it; its name says what it opens.
    focusPolicy: Qt.TabFocus
    // A list item for screen readers by its type; none of the style's own drawing.
    background: null
    contentItem: null
    Accessible.name: row.track ? AccessibleText.track(row.track, false) : ""

    property int number: 1
    property var track

    implicitHeight: 58

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: row.hovered ? Qt.rgba(1, 1, 1, 0.05) : "transparent"
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 8
        spacing: 12

        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
            Layout.preferredWidth: 18
            text: row.number
            color: AppTheme.textSecondary
            font.pixelSize: 14
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            Layout.preferredWidth: 42
            Layout.preferredHeight: 42
            radius: 8
            color: Qt.rgba(0x8B / 255, 0x5C / 255, 0xF6 / 255, 0.35)
            Text {
                textFormat: Text.PlainText
                Accessible.ignored: true
                anchors.centerIn: parent
                visible: !cover.loaded
                text: CatalogFormat.initial(row.track ? row.track.title : "")
                color: "white"
                font.pixelSize: 16
                font.weight: Font.Bold
            }
            CoverImage {
                id: cover
                anchors.fill: parent
                radius: 8
                surfaceColor: "#161616"
                source: row.track ? CatalogFormat.imageVariant(row.track.imageUrl, "sm") : ""
                visible: loaded
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                textFormat: Text.PlainText
                Accessible.ignored: true
                Layout.fillWidth: true
                text: row.track ? row.track.title : ""
                color: AppTheme.onSurface
                font.pixelSize: 14
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                Accessible.ignored: true
                Layout.fillWidth: true
                text: row.track && row.track.artist ? row.track.artist.name : "Unknown Artist"
                color: AppTheme.textSecondary
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }
        Text {
            textFormat: Text.PlainText
            Accessible.ignored: true
            text: DurationFormat.clock((row.track ? row.track.duration : 0) * 1000)
            color: AppTheme.textSecondary
            font.pixelSize: 12
        }
    }
}
