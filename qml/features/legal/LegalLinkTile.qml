import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Orvane

// One legal link: icon, title above subtitle, and an open-in-new-window mark at the end.
AbstractButton {
    id: tile

    property var link: ({})

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    Accessible.name: tile.link.title || ""
    Accessible.description: tile.link.subtitle || ""
    padding: 16
    implicitHeight: content.implicitHeight + 32

    background: Rectangle {
        radius: 14
        color: tile.hovered ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(1, 1, 1, 0.04)
        border.color: Qt.rgba(1, 1, 1, 0.06)
    }

    contentItem: RowLayout {
        id: content
        spacing: 16

        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 12
            color: AppTheme.accentSoft
            IconImage {
                anchors.centerIn: parent
                source: tile.link.icon
                        ? "qrc:/qt/qml/Orvane/assets/icons/legal_" + tile.link.icon + ".svg"
                        : ""
                sourceSize: Qt.size(22, 22)
                color: AppTheme.primary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                objectName: "linkTitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: tile.link.title || ""
                color: AppTheme.onSurface
                font.pixelSize: 15
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: tile.link.subtitle || ""
                color: AppTheme.textSecondary
                font.pixelSize: 13
                elide: Text.ElideRight
            }
        }
        IconImage {
            source: "qrc:/qt/qml/Orvane/assets/icons/legal_open_in_new.svg"
            sourceSize: Qt.size(18, 18)
            color: AppTheme.textSecondary
        }
    }
}
