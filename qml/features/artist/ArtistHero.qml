import QtQuick
import QtQuick.Layouts
import Orvane

// The artist's hero: cover (else portrait, else black) darkened towards the bottom, the name,
// the monthly listeners, chips, and the actions (play, follow, shuffle, share, more).
Item {
    id: hero
    objectName: "ArtistHero"

    property var artist
    property bool mobile: false
    property int pad: 32

    readonly property string background: artist.coverUrl !== "" ? artist.coverUrl : artist.imageUrl
    readonly property bool isFollowed: followState.member

    LibraryMembership {
        id: followState
        controller: AppScope.followedArtists
        itemId: hero.artist ? hero.artist.id : ""
    }

    clip: true

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    Image {
        anchors.fill: parent
        visible: hero.background !== "" && status === Image.Ready
        source: hero.background
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.1) }
            GradientStop { position: 0.55; color: Qt.rgba(0, 0, 0, 0.45) }
            GradientStop { position: 1; color: "#121212" }
        }
    }

    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: hero.pad
        columns: hero.mobile ? 1 : 2
        columnSpacing: 24
        rowSpacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignBottom
            spacing: 10

            Text {
                objectName: "artistName"
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Layout.fillWidth: true
                text: hero.artist.name
                elide: Text.ElideRight
                color: AppTheme.onSurface
                font.pixelSize: hero.mobile ? 36 : 56
                font.weight: Font.Bold
            }
            Text {
                objectName: "monthlyListeners"
                textFormat: Text.PlainText
                text: CatalogFormat.localized(() => ArtistRules.monthlyListenersText(hero.artist))
                      + " monthly listeners"
                color: AppTheme.textSecondary
                font.pixelSize: 15
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: ArtistRules.heroChips(hero.artist)
                    delegate: CatalogChip {
                        required property string modelData
                        text: modelData
                    }
                }
            }
        }

        Row {
            objectName: "HeroActions"
            Layout.alignment: hero.mobile ? Qt.AlignLeft : (Qt.AlignRight | Qt.AlignBottom)
            spacing: 10

            CatalogIconButton {
                objectName: "artistPlayButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                iconName: "widget_play"
                iconColor: "#0B0B0B"
                fill: "#1DB954"
                tip: "Play popular tracks"
                enabled: hero.artist.popularTracks.length > 0
                onClicked: TrackActions.playList(AppScope.playerController,
                                                 hero.artist.popularTracks, 0)
            }
            CatalogPillButton {
                objectName: "followButton"
                anchors.verticalCenter: parent.verticalCenter
                kind: "tonal"
                text: hero.isFollowed ? "Following" : "Follow"
                iconName: hero.isFollowed ? "page_check" : "page_person_add"
                onClicked: {
                    if (AppScope.followedArtists)
                        AppScope.followedArtists.toggleFollow(ArtistRules.followSummary(hero.artist))
                }
            }
            CatalogIconButton {
                anchors.verticalCenter: parent.verticalCenter
                iconName: "page_shuffle"
                Accessible.name: "Shuffle"
            }
            CatalogIconButton {
                objectName: "artistShareButton"
                Accessible.name: "Share artist"
                anchors.verticalCenter: parent.verticalCenter
                iconName: "widget_share"
                onClicked: ShareUtils.shareArtist(hero, hero.artist.id, hero.artist.name)
            }
            CatalogIconButton {
                anchors.verticalCenter: parent.verticalCenter
                iconName: "page_more_vert"
                Accessible.name: "More options"
            }
        }
    }
}
