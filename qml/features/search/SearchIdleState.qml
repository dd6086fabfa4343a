import QtQuick
import QtQuick.Layouts
import Orvane

// What a tab shows before anything is typed.
Item {
    objectName: "SearchIdleState"

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16
        WidgetIcon {
            Accessible.ignored: true
            Layout.alignment: Qt.AlignHCenter
            name: "widget_search"
            size: 72
            color: Qt.rgba(1, 1, 1, 0.25)
        }
        Text {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: "Search for songs, artists, or playlists"
            Accessible.role: Accessible.Heading
            Accessible.name: text
            color: AppTheme.textSecondary
            font.pixelSize: 16
        }
    }
}
