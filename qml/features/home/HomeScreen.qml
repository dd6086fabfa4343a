import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The first page of the shell: update banner, top bar, hero carousel of trending tracks, the
// trending grid, AI artists, "Made for you" and "Continue listening", and genres.
Item {
    id: page
    objectName: "HomeScreen"

    readonly property bool mobile: Responsive.isMobile(Window.width)
    readonly property int sideMargin: mobile ? 16 : 24
    readonly property int sectionGap: mobile ? 24 : 36
    readonly property var router: AppScope.router

    function go(path) { router.go(path) }

    TrendingTracksQuery { id: trending; scope: AppScope; limit: 12 }

    Flickable {
        id: flick
        objectName: "homeScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + column.anchors.topMargin + (page.mobile ? 24 : 28)
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        ScrollBar.vertical: PageScrollBar { policy: ScrollBar.AsNeeded }

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: page.sideMargin
            anchors.rightMargin: page.sideMargin
            anchors.topMargin: page.mobile ? 16 : 20
            spacing: page.sectionGap

            UpdateBanner {
                Layout.fillWidth: true
            }

            // Top bar.
            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                // Looks like a field, opens the search page.
                AbstractButton {
                    id: searchBox
                    objectName: "homeSearchField"
                    visible: !page.mobile
                    Layout.fillWidth: true
                    Layout.maximumWidth: 420
                    Layout.preferredHeight: 44
                    focusPolicy: Qt.TabFocus
                    text: "Search"
                    Accessible.description: "Search for artists, songs, albums..."
                    onClicked: page.go("/search")
                    background: Rectangle {
                        radius: 22
                        color: searchBox.hovered ? Qt.rgba(1, 1, 1, 0.10) : Qt.rgba(1, 1, 1, 0.06)
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.08)
                    }
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        WidgetIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "widget_search"
                            size: 20
                            color: AppTheme.textSecondary
                        }
                        Text {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Search for artists, songs, albums..."
                            color: AppTheme.textSecondary
                            font.pixelSize: 14
                        }
                    }
                }
                Item { Layout.fillWidth: true }
                HomeIconSquareButton {
                    objectName: "notificationsButton"
                    iconName: "widget_notifications"
                    tip: "Notifications"
                }
                HomeIconSquareButton {
                    objectName: "studioButton"
                    iconName: "widget_auto_awesome"
                    highlighted: true
                    tip: "Launchpad"
                    onClicked: page.go("/ai-studio")
                }
            }

            // The trending query decides whether the rest of the page is shown.
            DefaultLoading {
                Layout.fillWidth: true
                visible: !trending.hasValue && !trending.hasError
            }
            Text {
                objectName: "trendingError"
                textFormat: Text.PlainText
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
                Layout.fillWidth: true
                Layout.topMargin: 40
                visible: trending.hasError && !trending.loading
                text: qsTr("Unable to load trending tracks")
                color: AppTheme.textSecondary
                font.pixelSize: 16
                horizontalAlignment: Text.AlignHCenter
            }

            HomeSections {
                Layout.fillWidth: true
                visible: trending.hasValue && !trending.hasError
                active: visible
                tracks: trending.tracks
                mobile: page.mobile
                onNavigate: (path) => page.go(path)
            }
        }
    }
}
