import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A catalogue page that has nothing to show yet: a centred progress indicator while its query
// loads; after a failure, a title bar and the error's text centred.
Item {
    id: state
    objectName: "CatalogPageState"

    property bool loading: true
    property string error: ""
    property string title: ""

    BusyIndicator {
        anchors.centerIn: parent
        visible: state.loading
        running: visible
    }

    CatalogTitleBar {
        id: bar
        visible: !state.loading
        width: parent.width
        title: state.title
    }

    Text {
        objectName: "pageError"
        textFormat: Text.PlainText
        visible: !state.loading
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 6
        elide: Text.ElideRight
        text: state.error
        color: AppTheme.textSecondary
        font.pixelSize: 15
    }
}
