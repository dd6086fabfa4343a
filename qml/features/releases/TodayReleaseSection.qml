import QtQuick
import QtQuick.Layouts
import Orvane

// "Out today": the tracks whose release day is today, highlighted.
ColumnLayout {
    id: section
    objectName: "TodayReleaseSection"

    // A track list model.
    property var tracks: null

    spacing: 6

    Text {
        textFormat: Text.PlainText
        text: "Out today"
        color: AppTheme.onSurface
        font.pixelSize: 22
        font.weight: Font.Bold
    }
    Text {
        textFormat: Text.PlainText
        Layout.bottomMargin: 8
        text: "Fresh drops are live now."
        color: AppTheme.textSecondary
        font.pixelSize: 14
    }
    ReleaseStrip {
        Layout.fillWidth: true
        Layout.preferredHeight: 232 + 8
        topMargin: 4
        leftMargin: 4
        rightMargin: 4
        model: section.tracks
        delegate: ReleaseTrackCard {
            required track
            highlighted: true
        }
    }
}
