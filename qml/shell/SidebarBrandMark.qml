import QtQuick
import Orvane

// The logo, with the product's word mark when the label is shown.
Row {
    id: mark
    objectName: "SidebarBrandMark"

    property bool compact: false
    property bool showLabel: true
    readonly property int logoSize: compact ? 26 : 30

    spacing: 10

    Image {
        objectName: "brandLogo"
        anchors.verticalCenter: parent.verticalCenter
        width: mark.logoSize
        height: mark.logoSize
        sourceSize: Qt.size(mark.logoSize * 2, mark.logoSize * 2)
        source: "qrc:/qt/qml/Orvane/assets/logo/orvane_logo_white.svg"
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Music")
    }
    Text {
        objectName: "brandLabel"
        textFormat: Text.PlainText
        visible: mark.showLabel
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, mark.width - mark.logoSize - mark.spacing))
        text: qsTr("Music")
        color: AppTheme.onSurface
        font.pixelSize: 20
        font.weight: Font.Bold
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
