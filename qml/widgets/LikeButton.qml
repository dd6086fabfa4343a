import QtQuick
import QtQuick.Controls
import Orvane

// The heart of the track views: filled pink when liked, outlined otherwise. Read as the toggle
// "Like", checked while the track is liked.
ToolButton {
    id: control
    objectName: "likeButton"

    property bool liked: false
    property color idleColor: AppTheme.textSecondary
    property int iconSize: 20

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    padding: 6
    display: AbstractButton.IconOnly
    icon.source: "qrc:/qt/qml/Orvane/assets/icons/" + (liked ? "widget_favorite"
                                                             : "widget_favorite_border") + ".svg"
    icon.width: iconSize
    icon.height: iconSize
    icon.color: liked ? "#EC4899" : idleColor

    Accessible.name: "Like"
    Accessible.description: liked ? "Liked" : "Not liked"
    // Checked while liked; the state is the library's: a click asks for the change and the
    // box follows once it is made.
    checkable: true
    checked: liked
    onToggled: checked = Qt.binding(() => control.liked)

    ToolTip.visible: hovered
    ToolTip.delay: 500
    ToolTip.text: liked ? "Remove from liked" : "Add to liked"

    background: Rectangle {
        implicitWidth: control.iconSize + 12
        implicitHeight: control.iconSize + 12
        radius: width / 2
        color: control.hovered ? Qt.rgba(1, 1, 1, 0.10) : "transparent"
    }
}
