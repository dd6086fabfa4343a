import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// "Trending songs": the whole trending list, with "Play all" in the title bar.
Rectangle {
    id: page
    objectName: "TrendingScreen"

    readonly property int pad: BrowseListRules.padding(Window.width)

    gradient: Gradient {
        GradientStop { position: 0; color: "#171717" }
        GradientStop { position: 1; color: AppTheme.background }
    }

    TrendingTracksAllQuery { id: trending; scope: AppScope }
    readonly property var tracks: trending.model

    CatalogTitleBar {
        id: bar
        width: parent.width
        title: "Trending songs"

        Loader {
            objectName: "trendingPlayAllArea"
            sourceComponent: trending.hasValue && !trending.loading ? playAll
                           : trending.hasError ? barError : barLoading
        }
    }

    Component {
        id: playAll
        CatalogIconButton {
            objectName: "playAllButton"
            iconName: "widget_play"
            tip: "Play all"
            enabled: page.tracks.count > 0
            onClicked: TrackActions.playList(AppScope.playerController, page.tracks.records(), 0)
        }
    }
    Component {
        id: barLoading
        BusyIndicator { implicitWidth: 32; implicitHeight: 32; running: true }
    }
    Component {
        id: barError
        WidgetIcon { name: "widget_error"; size: 20; color: AppTheme.error }
    }

    Item {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        BusyIndicator {
            anchors.centerIn: parent
            visible: trending.loading && !trending.hasValue
            running: visible
        }
        Text {
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.margins: page.pad
            visible: !trending.loading && (trending.hasError || page.tracks.count === 0)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 6
            elide: Text.ElideRight
            text: trending.hasError ? trending.error : "No trending tracks yet"
            color: AppTheme.textSecondary
            font.pixelSize: 15
        }
        ListView {
            id: list
            objectName: "trendingList"
            anchors.fill: parent
            anchors.leftMargin: page.pad
            anchors.rightMargin: page.pad
            topMargin: page.pad
            bottomMargin: page.pad
            visible: trending.hasValue && !trending.hasError
            clip: true
            spacing: 12
            model: page.tracks
            ScrollBar.vertical: PageScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: "Trending tracks"
            ArrowNavigation.enabled: true
            delegate: TrackListTile {
                required track
                width: list.width
                onClicked: AppScope.router.go("/track/" + track.id)
            }
        }
    }
}
