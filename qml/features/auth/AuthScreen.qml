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
        session: AppScope.authController
        externalLinks: AppScope.externalLinks
        onSignedIn: AppScope.router.go("/")
        onMessage: text => Notices.show(text, { displayMs: 4000 })
        onFailed: text => Notices.show(text, { error: true })
    }
    // Opened after the session expired: say why once. The keyboard starts in the first field.
    Component.onCompleted: {
        form.announcePending()
        emailField.input.forceActiveFocus()
    }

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
            Accessible.role: Accessible.Heading
            Accessible.name: text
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
                Accessible.ignored: true
                Layout.alignment: Qt.AlignHCenter
                name: "library_lock"
                size: 64
                color: AppTheme.primary
            }
            Text {
                objectName: "heading"
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
                Accessible.name: text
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

            // Terms line: a tap on its words flips the box (the box itself is what the keyboard
            // and screen readers use); the two links are buttons of their own.
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                CheckBox {
                    id: termsBox
                    objectName: "termsCheckBox"
                    Layout.alignment: Qt.AlignTop
                    checked: form.acceptedTerms
                    enabled: !form.loading
                    focusPolicy: Qt.TabFocus
                    Accessible.name: termsText.text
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
                Flow {
                    id: termsText
                    objectName: "termsText"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 4
                    readonly property string lead: form.isSignUp ? "By registering, you agree to the"
                                                                 : "By signing in, you agree to the"
                    readonly property string text: lead + " Terms of Service and Privacy Policy"

                    Text {
                        objectName: "termsLead"
                        textFormat: Text.PlainText
                        Accessible.ignored: true
                        text: termsText.lead
                        color: AppTheme.textSecondary
                        font.pixelSize: 13
                        TapHandler {
                            enabled: !form.loading
                            onTapped: form.toggleTerms()
                        }
                    }
                    TermsLink {
                        objectName: "termsLink"
                        text: "Terms of Service"
                        enabled: !form.loading
                        onClicked: form.openLink(form.termsUrl)
                    }
                    Text {
                        textFormat: Text.PlainText
                        Accessible.ignored: true
                        text: "and"
                        color: AppTheme.textSecondary
                        font.pixelSize: 13
                        TapHandler {
                            enabled: !form.loading
                            onTapped: form.toggleTerms()
                        }
                    }
                    TermsLink {
                        objectName: "privacyLink"
                        text: "Privacy Policy"
                        enabled: !form.loading
                        onClicked: form.openLink(form.privacyUrl)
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
