import QtQuick
import QtQuick.Layouts
import Orvane

// The band page's main column for the current tab.
ColumnLayout {
    id: main
    objectName: "BandMainContent"

    property var band
    property string tab

    signal selectTab(string name)

    spacing: 20

    BandSectionCard {
        objectName: "popularSongsCard"
        visible: main.tab === "Overview" || main.tab === "Songs"
        Layout.fillWidth: true
        title: "Popular songs"
        actionText: main.tab === "Overview" && BandRules.songsViewAll(main.band) ? "View all" : ""
        onActionClicked: main.selectTab("Songs")
        BandTrackSection {
            Layout.fillWidth: true
            band: main.band
            tracks: main.tab === "Overview" ? BandRules.overviewTracks(main.band)
                                            : main.band.popularTracks
        }
    }

    BandSectionCard {
        objectName: "discographyCard"
        visible: main.tab === "Overview" || main.tab === "Albums"
        Layout.fillWidth: true
        title: main.tab === "Overview" ? "Discography" : "Albums"
        actionText: main.tab === "Overview" && BandRules.albumsViewAll(main.band) ? "View all" : ""
        onActionClicked: main.selectTab("Albums")
        BandAlbumsSection {
            Layout.fillWidth: true
            albums: main.band.albums
        }
    }

    BandSectionCard {
        objectName: "BandAboutSection"
        visible: main.tab === "About"
        Layout.fillWidth: true
        title: "About"
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: main.band.bio.trim() !== "" ? main.band.bio : "No bio yet."
            color: AppTheme.textSecondary
            font.pixelSize: 14
            lineHeight: 1.3
        }
        Repeater {
            model: BandRules.aboutRows(main.band)
            delegate: CatalogMetaRow {
                required property var modelData
                Layout.fillWidth: true
                labelWidth: 72
                label: modelData.label
                value: modelData.value
            }
        }
    }
}
