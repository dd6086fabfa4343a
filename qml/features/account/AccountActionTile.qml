import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Orvane

// One entry of the actions card: icon, title and subtitle; the whole row is clickable.
AbstractButton {
    id: tile

    property url iconSource
    property string title
    property string subtitle

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    Accessible.name: title
    Accessible.description: subtitle
    implicitHeight: content.implicitHeight + 20
    padding: 10

    background: Rectangle {
        radius: 10
        color: tile.hovered ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
    }

    contentItem: RowLayout {
        id: content
        spacing: 14

        Rectangle {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: 10
            color: AppTheme.accentSoft
            IconImage {
                anchors.centerIn: parent
                source: tile.iconSource
                sourceSize: Qt.size(20, 20)
                color: AppTheme.primary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: tile.title
                color: AppTheme.onSurface
                font.pixelSize: 14
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: tile.subtitle
                color: AppTheme.textSecondary
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }
        IconImage {
            source: "qrc:/qt/qml/Orvane/assets/icons/shell_chevron_right.svg"
            sourceSize: Qt.size(18, 18)
            color: AppTheme.textSecondary
        }
    }
}
