import QtQuick
import QtQuick.Layouts
import Orvane

// A numbered recommendation: number, cover (or the title's first letter), title, artist and
// the length as total minutes and seconds.
Item {
    id: row

    property int number: 1
    property var track

    signal clicked()

    implicitHeight: 58

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: mouse.containsMouse ? Qt.rgba(1, 1, 1, 0.05) : "transparent"
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 8
        spacing: 12

        Text {
            textFormat: Text.PlainText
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
                Layout.fillWidth: true
                text: row.track ? row.track.title : ""
                color: AppTheme.onSurface
                font.pixelSize: 14
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: row.track && row.track.artist ? row.track.artist.name : "Unknown Artist"
                color: AppTheme.textSecondary
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }
        Text {
            textFormat: Text.PlainText
            text: DurationFormat.clock((row.track ? row.track.duration : 0) * 1000)
            color: AppTheme.textSecondary
            font.pixelSize: 12
        }
    }
}
