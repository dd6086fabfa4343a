import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// A scrolling form page with an app bar: content at most `maxContentWidth` wide, side padding
// 16 in the mobile size class and 32 otherwise.
Item {
    id: pageRoot
    property string title
    property int maxContentWidth: 560
    default property alias content: column.data
    readonly property bool mobile: Responsive.isMobile(width)

    function showSnack(text) {
        Notices.show(text)
    }

    Rectangle {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 56
        color: "transparent"
        Text {
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: pageRoot.mobile ? 16 : 32
            text: pageRoot.title
            color: AppTheme.onSurface
            font.pixelSize: 22
            font.weight: Font.Bold
        }
    }

    Flickable {
        id: flick
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            x: Math.max(pageRoot.mobile ? 16 : 32, (flick.width - width) / 2)
            y: 16
            width: Math.min(pageRoot.maxContentWidth,
                            flick.width - 2 * (pageRoot.mobile ? 16 : 32))
            spacing: 16
        }
    }
}
