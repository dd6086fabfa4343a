import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The shell's left column: brand and toggle, language selector, navigation, the user's area
// and "Legal & About". 80 wide when collapsed, 260 when expanded; a window narrower than 1120
// forces the collapsed form and hides the toggle.
Rectangle {
    id: sidebar
    objectName: "Sidebar"

    property var items: []
    property int selectedIndex: 0
    property string userDisplayName
    property string userEmail
    property bool compact: false
    property bool forceCollapsed: false
    property bool _collapsed: false

    readonly property bool collapsed: forceCollapsed || _collapsed
    readonly property bool signedIn: ShellRules.showsSignedIn(userEmail)

    signal select(int index)
    signal signInRequested()
    signal signOutRequested()
    signal navigate(string path)

    function toggle() { _collapsed = !_collapsed }

    implicitWidth: ShellRules.sidebarWidth(forceCollapsed, _collapsed)
    color: "transparent"

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 16
        anchors.bottomMargin: 12
        anchors.leftMargin: sidebar.collapsed ? 8 : 16
        anchors.rightMargin: sidebar.collapsed ? 8 : 16
        spacing: 16

        // Header: brand mark and, unless forced collapsed, the toggle.
        RowLayout {
            objectName: "sidebarHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            spacing: 4

            Item {
                visible: sidebar.collapsed
                Layout.fillWidth: true
            }
            SidebarBrandMark {
                Layout.fillWidth: !sidebar.collapsed
                Layout.leftMargin: sidebar.collapsed ? 0 : 8
                compact: sidebar.compact
                showLabel: !sidebar.collapsed
            }
            ShellIconButton {
                objectName: "sidebarToggle"
                visible: !sidebar.forceCollapsed
                iconSize: 20
                iconSource: sidebar.collapsed
                            ? "qrc:/qt/qml/Orvane/assets/icons/shell_chevron_right.svg"
                            : "qrc:/qt/qml/Orvane/assets/icons/shell_chevron_left.svg"
                tip: sidebar.collapsed ? qsTr("Expand sidebar") : qsTr("Collapse sidebar")
                iconColor: AppTheme.textSecondary
                onClicked: sidebar.toggle()
            }
            Item {
                visible: sidebar.collapsed
                Layout.fillWidth: true
            }
        }

        LocaleSelector {
            id: localeSelector
            Layout.alignment: sidebar.collapsed ? Qt.AlignHCenter : Qt.AlignLeft
            Layout.fillWidth: !sidebar.collapsed
            Layout.preferredHeight: implicitHeight
            Layout.preferredWidth: sidebar.collapsed ? implicitWidth : -1
            collapsed: sidebar.collapsed
            compact: sidebar.compact
        }

        ListView {
            id: navigation
            objectName: "sidebarNavigation"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 4
            boundsBehavior: Flickable.StopAtBounds
            model: sidebar.items
            // Tab reaches each entry; Up and Down move between them.
            ArrowNavigation.enabled: true
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Navigation")
            delegate: SidebarItem {
                required property var modelData
                required property int index
                objectName: "sidebarItem_" + modelData.path
                width: navigation.width
                label: modelData.label
                iconSource: "qrc:/qt/qml/Orvane/assets/icons/shell_" + modelData.icon + ".svg"
                selectedIconSource: "qrc:/qt/qml/Orvane/assets/icons/shell_" + modelData.icon
                                    + "_filled.svg"
                selected: index === sidebar.selectedIndex
                collapsed: sidebar.collapsed
                compact: sidebar.compact
                onClicked: sidebar.select(index)
            }
        }

        DownloadsIndicator {
            Layout.fillWidth: true
            collapsed: sidebar.collapsed
            onOpen: sidebar.navigate("/library")
        }

        // The user's area.
        SignInPrompt {
            visible: !sidebar.collapsed && !sidebar.signedIn
            Layout.fillWidth: true
            onSignInRequested: sidebar.signInRequested()
        }
        UserProfileCard {
            visible: !sidebar.collapsed && sidebar.signedIn
            Layout.fillWidth: true
            displayName: sidebar.userDisplayName
            email: sidebar.userEmail
            onNavigate: (path) => sidebar.navigate(path)
            onSignOutRequested: sidebar.signOutRequested()
        }
        ShellIconButton {
            objectName: "sidebarSignOutButton"
            visible: sidebar.collapsed && sidebar.signedIn
            Layout.alignment: Qt.AlignHCenter
            iconSource: "qrc:/qt/qml/Orvane/assets/icons/shell_logout.svg"
            tip: qsTr("Sign out")
            onClicked: sidebar.signOutRequested()
        }

        // "Legal & About"
        AbstractButton {
            id: legal
            objectName: "legalAboutLink"
            visible: !sidebar.collapsed
            Layout.fillWidth: true
            implicitHeight: 36
            text: "Legal & About"
            focusPolicy: Qt.TabFocus
            hoverEnabled: true
            onClicked: sidebar.navigate("/legal")
            contentItem: Row {
                spacing: 10
                leftPadding: 8
                ShellIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/qt/qml/Orvane/assets/icons/shell_info.svg"
                    size: 18
                    color: AppTheme.textSecondary
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: legal.text
                    color: legal.hovered ? AppTheme.onSurface : AppTheme.textSecondary
                    font.pixelSize: 13
                }
            }
            background: Item {}
        }
        ShellIconButton {
            objectName: "legalAboutButton"
            visible: sidebar.collapsed
            Layout.alignment: Qt.AlignHCenter
            iconSource: "qrc:/qt/qml/Orvane/assets/icons/shell_info.svg"
            iconSize: 20
            iconColor: AppTheme.textSecondary
            tip: "Legal & About"
            onClicked: sidebar.navigate("/legal")
        }
    }
}
