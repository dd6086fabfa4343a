import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// "Create new": three options; choosing one closes the dialog with its tab.
Dialog {
    id: chooser
    objectName: "CreateTypeChooser"
    signal chosen(string tab)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 520
    modal: true
    padding: 20
    title: "Create new"

    background: Rectangle {
        radius: 16
        color: AppTheme.surface
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }
    header: Text {
        textFormat: Text.PlainText
        leftPadding: 20
        topPadding: 20
        text: chooser.title
        color: AppTheme.onSurface
        font.pixelSize: 20
        font.weight: Font.Bold
    }

    contentItem: ColumnLayout {
        spacing: 10
        Repeater {
            model: [
                { tab: "tracks", icon: "music_note", title: "Track or release", text: "Create a single or upload a multi-track release." },
                { tab: "artists", icon: "person", title: "Artist profile", text: "Set up a solo artist with avatar, cover, genre and bio." },
                { tab: "bands", icon: "groups", title: "Band or group", text: "Create a band profile and add members before releasing." }
            ]
            ItemDelegate {
                id: option
                required property var modelData
                objectName: "CreateTypeOption_" + modelData.tab
                Layout.fillWidth: true
                implicitHeight: 68
                hoverEnabled: true
                onClicked: {
                    chooser.close()
                    chooser.chosen(modelData.tab)
                }
                background: Rectangle {
                    radius: 12
                    color: option.hovered ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(1, 1, 1, 0.04)
                }
                contentItem: RowLayout {
                    spacing: 14
                    Rectangle {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        radius: 10
                        color: Qt.rgba(0.11, 0.73, 0.33, 0.15)
                        StudioIcon {
                            anchors.centerIn: parent
                            name: option.modelData.icon
                            color: AppTheme.primary
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            textFormat: Text.PlainText
                            text: option.modelData.title
                            color: AppTheme.onSurface
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                        }
                        Text {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: option.modelData.text
                            color: AppTheme.textSecondary
                            font.pixelSize: 12
                            wrapMode: Text.WordWrap
                        }
                    }
                    StudioIcon {
                        name: "arrow_forward"
                        size: 18
                        color: AppTheme.textSecondary
                    }
                }
            }
        }
    }
}
