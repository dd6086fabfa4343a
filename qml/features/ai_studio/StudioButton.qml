import QtQuick
import QtQuick.Controls
import Orvane

// The studio's button: filled with the accent colour, or outlined; an optional icon and a
// spinner in place of the icon while busy.
Button {
    id: control

    property string iconName
    property bool outlined: false
    property bool busy: false
    readonly property color foreground: outlined ? AppTheme.onSurface : AppTheme.onPrimary

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    leftPadding: 18
    rightPadding: 18
    implicitHeight: 40
    opacity: enabled || busy ? 1 : 0.5

    contentItem: Row {
        spacing: 8
        BusyIndicator {
            objectName: "buttonSpinner"
            visible: control.busy
            running: control.busy
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
        }
        StudioIcon {
            visible: !control.busy && control.iconName !== ""
            name: control.iconName
            size: 18
            color: control.foreground
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            color: control.foreground
            font.pixelSize: 14
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        radius: height / 2
        color: control.outlined ? (control.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent")
                                : (control.hovered ? Qt.lighter(AppTheme.primary, 1.1)
                                                   : AppTheme.primary)
        border.width: control.outlined ? 1 : 0
        border.color: Qt.rgba(1, 1, 1, 0.3)
    }
}
