import QtQuick
import QtQuick.Layouts
import Orvane

// The band's hero: the cover (else the image, else a purple-to-black gradient) under dark
// gradients, the band image, "BAND", the name, chips, the bio, five figures and the buttons.
Rectangle {
    id: hero
    objectName: "BandHero"

    property var band
    property bool mobile: false

    signal showAbout()

    readonly property string background: band.coverUrl !== "" ? band.coverUrl : band.imageUrl

    radius: 24
    clip: true
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#3B1D5E" }
        GradientStop { position: 1; color: "black" }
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
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.85) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.25) }
        }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.4; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.7) }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: hero.mobile ? 18 : 32
        spacing: hero.mobile ? 18 : 32

        CoverImage {
            Layout.preferredWidth: hero.mobile ? 146 : 190
            Layout.preferredHeight: Layout.preferredWidth
            Layout.alignment: Qt.AlignVCenter
            visible: !hero.mobile || hero.width > 520
            radius: 20
            source: CatalogFormat.imageVariant(hero.band.imageUrl, "lg")
            placeholderText: CatalogFormat.initial(hero.band.name)
            placeholderTextColor: AppTheme.onSurface
            placeholderTextSize: 64
            placeholderColor: Qt.rgba(1, 1, 1, 0.14)
            loadingColor: placeholderColor
            surfaceColor: "transparent" // over the hero's picture: no flat colour to round with
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 10

            CatalogChip {
                text: "BAND"
                fill: Qt.rgba(0.55, 0.36, 0.96, 0.35)
            }
            Text {
                objectName: "bandName"
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Layout.fillWidth: true
                text: hero.band.name
                elide: Text.ElideRight
                maximumLineCount: 1
                color: AppTheme.onSurface
                font.pixelSize: hero.mobile ? 34 : 52
                font.weight: Font.Bold
            }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: BandRules.heroChips(hero.band)
                    delegate: CatalogChip {
                        required property string modelData
                        text: modelData
                    }
                }
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: hero.band.bio.trim() !== ""
                text: hero.band.bio
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: AppTheme.textSecondary
                font.pixelSize: 14
            }
            Flow {
                objectName: "bandHeroStats"
                Layout.fillWidth: true
                spacing: hero.mobile ? 16 : 28
                Repeater {
                    model: CatalogFormat.localized(() => BandRules.heroStats(hero.band))
                    delegate: Column {
                        required property var modelData
                        objectName: "heroStat_" + modelData.label
                        spacing: 2
                        Text {
                            objectName: "heroStatValue"
                            textFormat: Text.PlainText
                            text: modelData.value
                            color: AppTheme.onSurface
                            font.pixelSize: 20
                            font.weight: Font.Bold
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: modelData.label
                            color: Qt.rgba(1, 1, 1, 0.55)
                            font.pixelSize: 12
                        }
                    }
                }
            }
            Flow {
                Layout.fillWidth: true
                spacing: 10
                CatalogPillButton {
                    objectName: "bandPlayButton"
                    text: "Play"
                    iconName: "widget_play"
                    enabled: hero.band.popularTracks.length > 0
                    onClicked: TrackActions.playList(AppScope.playerController,
                                                     hero.band.popularTracks, 0)
                }
                CatalogPillButton {
                    kind: "outlined"
                    text: "Members"
                    onClicked: hero.showAbout()
                }
                CatalogPillButton {
                    kind: "outlined"
                    text: "About"
                    onClicked: hero.showAbout()
                }
                CatalogIconButton {
                    objectName: "bandShareButton"
                    Accessible.name: "Share band"
                    iconName: "widget_share"
                    onClicked: ShareUtils.shareBand(hero, hero.band.id, hero.band.name)
                }
            }
        }
    }
}
