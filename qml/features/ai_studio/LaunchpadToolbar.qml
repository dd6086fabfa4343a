import QtQuick
import QtQuick.Layouts
import Orvane

// The tab buttons (each with the size of its unfiltered list) and the status filter pills.
// (Texts keep the dashboard's translation context, where their translations live.)
ColumnLayout {
    id: toolbar
    required property StudioDashboard studio

    spacing: 14
    Row {
        objectName: "LaunchpadToolbar"
        spacing: 8
        Repeater {
            // A fixed model: the counts are read in the delegate, so a new list does not
            // rebuild the buttons.
            model: [
                { tab: "artists", label: "Artists" },
                { tab: "tracks", label: "Releases" },
                { tab: "bands", label: "Bands" }
            ]
            PillButton {
                required property var modelData
                objectName: "toolbarTab_" + modelData.tab
                text: modelData.label
                trailingText: String(modelData.tab === "artists" ? toolbar.studio.artistCount
                                   : modelData.tab === "tracks" ? toolbar.studio.trackCount
                                   : toolbar.studio.bandCount)
                selected: toolbar.studio.tab === modelData.tab
                onClicked: toolbar.studio.tab = modelData.tab
            }
        }
    }
    Row {
        spacing: 8
        Repeater {
            model: [
                { value: "all", label: "All" },
                { value: "PENDING", label: qsTranslate("AiStudioScreen", "Pending") },
                { value: "APPROVED", label: qsTranslate("AiStudioScreen", "Approved") },
                { value: "REJECTED", label: qsTranslate("AiStudioScreen", "Rejected") }
            ]
            PillButton {
                required property var modelData
                objectName: "filterPill_" + modelData.value
                implicitHeight: 28
                text: modelData.label
                selected: toolbar.studio.filter === modelData.value
                onClicked: toolbar.studio.filter = modelData.value
            }
        }
    }
}
