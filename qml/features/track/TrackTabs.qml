import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The released track's tabs: "Lyrics", "Credits", "More like this".
ColumnLayout {
    id: tabs
    objectName: "TrackTabs"

    property var track
    property bool mobile: false
    // The player the timed lyrics follow.
    property var player: AppScope.playerController
    property string current: "Lyrics"

    spacing: 12

    CatalogTabsRow {
        names: ["Lyrics", "Credits", "More like this"]
        current: tabs.current
        implicitHeight: 48
        onSelected: name => tabs.current = name
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: 16
        color: Qt.rgba(1, 1, 1, 0.03)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.06)

        Loader {
            anchors.fill: parent
            anchors.margins: 20
            sourceComponent: tabs.current === "Credits" ? credits
                           : tabs.current === "More like this" ? moreLike : lyrics
        }
    }

    Component {
        id: lyrics
        Flickable {
            id: lyricsView
            objectName: "LyricsView"
            readonly property string mode: tabs.track ? TrackRules.lyricsMode(tabs.track) : "none"
            readonly property alias synced: syncedLyrics
            contentWidth: width
            contentHeight: lyricsColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: PageScrollBar {}

            // Timed lines follow the player while this track is the current one.
            SyncedLyrics {
                id: syncedLyrics
                track: tabs.track
                player: tabs.player
                onCurrentLineChanged: lyricsView.keepCurrentLineInView()
            }

            // The current line sits a third of the way down when the text is long enough.
            function keepCurrentLineInView() {
                const line = lineRepeater.itemAt(syncedLyrics.currentLine)
                if (!line || contentHeight <= height)
                    return
                const target = line.y - height / 3
                scrollTo.to = Math.max(0, Math.min(contentHeight - height, target))
                scrollTo.restart()
            }
            NumberAnimation {
                id: scrollTo
                target: lyricsView
                property: "contentY"
                duration: 250
                easing.type: Easing.OutCubic
            }

            Column {
                id: lyricsColumn
                width: parent.width
                spacing: 10
                TrackTabText {
                    visible: lyricsView.mode === "none"
                    text: "No lyrics"
                }
                TrackTabText {
                    visible: lyricsView.mode === "text"
                    width: parent.width
                    text: tabs.track ? (tabs.track.lyrics ?? "") : ""
                    color: AppTheme.onSurface
                    font.pixelSize: 17
                    lineHeight: 1.5
                }
                Repeater {
                    id: lineRepeater
                    model: syncedLyrics.lines
                    delegate: TrackTabText {
                        id: lineText
                        required property string modelData
                        required property int index
                        readonly property bool current: index === syncedLyrics.currentLine
                        objectName: "lyricLine"
                        width: lyricsColumn.width
                        text: modelData
                        color: current ? AppTheme.primary : AppTheme.onSurface
                        opacity: syncedLyrics.following && !current ? 0.6 : 1
                        font.pixelSize: 17
                        font.weight: current ? Font.Bold : Font.Normal
                        Behavior on opacity {
                            NumberAnimation { duration: 160 }
                        }
                        // A line of the playing track takes the player there.
                        TapHandler {
                            enabled: syncedLyrics.following
                            onTapped: syncedLyrics.seekToLine(lineText.index)
                        }
                        HoverHandler {
                            enabled: syncedLyrics.following
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }
            }
        }
    }

    Component {
        id: credits
        Item {
            objectName: "CreditsList"
            TrackTabText { text: "No credits" }
        }
    }

    Component {
        id: moreLike
        Item {
            id: moreLikeList
            objectName: "MoreLikeList"
            readonly property var related: tabs.track ? tabs.track.relatedTracks : []
            TrackTabText {
                visible: moreLikeList.related.length === 0
                text: "No recommendations"
            }
            ListView {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                visible: moreLikeList.related.length > 0
                orientation: tabs.mobile ? ListView.Vertical : ListView.Horizontal
                height: tabs.mobile ? parent.height : 240
                spacing: 12
                clip: true
                model: moreLikeList.related
                Accessible.role: Accessible.List
                Accessible.name: "More like this"
                ArrowNavigation.enabled: true
                delegate: Loader {
                    required property var modelData
                    width: tabs.mobile ? ListView.view.width : 180
                    sourceComponent: tabs.mobile ? row : card
                    Component {
                        id: row
                        TrackListTile {
                            track: modelData
                            onClicked: AppScope.router.go("/track/" + modelData.id)
                        }
                    }
                    Component {
                        id: card
                        TrackHorizontalCard {
                            track: modelData
                            onClicked: AppScope.router.go("/track/" + modelData.id)
                        }
                    }
                }
            }
        }
    }
}
