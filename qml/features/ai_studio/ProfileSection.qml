import QtQuick
import QtQuick.Layouts
import Orvane

// The artists or bands tab: a wrapping grid of cards, or the empty state.
// (Texts keep the dashboard's translation context, where their translations live.)
ColumnLayout {
    id: section
    required property StudioDashboard studio
    readonly property bool bands: studio.tab === "bands"
    signal editRequested(string entityType, string entityId, var values)

    spacing: 0
    EmptyState {
        Layout.fillWidth: true
        Layout.topMargin: 32
        Layout.bottomMargin: 32
        visible: section.studio.profiles.count === 0
        iconName: section.bands ? "groups" : "person"
        title: section.bands ? qsTranslate("AiStudioScreen", "You haven't created any bands yet")
                             : qsTranslate("AiStudioScreen", "You haven't created any artists yet")
        subtitle: section.bands ? qsTranslate("AiStudioScreen", "Create a band to release music as a group")
                                : qsTranslate("AiStudioScreen", "Create your first artist to start uploading music")
    }
    Flow {
        objectName: "profileGrid"
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: section.studio.profiles
            delegate: ProfileCard {
                id: card
                isBand: section.bands
                onOpened: AppScope.router.go("/band/" + card.itemId)
                onEditRequested: section.editRequested(card.entityType, card.itemId, card.editValues)
            }
        }
    }
}
