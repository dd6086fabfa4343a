import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// One release of the creator: image, title (with the pending-edit badge), artist, status and
// the action cell. Rejected rows open the resubmission dialog.
ItemDelegate {
    id: row
    objectName: "trackRow"

    property var track
    property string artistName
    property bool pendingEdit: false
    readonly property string displayStatus: track ? StudioRules.trackStatus(track) : ""
    readonly property bool rejected: !!track && track.moderationStatus === ModerationStatus.Rejected
    signal resubmitRequested()
    signal editRequested()

    implicitHeight: 52
    hoverEnabled: true
    onClicked: if (rejected) resubmitRequested()

    background: Rectangle {
        color: row.hovered ? Qt.rgba(1, 1, 1, 0.04) : "transparent"
    }

    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: 4
            color: Qt.rgba(1, 1, 1, 0.08)
            StudioImage {
                id: cover
                anchors.fill: parent
                radius: parent.radius
                source: row.track ? StudioRules.smallTrackImage(row.track.imageUrl) : ""
                surfaceColor: Qt.tint(AppTheme.background, row.background.color)
            }
            // The note also while the image loads.
            StudioIcon {
                anchors.centerIn: parent
                visible: !cover.loaded
                name: "music_note"
                size: 18
                color: AppTheme.textSecondary
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            spacing: 8
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: row.track ? row.track.title : ""
                color: AppTheme.onSurface
                font.pixelSize: 14
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            PendingEditBadge {
                visible: row.pendingEdit
            }
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            text: row.artistName
            color: AppTheme.textSecondary
            font.pixelSize: 13
            elide: Text.ElideRight
        }
        Item {
            Layout.preferredWidth: 100
            Layout.preferredHeight: 20
            ProcessingBadge {
                visible: row.displayStatus === "PROCESSING"
                anchors.verticalCenter: parent.verticalCenter
            }
            StatusBadge {
                visible: row.displayStatus !== "PROCESSING"
                status: row.track ? row.track.moderationStatus : ModerationStatus.Draft
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Item {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 28
            StudioIcon {
                objectName: "rejectionMark"
                anchors.centerIn: parent
                visible: row.rejected && row.track.moderationNotes !== ""
                name: "warning"
                size: 16
                color: "#E5484D"
            }
            EditButton {
                anchors.centerIn: parent
                visible: !!row.track && row.track.moderationStatus === ModerationStatus.Approved && !row.pendingEdit
                onClicked: row.editRequested()
            }
        }
    }
}
