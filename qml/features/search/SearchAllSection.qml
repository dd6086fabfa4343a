import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// One section of the "All" tab: its title over a progress box while loading, the default
// error view on failure, or the results; nothing at all when the list is empty.
ColumnLayout {
    id: section

    property string title
    property var query: null
    property int loadingHeight: 200
    default property alias content: body.data

    readonly property bool loading: query !== null && query.loading
    readonly property bool failed: query !== null && !query.loading && query.hasError
    readonly property bool empty: query === null || (!loading && !failed && query.count === 0)

    visible: !empty
    spacing: 12

    Text {
        textFormat: Text.PlainText
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Layout.fillWidth: true
        text: section.title
        color: AppTheme.onSurface
        font.pixelSize: 20
        font.weight: Font.Bold
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: section.loadingHeight
        visible: section.loading
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
            Accessible.name: "Loading " + section.title
        }
    }
    DefaultError {
        Layout.fillWidth: true
        visible: section.failed
        error: section.query ? section.query.error : ""
    }
    ColumnLayout {
        id: body
        Layout.fillWidth: true
        visible: !section.loading && !section.failed
        spacing: 0
    }
}
