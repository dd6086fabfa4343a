import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// "New Releases": tracks out today, then each upcoming day with its albums and its tracks by
// artist, and the undated releases last. Grouped afresh from the feed on every build.
Item {
    id: page
    objectName: "ReleasesScreen"

    readonly property var layout: feed.hasValue ? feed.layout : null
    readonly property alias query: feed

    ReleaseFeedQuery { id: feed; scope: AppScope }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.topMargin: 12
            Layout.bottomMargin: 4
            text: "New Releases"
            color: AppTheme.onSurface
            font.pixelSize: 26
            font.weight: Font.Bold
        }

        AsyncValueBuilder {
            id: builder
            Layout.fillWidth: true
            Layout.fillHeight: true
            query: feed
            loading: Component {
                Item {
                    BusyIndicator {
                        anchors.centerIn: parent
                        running: parent.visible
                    }
                }
            }
            error: Component {
                ReleaseErrorState {
                    onRetry: builder.refresh()
                }
            }
            content: Component {
                Item {
                    property var value
                    EmptyReleaseState {
                        anchors.fill: parent
                        visible: page.layout !== null && page.layout.empty
                    }
                    ReleaseFeedList {
                        anchors.fill: parent
                        visible: page.layout !== null && !page.layout.empty
                        today: feed.today
                        groups: feed.groups
                        refreshing: builder.refreshing
                        onRefreshRequested: builder.refresh()
                    }
                }
            }
        }
    }
}
