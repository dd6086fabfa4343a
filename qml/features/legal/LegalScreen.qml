import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane

// The platform's legal documents and the contact link, each opened outside the application.
Item {
    id: screen
    objectName: "LegalScreen"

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
            width: Math.min(flick.width - 64, 760)
            spacing: 12

            Text {
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
                Accessible.name: text
                text: "Legal & About"
                color: AppTheme.onSurface
                font.pixelSize: 30
                font.weight: Font.Bold
            }
            Text {
                textFormat: Text.PlainText
                Layout.bottomMargin: 12
                text: "OrvaneAI Music"
                color: AppTheme.textSecondary
                font.pixelSize: 14
            }
            Repeater {
                model: LegalLinks.documents
                LegalLinkTile {
                    required property var modelData
                    objectName: "legalLink_" + modelData.icon
                    Layout.fillWidth: true
                    link: modelData
                    onClicked: AppScope.externalLinks.openLink(modelData.url)
                }
            }
            LegalLinkTile {
                objectName: "contactLink"
                Layout.fillWidth: true
                Layout.topMargin: 24
                link: LegalLinks.contact
                onClicked: AppScope.externalLinks.openLink(link.url)
            }
        }
    }
}
