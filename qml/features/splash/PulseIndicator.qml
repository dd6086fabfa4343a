import QtQuick
import Orvane

// A breathing spinner: v runs 0 -> 1 -> 0 (1400 ms each way). The arc's colour moves from the
// accent to white, the glow's strength and size grow with v, and the whole scales with it.
Item {
    id: pulse
    objectName: "PulseIndicator"

    property real v: 0
    readonly property color arcColor: Qt.rgba(
        AppTheme.primary.r + (1 - AppTheme.primary.r) * v,
        AppTheme.primary.g + (1 - AppTheme.primary.g) * v,
        AppTheme.primary.b + (1 - AppTheme.primary.b) * v, 1)

    implicitWidth: 64
    implicitHeight: 64
    scale: 0.85 + 0.25 * v

    SequentialAnimation on v {
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 1400; easing.type: Easing.InOutSine }
        NumberAnimation { from: 1; to: 0; duration: 1400; easing.type: Easing.InOutSine }
    }

    // The glow: accent at opacity v * 0.5, spreading 20 + 20 * v beyond the circle.
    Canvas {
        id: glow
        readonly property real blur: 20 + 20 * pulse.v
        anchors.centerIn: parent
        width: pulse.width + 2 * 40
        height: width
        onBlurChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const c = width / 2
            const inner = pulse.width / 2 - 8
            const g = ctx.createRadialGradient(c, c, inner, c, c, inner + blur)
            const a = AppTheme.primary
            g.addColorStop(0, Qt.rgba(a.r, a.g, a.b, pulse.v * 0.5))
            g.addColorStop(1, Qt.rgba(a.r, a.g, a.b, 0))
            ctx.fillStyle = g
            ctx.beginPath()
            ctx.arc(c, c, inner + blur, 0, 2 * Math.PI)
            ctx.fill()
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: pulse.width - 8
        height: width
        radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.04)
    }

    // The spinner: a 270 degree arc, stroke 4, turning.
    Canvas {
        id: arc
        anchors.fill: parent
        property color stroke: pulse.arcColor
        onStrokeChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = 4
            ctx.lineCap = "round"
            ctx.strokeStyle = stroke
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, width / 2 - 12, 0, 1.5 * Math.PI)
            ctx.stroke()
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }
}
