import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// LocaleSelector: the interface language switch of the sidebar. A small round badge when the
// sidebar is collapsed, a full-width box with caption and current language when expanded.
// Choosing an entry asks the language controller to switch; nothing else happens here.
Item {
    id: root
    objectName: "LocaleSelector"

    property bool collapsed: false
    property bool compact: false
    property var controller: AppScope.localeController

    readonly property bool russian: controller !== null && controller.locale === "ru"
    readonly property string currentName: russian ? qsTr("Russian") : qsTr("English")
    readonly property string toolTipText: qsTr("Change language")
    readonly property alias menuOpen: menu.opened

    implicitWidth: collapsed ? 40 : 220
    implicitHeight: collapsed ? 40 : (compact ? 44 : 52)

    function choose(languageCode) {
        if (controller)
            controller.setLocale(languageCode)
    }
    function openMenu() {
        // The current language is the menu's initial value.
        menu.currentIndex = russian ? 1 : 0
        menu.open()
    }

    AbstractButton {
        id: button
        objectName: "localeSelectorButton"
        anchors.fill: parent
        hoverEnabled: true
        // Tab reaches it; a click does not take the keyboard from the shell's shortcuts (Space
        // is play/pause).
        focusPolicy: Qt.TabFocus
        onClicked: root.openMenu()

        Accessible.name: qsTr("Language: %1").arg(root.currentName)
        Accessible.description: root.toolTipText

        ToolTip.visible: hovered && !menu.opened
        ToolTip.delay: 500
        ToolTip.text: root.toolTipText

        background: Rectangle {
            radius: root.collapsed ? width / 2 : 8
            color: button.hovered ? AppTheme.accentSoft : Qt.rgba(1, 1, 1, 0.06)
            border.width: root.collapsed ? 0 : 1
            border.color: Qt.rgba(1, 1, 1, 0.10)
        }

        contentItem: Item {
            Image {
                objectName: "localeBadgeIcon"
                Accessible.ignored: true
                visible: root.collapsed
                anchors.centerIn: parent
                width: 20
                height: 20
                sourceSize: Qt.size(20, 20)
                source: "qrc:/qt/qml/Orvane/assets/icons/language.svg"
            }

            RowLayout {
                visible: !root.collapsed
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 8
                spacing: 10

                Image {
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    sourceSize: Qt.size(20, 20)
                    source: "qrc:/qt/qml/Orvane/assets/icons/language.svg"
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        objectName: "localeCaption"
                        textFormat: Text.PlainText
                        text: qsTr("Language")
                        color: AppTheme.textSecondary
                        font.pixelSize: 11
                    }
                    Label {
                        objectName: "localeName"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: root.currentName
                        color: AppTheme.onSurface
                        font.pixelSize: root.compact ? 13 : 14
                        font.bold: true
                        elide: Text.ElideRight
                    }
                }
                Image {
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    sourceSize: Qt.size(20, 20)
                    source: "qrc:/qt/qml/Orvane/assets/icons/arrow_drop_down.svg"
                }
            }
        }
    }

    Menu {
        id: menu
        objectName: "localeMenu"
        y: button.height

        MenuItem {
            objectName: "localeEnglish"
            text: qsTr("English")
            font.bold: !root.russian
            onTriggered: root.choose("en")
        }
        MenuItem {
            objectName: "localeRussian"
            text: qsTr("Russian")
            font.bold: root.russian
            onTriggered: root.choose("ru")
        }
    }
}
