import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A labelled dropdown over records with `id` and `name`; `currentId` is the chosen id ("" for
// none). An optional first entry (`noneText`) stands for no choice.
ColumnLayout {
    id: box

    property string label
    property var items: []
    property string currentId
    property string noneText
    property string placeholder
    signal chosen(string id)

    readonly property var entries: {
        const out = []
        if (noneText !== "")
            out.push({ id: "", name: noneText })
        for (let i = 0; i < items.length; ++i)
            out.push({ id: items[i].id, name: items[i].name })
        return out
    }
    function indexOfId(id) {
        for (let i = 0; i < entries.length; ++i)
            if (entries[i].id === id && (id !== "" || noneText !== ""))
                return i
        return -1
    }

    spacing: 6

    Text {
        textFormat: Text.PlainText
        // The box reads it as its name.
        Accessible.ignored: true
        visible: box.label !== ""
        text: box.label
        color: AppTheme.textSecondary
        font.pixelSize: 13
    }

    ComboBox {
        id: combo
        objectName: "studioComboBox"
        Layout.fillWidth: true
        Accessible.name: box.label !== "" ? box.label : box.placeholder
        model: box.entries
        textRole: "name"
        valueRole: "id"
        currentIndex: box.indexOfId(box.currentId)
        displayText: currentIndex >= 0 ? currentText : box.placeholder
        font.pixelSize: 14
        onActivated: (index) => box.chosen(box.entries[index].id)
        contentItem: Text {
            textFormat: Text.PlainText
            leftPadding: 12
            text: combo.displayText
            color: combo.currentIndex >= 0 ? AppTheme.onSurface : AppTheme.textSecondary
            font: combo.font
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        // The style's own entry renders markup; names come from the service.
        delegate: MenuItem {
            id: entry
            required property var modelData
            required property int index
            width: ListView.view.width
            text: modelData.name
            font.pixelSize: 14
            font.weight: combo.currentIndex === index ? Font.DemiBold : Font.Normal
            highlighted: combo.highlightedIndex === index
            hoverEnabled: combo.hoverEnabled
            contentItem: Text {
                textFormat: Text.PlainText
                text: entry.text
                font: entry.font
                color: entry.down || entry.highlighted ? entry.palette.highlightedText
                                                       : entry.palette.text
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
        background: Rectangle {
            implicitHeight: 42
            radius: 8
            color: Qt.rgba(1, 1, 1, 0.06)
            border.width: 1
            border.color: combo.activeFocus ? AppTheme.primary : Qt.rgba(1, 1, 1, 0.12)
        }
    }
}
