import QtQuick
import QtQuick.Layouts
import Orvane

// The release wizard's first step: the artist (only an approved one can be chosen), single or
// album, and a band to release as.
ColumnLayout {
    id: step
    required property ReleaseWizard wizard
    spacing: 14
    SectionLabel { text: qsTr("Select Artist") }
    Rectangle {
        objectName: "noArtistsBox"
        Layout.fillWidth: true
        visible: step.wizard.artistCount === 0
        implicitHeight: 120
        radius: 12
        color: Qt.rgba(1, 1, 1, 0.04)
        ColumnLayout {
            anchors.centerIn: parent
            spacing: 10
            HintText {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("You haven't created any artists yet")
                font.pixelSize: 14
            }
            StudioButton {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Create Artist")
                iconName: "add"
                onClicked: AppScope.router.go("/ai-studio/create")
            }
        }
    }
    Flow {
        Layout.fillWidth: true
        visible: step.wizard.artistCount > 0
        spacing: 10
        Repeater {
            model: step.wizard.artistCards
            Rectangle {
                id: artistCard
                required property string itemId
                required property string name
                required property string imageUrl
                required property int moderationStatus
                readonly property bool approved: moderationStatus === ModerationStatus.Approved
                readonly property bool selected: step.wizard.artistId === itemId
                objectName: "wizardArtistCard"
                width: 140
                height: 150
                radius: 12
                opacity: approved ? 1 : 0.4
                color: Qt.rgba(1, 1, 1, 0.04)
                border.width: selected ? 2 : 1
                border.color: selected ? AppTheme.primary : Qt.rgba(1, 1, 1, 0.08)
                MouseArea {
                    anchors.fill: parent
                    enabled: artistCard.approved
                    cursorShape: artistCard.approved ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: step.wizard.artistId = artistCard.itemId
                }
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 6
                    StudioAvatar {
                        Layout.alignment: Qt.AlignHCenter
                        size: 64
                        surfaceColor: Qt.tint(AppTheme.surface, artistCard.color)
                        source: StudioRules.smallArtistImage(artistCard.imageUrl)
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: artistCard.name
                        color: AppTheme.onSurface
                        font.pixelSize: 13
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.alignment: Qt.AlignHCenter
                        visible: !artistCard.approved
                        text: artistCard.moderationStatus === ModerationStatus.Pending
                              ? qsTr("Pending") : qsTr("Rejected")
                        color: artistCard.moderationStatus === ModerationStatus.Pending
                               ? "#F5A623" : "#E5484D"
                        font.pixelSize: 11
                    }
                }
            }
        }
    }
    SectionLabel { text: qsTr("Release Type") }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        SelectCard {
            objectName: "typeSingle"
            Layout.fillWidth: true
            iconName: "music_note"
            text: qsTr("Single")
            subtitle: qsTr("One WAV track")
            selected: !step.wizard.isAlbum
            onClicked: step.wizard.releaseType = "single"
        }
        SelectCard {
            objectName: "typeAlbum"
            Layout.fillWidth: true
            iconName: "album"
            text: qsTr("Album / EP")
            subtitle: qsTr("Multiple tracks")
            selected: step.wizard.isAlbum
            onClicked: step.wizard.releaseType = "album"
        }
    }
    StudioComboBox {
        objectName: "bandChoice"
        Layout.fillWidth: true
        visible: step.wizard.bandCount > 0
        label: qsTr("Release as band")
        noneText: qsTr("No band (solo artist)")
        items: step.wizard.bands
        currentId: step.wizard.bandId
        onChosen: (id) => step.wizard.bandId = id
    }
}
