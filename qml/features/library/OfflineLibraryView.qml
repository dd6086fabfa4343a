import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The library while the platform cannot be reached: the collections downloaded for this
// listener, each playable from its files, and the tracks of the one opened.
Item {
    id: view
    objectName: "OfflineLibraryView"

    property int padding: 24
    readonly property var downloads: AppScope.downloads
    // The collection whose tracks are shown; empty: the list of collections.
    property string openKey: ""
    property string openKind: ""
    property string openId: ""
    property string openTitle: ""
    // Read when a collection is opened (and again as its files arrive).
    property var openTracks: []

    function openCollection(kind, id, title, key) {
        openKind = kind
        openId = id
        openTitle = title
        openKey = key
        reloadTracks()
    }
    function reloadTracks() {
        openTracks = downloads && openKey !== "" ? downloads.playableTracks(openKind, openId) : []
    }
    function play(kind, id, index) {
        const tracks = downloads ? downloads.playableTracks(kind, id) : []
        if (tracks.length > 0 && AppScope.playerController)
            AppScope.playerController.playTracks(tracks, index)
    }

    Connections {
        target: view.downloads
        function onCollectionChanged(key) {
            if (key === view.openKey)
                view.reloadTracks()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: view.padding
        anchors.rightMargin: view.padding
        spacing: 8

        LibraryPageHeader {
            objectName: "offlineLibraryHeader"
            Layout.fillWidth: true
            Layout.topMargin: 8
            title: view.openKey === "" ? "Your Library" : view.openTitle

            LibraryButton {
                objectName: "offlineBackButton"
                visible: view.openKey !== ""
                kind: "text"
                iconName: "shell_arrow_back"
                text: "Downloads"
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: "Back to downloads"
                onClicked: view.openKey = ""
            }
            LibraryButton {
                objectName: "offlinePlayAllButton"
                visible: view.openKey !== "" && view.openTracks.length > 0
                iconName: "library_play"
                text: "Play all"
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: "Play all of " + view.openTitle
                onClicked: view.play(view.openKind, view.openId, 0)
            }
        }
        Text {
            objectName: "offlineLibraryNote"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: "You're offline. Your downloads play without a connection; the rest of the "
                  + "library comes back when the connection does."
            color: AppTheme.textSecondary
            font.pixelSize: 13
            wrapMode: Text.WordWrap
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            LibraryEmptyState {
                objectName: "offlineEmpty"
                anchors.centerIn: parent
                width: Math.min(parent.width, 480)
                visible: view.openKey === "" && (!view.downloads
                                                 || view.downloads.collectionCount === 0)
                iconName: "download"
                message: "Nothing is downloaded yet. Switch on \u201CDownload\u201D on Liked "
                         + "Songs, a playlist or an album to listen without a connection."
            }

            // The collections, newest first.
            ListView {
                id: collections
                objectName: "offlineCollections"
                anchors.fill: parent
                visible: view.openKey === "" && view.downloads !== null
                         && view.downloads.collectionCount > 0
                clip: true
                spacing: 8
                topMargin: 8
                bottomMargin: 24
                model: view.downloads ? view.downloads.collections : null
                boundsBehavior: Flickable.StopAtBounds
                keyNavigationEnabled: true
                activeFocusOnTab: true
                ScrollBar.vertical: ScrollBar {}

                delegate: AbstractButton {
                    id: row
                    objectName: "offlineCollection"
                    required property int index
                    required property string key
                    required property string kind
                    required property string collectionId
                    required property string title
                    required property string coverUrl
                    required property int trackCount
                    required property int doneCount
                    required property bool complete
                    width: collections.width
                    implicitHeight: 72
                    hoverEnabled: true
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: title + ", " + DownloadFormat.collectionLine(kind, doneCount)
                    onClicked: view.openCollection(kind, collectionId, title, key)
                    Keys.onReturnPressed: row.clicked()
                    Keys.onEnterPressed: row.clicked()

                    background: Rectangle {
                        radius: 10
                        color: row.hovered || row.activeFocus || row.ListView.isCurrentItem
                               ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(1, 1, 1, 0.03)
                        border.width: row.activeFocus ? 1 : 0
                        border.color: AppTheme.primary
                    }
                    contentItem: RowLayout {
                        spacing: 14

                        Rectangle {
                            Layout.leftMargin: 8
                            Layout.preferredWidth: 56
                            Layout.preferredHeight: 56
                            radius: 8
                            clip: true
                            gradient: Gradient {
                                GradientStop { position: 0; color: row.kind === "liked" ? "#7C3AED"
                                                                                         : "#1DB954" }
                                GradientStop { position: 1; color: "#121212" }
                            }
                            WidgetIcon {
                                anchors.centerIn: parent
                                visible: cover.status !== Image.Ready
                                name: row.kind === "liked" ? "library_favorite"
                                      : row.kind === "album" ? "widget_album"
                                      : "library_playlist_play"
                                size: 26
                                color: "white"
                            }
                            Image {
                                id: cover
                                anchors.fill: parent
                                visible: status === Image.Ready
                                source: row.coverUrl
                                fillMode: Image.PreserveAspectCrop
                                asynchronous: true
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                objectName: "offlineCollectionTitle"
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: row.title
                                color: AppTheme.onSurface
                                font.pixelSize: 15
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                            }
                            Text {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: DownloadFormat.collectionLine(row.kind, row.doneCount)
                                      + (row.complete ? "" : " of " + row.trackCount)
                                color: AppTheme.textSecondary
                                font.pixelSize: 13
                                elide: Text.ElideRight
                            }
                        }
                        LibraryIconButton {
                            objectName: "offlinePlayButton"
                            Layout.rightMargin: 8
                            enabled: row.doneCount > 0
                            iconName: "library_play"
                            tip: "Play"
                            focusPolicy: Qt.StrongFocus
                            Accessible.role: Accessible.Button
                            Accessible.name: "Play " + row.title
                            onClicked: view.play(row.kind, row.collectionId, 0)
                        }
                    }
                }
            }

            // The opened collection's downloaded tracks.
            ListView {
                id: tracks
                objectName: "offlineTracks"
                anchors.fill: parent
                visible: view.openKey !== ""
                clip: true
                spacing: 8
                topMargin: 8
                bottomMargin: 24
                model: view.openTracks
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                delegate: TrackListTile {
                    required property var modelData
                    required property int index
                    width: tracks.width
                    track: modelData
                    // Offline a track page cannot load: a row plays from here instead.
                    playAction: () => view.play(view.openKind, view.openId, index)
                    onClicked: view.play(view.openKind, view.openId, index)
                }
            }
        }
    }
}
