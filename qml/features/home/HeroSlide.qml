import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// One trending track as a hero: the artist's (else the cover's) image behind a dark gradient,
// "AI ARTIST", the artist, the title and the album, "Play now" and "Open artist", and outside
// the mobile size the mini player at the right.
Item {
    id: slide

    property var track
    property bool mobile: false
    // Its place among the slides, for screen readers ("2 of 5").
    property int position: 1
    property int count: 1

    // Gives the keyboard to the control of that objectName, else to "Play now".
    function focusControl(name) {
        const target = name === openArtistButton.objectName ? openArtistButton
                     : name === miniPlayer.button.objectName ? miniPlayer.button : playNowButton
        target.forceActiveFocus(Qt.TabFocusReason)
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: (track ? track.title : "") + ", " + (artist ? artist.name : "Unknown Artist")
                     + ", " + position + " of " + count

    readonly property var artist: track && track.artist !== undefined ? track.artist : null
    readonly property string backgroundUrl: artist && artist.imageUrl !== ""
                                            ? artist.imageUrl
                                            : track ? track.imageUrl : ""

    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#1E1B4B" }
            GradientStop { position: 1; color: "#0F172A" }
        }
    }
    Image {
        Accessible.ignored: true
        anchors.fill: parent
        source: slide.backgroundUrl
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: true
        // Decoded at its own size (covers are small) and scaled when drawn: asking for a wider
        // decode only upscales into a much larger image.
        smooth: true
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.88) }
            GradientStop { position: 0.55; color: Qt.rgba(0, 0, 0, 0.55) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.15) }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: slide.mobile ? 20 : 36
        spacing: 24

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 8

            Rectangle {
                implicitWidth: pill.implicitWidth + 20
                implicitHeight: pill.implicitHeight + 8
                radius: height / 2
                color: Qt.rgba(0x8B / 255, 0x5C / 255, 0xF6 / 255, 0.30)
                border.width: 1
                border.color: Qt.rgba(0x8B / 255, 0x5C / 255, 0xF6 / 255, 0.70)
                Text {
                    id: pill
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                    anchors.centerIn: parent
                    text: "AI ARTIST"
                    color: "white"
                    font.pixelSize: 11
                    font.weight: Font.Bold
                    font.letterSpacing: 1.2
                }
            }
            Text {
                objectName: "heroArtistName"
                textFormat: Text.PlainText
                Accessible.ignored: true
                Layout.fillWidth: true
                text: slide.artist ? slide.artist.name : "Unknown Artist"
                color: "white"
                font.pixelSize: slide.mobile ? 34 : 54
                font.weight: Font.Bold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                textFormat: Text.PlainText
                Accessible.ignored: true
                Layout.fillWidth: true
                text: slide.track ? slide.track.title : ""
                color: "white"
                font.pixelSize: slide.mobile ? 20 : 28
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
            Text {
                textFormat: Text.PlainText
                Accessible.ignored: true
                Layout.fillWidth: true
                text: slide.track && slide.track.album ? slide.track.album.title
                                                       : "AI-crafted release"
                color: AppTheme.textSecondary
                font.pixelSize: 14
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
            Row {
                Layout.topMargin: 8
                spacing: 12

                Button {
                    id: playNowButton
                    objectName: "heroPlayNow"
                    text: "Play now"
                    focusPolicy: Qt.TabFocus
                    Accessible.description: slide.track ? slide.track.title : ""
                    font.weight: Font.Bold
                    leftPadding: 22
                    rightPadding: 22
                    contentItem: Text {
                        textFormat: Text.PlainText
                        Accessible.ignored: true
                        text: playNowButton.text
                        font: playNowButton.font
                        color: "#121212"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        implicitHeight: 42
                        radius: 21
                        color: playNowButton.hovered ? "#E5E5E5" : "white"
                    }
                    onClicked: if (slide.track)
                                   TrackActions.playAlone(AppScope.playerController, slide.track)
                }
                Button {
                    id: openArtistButton
                    objectName: "heroOpenArtist"
                    text: "Open artist"
                    focusPolicy: Qt.TabFocus
                    Accessible.description: slide.artist ? slide.artist.name : ""
                    font.weight: Font.DemiBold
                    leftPadding: 22
                    rightPadding: 22
                    contentItem: Text {
                        textFormat: Text.PlainText
                        Accessible.ignored: true
                        text: openArtistButton.text
                        font: openArtistButton.font
                        color: "white"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        implicitHeight: 42
                        radius: 21
                        color: openArtistButton.hovered ? Qt.rgba(1, 1, 1, 0.16) : Qt.rgba(1, 1, 1, 0.08)
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.3)
                    }
                    onClicked: AppScope.router.go("/artist/" + (slide.artist ? slide.artist.id : ""))
                }
            }
        }

        HeroMiniPlayerCard {
            id: miniPlayer
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 300
            visible: !slide.mobile
            track: slide.track
        }
    }
}
