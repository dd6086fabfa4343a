import QtQuick
import QtQuick.Layouts
import Orvane

// The album's banner: the cover filling it, shaded to the left and bottom (a dark gradient
// without a cover); at the bottom left the cover, "ALBUM", the title, the artist, the chips,
// the description and the buttons.
Rectangle {
    id: hero
    objectName: "AlbumHero"

    property var album
    property bool mobile: false

    signal save()

    radius: 24
    clip: true
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#232323" }
        GradientStop { position: 1; color: "#0E0E0E" }
    }

    Image {
        anchors.fill: parent
        visible: status === Image.Ready
        source: hero.album.imageUrl
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.9) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.3) }
        }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.3; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.75) }
        }
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: hero.mobile ? 18 : 28
        spacing: hero.mobile ? 16 : 28

        CoverImage {
            objectName: "albumCoverBox"
            Layout.preferredWidth: hero.mobile ? 150 : 190
            Layout.preferredHeight: Layout.preferredWidth
            Layout.alignment: Qt.AlignBottom
            radius: 16
            source: CatalogFormat.imageVariant(hero.album.imageUrl, "lg")
            placeholderText: CatalogFormat.initial(hero.album.title)
            placeholderTextColor: "#222222"
            placeholderTextSize: 64
            placeholderColor: Qt.rgba(1, 1, 1, 0.85)
            loadingColor: placeholderColor
            surfaceColor: "transparent" // over the hero's picture: no flat colour to round with
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignBottom
            spacing: 8

            CatalogChip {
                text: "ALBUM"
                fill: Qt.rgba(1, 1, 1, 0.16)
            }
            Text {
                objectName: "albumTitle"
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Layout.fillWidth: true
                text: hero.album.title
                elide: Text.ElideRight
                maximumLineCount: 1
                color: AppTheme.onSurface
                font.pixelSize: hero.mobile ? 30 : 44
                font.weight: Font.Bold
            }
            TextLink {
                objectName: "albumArtist"
                text: hero.album.artist.name
                path: "/artist/" + hero.album.artist.id
                color: AppTheme.onSurface
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
            Flow {
                objectName: "albumChips"
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: AlbumRules.heroChips(hero.album)
                    delegate: CatalogChip {
                        required property string modelData
                        text: modelData
                    }
                }
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: hero.album.description.trim() !== ""
                text: hero.album.description
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: AppTheme.textSecondary
                font.pixelSize: 14
            }
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 10
                CatalogPillButton {
                    objectName: "albumPlayButton"
                    text: "Play"
                    iconName: "widget_play"
                    enabled: hero.album.tracks.length > 0
                    onClicked: TrackActions.playList(AppScope.playerController, hero.album.tracks, 0)
                }
                CatalogPillButton {
                    objectName: "albumSaveButton"
                    kind: "outlined"
                    text: "Save"
                    iconName: "page_favorite_border"
                    onClicked: hero.save()
                }
                CatalogIconButton {
                    objectName: "albumShareButton"
                    Accessible.name: "Share album"
                    iconName: "widget_share"
                    onClicked: ShareUtils.shareAlbum(hero, hero.album.id, hero.album.title)
                }
                DownloadSwitch {
                    visible: AppScope.authStatus
                    kind: "album"
                    collectionId: hero.album.id
                    title: hero.album.title
                    imageUrl: hero.album.imageUrl
                }
            }
        }
    }
}
