import QtQuick
import QtQuick.Controls
import Orvane

// The start page: logo, word mark and pulse on a dark diagonal gradient. It hands over to
// "/" 1600 ms after it is first shown; its timer goes with the page.
Item {
    id: splash
    objectName: "SplashScreen"

    property int handOverMs: 1600

    Canvas {
        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            const g = ctx.createLinearGradient(0, 0, width, height)
            g.addColorStop(0, "#0b1a10")
            g.addColorStop(0.5, "#060606")
            g.addColorStop(1, "#121212")
            ctx.fillStyle = g
            ctx.fillRect(0, 0, width, height)
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 24

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120

            // Soft shadow under the box.
            Repeater {
                model: 4
                Rectangle {
                    required property int index
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 6
                    width: 120 + index * 6
                    height: width
                    radius: 30 + index * 3
                    color: Qt.rgba(0, 0, 0, 0.12)
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 28
                color: Qt.rgba(1, 1, 1, 0.08)
                border.color: Qt.rgba(1, 1, 1, 0.12)
            }
            Image {
                objectName: "splashLogo"
                anchors.centerIn: parent
                width: 72
                height: 72
                sourceSize: Qt.size(144, 144)
                source: "qrc:/qt/qml/Orvane/assets/logo/orvane_logo_white.svg"
            }
        }

        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Music")
            color: AppTheme.onSurface
            font.pixelSize: 28
            font.weight: Font.Bold
            font.letterSpacing: 1.2
        }

        PulseIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    Timer {
        objectName: "splashTimer"
        interval: splash.handOverMs
        running: true
        onTriggered: {
            const router = AppScope.router
            if (router && router.routeName === "splash")
                router.go("/")
        }
    }
}
