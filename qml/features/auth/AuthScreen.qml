import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// "/auth/sign-in", outside the shell: sign in or create an account with e-mail and password
// after accepting the terms; back to "/" as soon as the session holds a token.
Rectangle {
    id: screen
    objectName: "AuthScreen"

    color: AppTheme.background

    AuthForm {
        id: form
        onSignedIn: AppScope.router.go("/")
        onMessage: text => Notices.show(text, { displayMs: 4000 })
        onFailed: text => Notices.show(text, { error: true })
    }
    // Opened after the session expired: say why once.
    Component.onCompleted: form.announcePending()

    function submit() {
        form.submit(emailField.text, passwordField.text, nameField.text)
    }

    // Title bar.
    RowLayout {
        id: titleBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        height: 56
        spacing: 8

        LibraryIconButton {
            objectName: "closeButton"
            iconName: "library_close"
            tip: "Back to Home"
            onClicked: AppScope.router.go("/")
        }
        Text {
            objectName: "titleBarText"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: form.isSignUp ? "Create account" : "Sign in"
            color: AppTheme.onSurface
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
    }

    Flickable {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: Math.min(420, parent.width - 48)
            x: (parent.width - width) / 2
            y: Math.max(24, (screen.height - titleBar.height - implicitHeight) / 2 - 40)
            spacing: 16

            WidgetIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "library_lock"
                size: 64
                color: AppTheme.primary
            }
            Text {
                objectName: "heading"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: form.isSignUp ? "Join AI Music" : "Welcome back"
                color: AppTheme.onSurface
                font.pixelSize: 28
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: form.isSignUp
                      ? "Create an account with email and password to sync likes, playlists, and listening history."
                      : "Sign in with email and password to access your library and playlists."
                color: AppTheme.textSecondary
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            AuthField {
                id: emailField
                objectName: "emailField"
                Layout.fillWidth: true
                Layout.topMargin: 8
                label: "Email"
                iconName: "library_mail"
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                enabled: !form.loading
                onAccepted: screen.submit()
            }
            AuthField {
                id: nameField
                objectName: "displayNameField"
                Layout.fillWidth: true
                visible: form.isSignUp
                label: "Display name (optional)"
                iconName: "library_person"
                enabled: !form.loading
                onAccepted: screen.submit()
            }
            AuthField {
                id: passwordField
                objectName: "passwordField"
                Layout.fillWidth: true
                label: "Password"
                iconName: "library_lock"
                echoMode: TextInput.Password
                passwordCharacter: "•"
                enabled: !form.loading
                onAccepted: screen.submit()
            }

            // Terms line: a tap anywhere on it flips the box.
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                CheckBox {
                    id: termsBox
                    objectName: "termsCheckBox"
                    checked: form.acceptedTerms
                    enabled: !form.loading
                    focusPolicy: Qt.NoFocus
                    onToggled: form.acceptedTerms = checkState === Qt.Checked
                    // The theme's box, not the style's (whose outline vanishes on a dark page).
                    indicator: Rectangle {
                        implicitWidth: 18
                        implicitHeight: 18
                        x: termsBox.leftPadding
                        y: (termsBox.height - height) / 2
                        radius: 4
                        color: termsBox.checked ? AppTheme.primary : "transparent"
                        border.width: termsBox.checked ? 0 : 1.5
                        border.color: AppTheme.textSecondary
                        opacity: termsBox.enabled ? 1 : 0.5
                        WidgetIcon {
                            anchors.centerIn: parent
                            name: "studio_check"
                            size: 14
                            color: AppTheme.onPrimary
                            visible: termsBox.checked
                        }
                    }
                }
                Text {
                    id: termsText
                    objectName: "termsText"
                    Layout.fillWidth: true
                    readonly property string accent: AppTheme.primary.toString()
                    textFormat: Text.StyledText
                    wrapMode: Text.WordWrap
                    color: AppTheme.textSecondary
                    font.pixelSize: 13
                    linkColor: AppTheme.primary
                    text: (form.isSignUp ? "By registering, you agree to the "
                                         : "By signing in, you agree to the ")
                          + "<a href=\"terms\"><u>" + "Terms of Service" + "</u></a>"
                          + " and "
                          + "<a href=\"privacy\"><u>" + "Privacy Policy" + "</u></a>"
                    onLinkActivated: link => form.openLink(link === "terms" ? form.termsUrl
                                                                              : form.privacyUrl)
                    MouseArea {
                        anchors.fill: parent
                        enabled: !form.loading
                        cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor
                                                               : Qt.ArrowCursor
                        onClicked: mouse => {
                            const link = parent.linkAt(mouse.x, mouse.y)
                            if (link !== "")
                                parent.linkActivated(link)
                            else
                                form.toggleTerms()
                        }
                    }
                }
            }

            LibraryButton {
                id: mainButton
                objectName: "submitButton"
                Layout.fillWidth: true
                Layout.topMargin: 8
                enabled: form.canSubmit
                text: form.loading ? "Please wait..."
                                   : form.isSignUp ? "Create account" : "Sign in"
                onClicked: screen.submit()
            }
            LibraryButton {
                objectName: "modeSwitchButton"
                Layout.alignment: Qt.AlignHCenter
                kind: "text"
                iconName: "library_swap"
                iconColor: AppTheme.primary
                enabled: !form.loading
                text: form.isSignUp ? "Have an account? Sign in"
                                    : "New here? Create account"
                onClicked: form.toggleMode()
            }
            LibraryButton {
                objectName: "backHomeButton"
                Layout.alignment: Qt.AlignHCenter
                kind: "text"
                iconName: "library_home"
                iconColor: AppTheme.primary
                text: "Back to Home"
                onClicked: AppScope.router.go("/")
            }
        }
    }
}
