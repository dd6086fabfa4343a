import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Orvane

// The signed-in user's card; a click opens the profile menu over it.
AbstractButton {
    id: card
    objectName: "UserProfileCard"

    property string displayName
    property string email
    readonly property alias menuOpen: menu.opened

    signal navigate(string path)
    signal signOutRequested()

    // Runs one menu entry by its value.
    function choose(value) {
        switch (value) {
        case "profile": navigate("/account"); break
        case "subscription": navigate("/billing"); break
        case "billing": navigate("/billing"); break
        case "signout": signOutRequested(); break
        }
    }

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    implicitHeight: 64
    onClicked: menu.open()

    Accessible.name: "Profile menu"
    Accessible.description: card.email

    ToolTip.visible: hovered && !menu.opened
    ToolTip.delay: 500
    ToolTip.text: "Profile menu"

    background: Rectangle {
        radius: 12
        color: card.hovered ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(1, 1, 1, 0.05)
    }

    contentItem: RowLayout {
        spacing: 12

        Rectangle {
            Layout.leftMargin: 12
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: 18
            color: AppTheme.accentSoft
            IconImage {
                anchors.centerIn: parent
                source: "qrc:/qt/qml/Orvane/assets/icons/shell_person.svg"
                sourceSize: Qt.size(20, 20)
                color: AppTheme.primary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "profileName"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: card.displayName.trim() !== ""
                text: card.displayName
                color: AppTheme.onSurface
                font.pixelSize: 14
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "profileEmail"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: card.email
                color: AppTheme.textSecondary
                font.pixelSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        IconImage {
            Layout.rightMargin: 8
            source: "qrc:/qt/qml/Orvane/assets/icons/shell_expand_more.svg"
            sourceSize: Qt.size(20, 20)
            color: AppTheme.textSecondary
        }
    }

    Menu {
        id: menu
        objectName: "profileMenu"
        y: card.height - implicitHeight
        width: card.width

        background: Rectangle {
            implicitWidth: 200
            radius: 12
            color: AppTheme.background
            border.color: Qt.rgba(1, 1, 1, 0.1)
        }

        ProfileMenuItem {
            value: "profile"
            text: "Profile"
            iconSource: "qrc:/qt/qml/Orvane/assets/icons/shell_person.svg"
            onTriggered: card.choose(value)
        }
        ProfileMenuItem {
            value: "subscription"
            text: "Subscription"
            iconSource: "qrc:/qt/qml/Orvane/assets/icons/shell_premium.svg"
            onTriggered: card.choose(value)
        }
        ProfileMenuItem {
            value: "billing"
            text: "Billing"
            iconSource: "qrc:/qt/qml/Orvane/assets/icons/shell_receipt.svg"
            onTriggered: card.choose(value)
        }
        MenuSeparator {
            contentItem: Rectangle {
                implicitHeight: 1
                color: AppTheme.divider
            }
        }
        ProfileMenuItem {
            value: "signout"
            text: "Sign out"
            iconSource: "qrc:/qt/qml/Orvane/assets/icons/shell_logout.svg"
            onTriggered: card.choose(value)
        }
    }
}
