import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The signed-in user as far as the session knows it (the e-mail), with the subscription,
// billing, studio, legal and sign-out actions. Signed out it shows the same layout.
Item {
    id: screen
    objectName: "AccountScreen"

    readonly property var auth: AppScope.authController
    readonly property string email: auth ? auth.userEmail : ""
    readonly property string userName: AccountView.userName(email)
    readonly property string displayEmail: AccountView.displayEmail(email)

    AccountController {
        id: account
        session: AppScope.authController
        router: AppScope.router
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 64
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            x: 32
            y: 32
            width: flick.width - 64
            spacing: 24

            ColumnLayout {
                spacing: 6
                Text {
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    text: "Profile"
                    color: AppTheme.onSurface
                    font.pixelSize: 30
                    font.weight: Font.Bold
                }
                Text {
                    textFormat: Text.PlainText
                    text: "Manage your account and creator workspace."
                    color: AppTheme.textSecondary
                    font.pixelSize: 14
                }
            }

            Rectangle {
                objectName: "profileCard"
                Layout.fillWidth: true
                implicitHeight: profileRow.implicitHeight + 48
                radius: 16
                color: Qt.rgba(1, 1, 1, 0.05)
                border.color: Qt.rgba(1, 1, 1, 0.08)

                RowLayout {
                    id: profileRow
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 20

                    Rectangle {
                        Layout.preferredWidth: 72
                        Layout.preferredHeight: 72
                        radius: 36
                        gradient: Gradient {
                            GradientStop { position: 0; color: AppTheme.primary }
                            GradientStop { position: 1; color: "#0E5A2A" }
                        }
                        Text {
                            objectName: "avatarLetter"
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            text: AccountView.avatarLetter(screen.userName)
                            color: AppTheme.onPrimary
                            font.pixelSize: 30
                            font.weight: Font.Bold
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Text {
                            objectName: "userName"
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: screen.userName
                            color: AppTheme.onSurface
                            font.pixelSize: 26
                            font.weight: Font.Bold
                            elide: Text.ElideRight
                        }
                        Text {
                            objectName: "displayEmail"
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: screen.displayEmail
                            color: AppTheme.textSecondary
                            font.pixelSize: 14
                            elide: Text.ElideRight
                        }
                    }
                    ShellFilledButton {
                        objectName: "subscriptionButton"
                        text: "Subscription"
                        iconSource: "qrc:/qt/qml/Orvane/assets/icons/shell_premium.svg"
                        onClicked: AppScope.router.go("/billing")
                    }
                    OutlinedActionButton {
                        objectName: "billingButton"
                        text: "Billing"
                        iconSource: "qrc:/qt/qml/Orvane/assets/icons/shell_receipt.svg"
                        onClicked: AppScope.router.go("/billing")
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 24

                Rectangle {
                    objectName: "accountCard"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    implicitHeight: accountColumn.implicitHeight + 40
                    radius: 16
                    color: Qt.rgba(1, 1, 1, 0.05)
                    border.color: Qt.rgba(1, 1, 1, 0.08)

                    ColumnLayout {
                        id: accountColumn
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 20
                        spacing: 14

                        Text {
                            textFormat: Text.PlainText
                            text: "Account"
                            color: AppTheme.onSurface
                            font.pixelSize: 18
                            font.weight: Font.Bold
                        }
                        MetaRow {
                            objectName: "emailRow"
                            Layout.fillWidth: true
                            label: "Email"
                            value: screen.displayEmail
                        }
                        MetaRow {
                            Layout.fillWidth: true
                            label: "Workspace"
                            value: "Orvane Music Desktop"
                        }
                        MetaRow {
                            objectName: "statusRow"
                            Layout.fillWidth: true
                            label: "Status"
                            value: AccountView.statusText(AppScope.authStatus)
                        }
                    }
                }

                Rectangle {
                    objectName: "actionsCard"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    implicitHeight: actionsColumn.implicitHeight + 40
                    radius: 16
                    color: Qt.rgba(1, 1, 1, 0.05)
                    border.color: Qt.rgba(1, 1, 1, 0.08)

                    ColumnLayout {
                        id: actionsColumn
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 20
                        spacing: 4

                        Text {
                            textFormat: Text.PlainText
                            Layout.bottomMargin: 8
                            text: "Actions"
                            color: AppTheme.onSurface
                            font.pixelSize: 18
                            font.weight: Font.Bold
                        }
                        AccountActionTile {
                            objectName: "studioAction"
                            Layout.fillWidth: true
                            iconSource: "qrc:/qt/qml/Orvane/assets/icons/shell_rocket.svg"
                            title: "Open AI Studio"
                            subtitle: "Create artists, bands and releases"
                            onClicked: AppScope.router.go("/ai-studio")
                        }
                        AccountActionTile {
                            objectName: "legalAction"
                            Layout.fillWidth: true
                            iconSource: "qrc:/qt/qml/Orvane/assets/icons/shell_info.svg"
                            title: "Legal & About"
                            subtitle: "Open policies and product information"
                            onClicked: AppScope.router.go("/legal")
                        }
                        AccountActionTile {
                            objectName: "signOutAction"
                            Layout.fillWidth: true
                            enabled: !account.signingOut
                            iconSource: "qrc:/qt/qml/Orvane/assets/icons/shell_logout.svg"
                            title: "Sign out"
                            subtitle: "End current desktop session"
                            onClicked: account.signOut()
                        }
                    }
                }
            }

            DownloadsCard {
                Layout.fillWidth: true
                visible: AppScope.downloads !== null && AppScope.downloads.signedIn
            }
        }
    }
}
