import QtQuick
import QtQuick.Layouts
import Orvane

// Replaces the dashboard once a type is chosen: pick what to create, then go to its flow.
// (Texts keep the dashboard's translation context, where their translations live.)
ColumnLayout {
    id: createView
    required property StudioDashboard studio

    objectName: "createView"
    spacing: 16
    // A fixed list of three.
    readonly property var options: [
        { tab: "artists", label: qsTranslate("AiStudioScreen", "Create Artist"), path: "/ai-studio/create" },
        { tab: "tracks", label: qsTranslate("AiStudioScreen", "New Release"), path: "/ai-studio/wizard" },
        { tab: "bands", label: qsTranslate("AiStudioScreen", "Create Band"), path: "/ai-studio/band-create" }
    ]
    readonly property var current: {
        for (let i = 0; i < options.length; ++i)
            if (options[i].tab === studio.tab)
                return options[i]
        return options[0]
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 8
        Repeater {
            model: createView.options
            PillButton {
                required property var modelData
                objectName: "createTypeChip"
                text: modelData.label
                selected: createView.studio.tab === modelData.tab
                onClicked: createView.studio.openCreateView(modelData.tab)
            }
        }
    }
    Text {
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignHCenter
        text: createView.current.label
        color: AppTheme.onSurface
        font.pixelSize: 24
        font.weight: Font.Bold
    }
    Text {
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignHCenter
        text: "Choose what you want to create and continue to the dedicated flow."
        color: AppTheme.textSecondary
        font.pixelSize: 14
    }
    StudioButton {
        objectName: "createContinueButton"
        Layout.alignment: Qt.AlignHCenter
        text: createView.current.label
        iconName: "arrow_forward"
        onClicked: AppScope.router.go(createView.current.path)
    }
}
