import QtQuick
import QtQuick.Layouts
import Orvane

// The releases tab: a table of the current page with its pager, or the empty state.
// (Texts keep the dashboard's translation context, where their translations live.)
ColumnLayout {
    id: section
    required property StudioDashboard studio
    signal resubmitRequested(var track)
    signal editRequested(string entityType, string entityId, var values)

    spacing: 0
    EmptyState {
        Layout.fillWidth: true
        Layout.topMargin: 32
        Layout.bottomMargin: 32
        visible: section.studio.filteredTrackCount === 0
        iconName: "music_note"
        title: qsTranslate("AiStudioScreen", "No releases yet")
        subtitle: qsTranslate("AiStudioScreen", "Create a release using the wizard")
    }
    ColumnLayout {
        objectName: "releaseTable"
        Layout.fillWidth: true
        visible: section.studio.filteredTrackCount > 0
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 6
            spacing: 12
            Item { Layout.preferredWidth: 36 }
            Text { textFormat: Text.PlainText; Layout.fillWidth: true; Layout.preferredWidth: 3; text: "Title"; color: AppTheme.textSecondary; font.pixelSize: 12 }
            Text { textFormat: Text.PlainText; Layout.fillWidth: true; Layout.preferredWidth: 2; text: "Artist"; color: AppTheme.textSecondary; font.pixelSize: 12 }
            Text { textFormat: Text.PlainText; Layout.preferredWidth: 100; text: "Status"; color: AppTheme.textSecondary; font.pixelSize: 12 }
            Item { Layout.preferredWidth: 32 }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
        Repeater {
            model: section.studio.pageTracks
            TrackRow {
                id: row
                required track
                required artistName
                required pendingEdit
                required property var editValues
                Layout.fillWidth: true
                onResubmitRequested: section.resubmitRequested(row.track)
                onEditRequested: section.editRequested("TRACK", row.track.id, row.editValues)
            }
        }
        ReleasePager {
            studio: section.studio
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
        }
    }
}
