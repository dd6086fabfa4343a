import QtQuick
import QtQuick.Layouts
import Orvane

// The column beside the lists: the overview figures, the recent activity and the resources.
ColumnLayout {
    id: side
    required property StudioDashboard studio

    spacing: 16
    LaunchpadSideCard {
        objectName: "studioOverview"
        Layout.fillWidth: true
        title: "Studio overview"
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            rowSpacing: 8
            columnSpacing: 8
            MetricTile { Layout.fillWidth: true; objectName: "metricProjects"; label: "Projects"; value: String(side.studio.projects) }
            MetricTile { Layout.fillWidth: true; objectName: "metricPublished"; label: "Published"; value: String(side.studio.published) }
            MetricTile { Layout.fillWidth: true; objectName: "metricPlays"; label: "Total plays"; value: side.studio.totalPlays }
            MetricTile { Layout.fillWidth: true; objectName: "metricPending"; label: "Pending"; value: String(side.studio.pendingEditCount) }
        }
    }
    LaunchpadSideCard {
        objectName: "recentActivity"
        Layout.fillWidth: true
        title: "Recent activity"
        trailing: "View all"
        Repeater {
            model: side.studio.recentActivity
            RecentActivityTile {
                Layout.fillWidth: true
            }
        }
    }
    LaunchpadSideCard {
        Layout.fillWidth: true
        title: "Resources"
        InfoTile { Layout.fillWidth: true; objectName: "ResourceTile"; iconName: "book"; title: "AI Music Guide"; subtitle: "Learn how to create with AI" }
        InfoTile { Layout.fillWidth: true; objectName: "ResourceTile"; iconName: "lightbulb"; title: "Best Practices"; subtitle: "Tips for better results" }
        InfoTile { Layout.fillWidth: true; objectName: "ResourceTile"; iconName: "forum"; title: "Community"; subtitle: "Join the creator community" }
    }
}
