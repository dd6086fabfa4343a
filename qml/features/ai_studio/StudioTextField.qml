import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A labelled text input: one line, or several (minLines..maxLines) as a text area. The caller
// keeps the value: `text` starts from it and `edited` reports each change.
ColumnLayout {
    id: field

    property string label
    property string hint
    property string text
    property string errorText
    property int minLines: 1
    property int maxLines: 1
    property bool numeric: false
    readonly property bool multiline: maxLines > 1
    signal edited(string text)

    spacing: 6

    Text {
        textFormat: Text.PlainText
        // The field reads it as its name.
        Accessible.ignored: true
        visible: field.label !== ""
        text: field.label
        color: AppTheme.textSecondary
        font.pixelSize: 13
    }

    TextField {
        id: single
        objectName: "studioTextInput"
        visible: !field.multiline
        Accessible.name: field.label !== "" ? field.label : field.hint
        Accessible.description: field.errorText
        Layout.fillWidth: true
        text: field.text
        placeholderText: field.hint
        inputMethodHints: field.numeric ? Qt.ImhDigitsOnly : Qt.ImhNone
        color: AppTheme.onSurface
        placeholderTextColor: AppTheme.textSecondary
        font.pixelSize: 14
        onTextEdited: field.edited(text)
        background: Rectangle {
            implicitHeight: 42
            radius: 8
            color: Qt.rgba(1, 1, 1, 0.06)
            border.width: 1
            border.color: field.errorText !== "" ? "#E5484D"
                          : single.activeFocus ? AppTheme.primary : Qt.rgba(1, 1, 1, 0.12)
        }
    }

    ScrollView {
        visible: field.multiline
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(Math.max(area.implicitHeight,
                                                  field.minLines * 20 + 20),
                                         field.maxLines * 20 + 20)
        // Wrapped text: the area takes the view's width instead of asking for its own.
        contentWidth: availableWidth
        ScrollBar.vertical: PageScrollBar {}
        ScrollBar.horizontal: PageScrollBar {}
        TextArea {
            id: area
            objectName: "studioTextArea"
            textFormat: TextEdit.PlainText
            Accessible.name: field.label !== "" ? field.label : field.hint
            Accessible.description: field.errorText
            text: field.text
            placeholderText: field.hint
            wrapMode: TextEdit.Wrap
            color: AppTheme.onSurface
            placeholderTextColor: AppTheme.textSecondary
            font.pixelSize: 14
            onTextChanged: if (activeFocus || text !== field.text) field.edited(text)
            background: Rectangle {
                radius: 8
                color: Qt.rgba(1, 1, 1, 0.06)
                border.width: 1
                border.color: area.activeFocus ? AppTheme.primary : Qt.rgba(1, 1, 1, 0.12)
            }
        }
    }

    Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        visible: field.errorText !== ""
        text: field.errorText
        color: "#E5484D"
        font.pixelSize: 12
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
    }
}
