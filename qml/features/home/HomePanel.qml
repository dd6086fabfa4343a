import QtQuick
import QtQuick.Layouts
import Orvane

// A rounded, faintly outlined box with a section header; its content goes below the header.
Rectangle {
    id: panel

    property string title
    property bool mobile: false
    default property alias content: body.data

    signal viewAll()

    radius: 18
    color: Qt.rgba(1, 1, 1, 0.03)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.08)
    implicitHeight: column.implicitHeight + 36

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 18
        spacing: 12

        HomeSectionHeader {
            Layout.fillWidth: true
            title: panel.title
            mobile: panel.mobile
            onViewAll: panel.viewAll()
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 0
        }
    }
}
