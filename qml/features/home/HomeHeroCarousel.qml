import QtQuick
import Orvane

// The first trending tracks as slides that advance every 7 seconds (420 ms, ease-out cubic),
// with a row of dots. The timer rules live in HeroCarouselController. For the keyboard only the
// slide on screen is there: Left and Right show the previous or next one (the focus stays on the
// same button), and the carousel holds still while the focus is in it. A list of slides for
// screen readers.
Item {
    id: carousel
    objectName: "HomeHeroCarousel"

    // A track list model (TrackListModel).
    property var tracks: null
    property bool mobile: false
    readonly property alias controller: controller
    readonly property int slideCount: slides.count
    readonly property bool focusWithin: {
        for (let item = Window.activeFocusItem; item; item = item.parent) {
            if (item === carousel)
                return true
        }
        return false
    }

    // Shows the slide `step` away (wrapping) at once; the focus moves to the same button there.
    function step(step) {
        const count = slides.count
        if (count < 2)
            return
        const focused = Window.activeFocusItem
        const name = focused ? focused.objectName : ""
        const next = (controller.currentIndex + step + count) % count
        slideAnimation.stop()
        slides.contentX = next * slides.width
        controller.pageChanged(next)
        controller.arm()
        const slide = slides.itemAtIndex(next)
        if (slide)
            slide.focusControl(name)
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Left || event.key === Qt.Key_Right) {
            carousel.step(event.key === Qt.Key_Right ? 1 : -1)
            event.accepted = true
        }
    }

    implicitHeight: (mobile ? 300 : 360) + 22

    HeroCarouselController {
        id: controller
        slideCount: carousel.tracks ? carousel.tracks.count : 0
        active: carousel.visible && !carousel.focusWithin
        onAnimateTo: (index) => {
            slideAnimation.stop()
            slideAnimation.to = index * slides.width
            slideAnimation.page = index
            slideAnimation.start()
        }
        onJumpTo: (index) => {
            slideAnimation.stop()
            slides.contentX = index * slides.width
        }
    }

    NumberAnimation {
        id: slideAnimation
        property int page: 0
        target: slides
        property: "contentX"
        duration: controller.animationDuration
        easing.type: Easing.OutCubic
        onFinished: controller.pageChanged(page)
    }

    ListView {
        id: slides
        objectName: "heroSlides"
        width: parent.width
        height: carousel.mobile ? 300 : 360
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: carousel.tracks
        Accessible.role: Accessible.List
        Accessible.name: "Trending highlights"
        // The few slides stay built: the carousel turns every few seconds for as long as the
        // page is open, and rebuilding a slide each time is work and heap churn for nothing.
        cacheBuffer: Math.max(0, width * (count - 1))
        delegate: HeroSlide {
            required track
            required property int index
            width: slides.width
            height: slides.height
            mobile: carousel.mobile
            position: index + 1
            count: slides.count
            // Off screen a slide is out of the keyboard's and the reader's way.
            visible: index === controller.currentIndex || slideAnimation.running || slides.moving
        }
        onMovementEnded: controller.pageChanged(Math.round(contentX / Math.max(1, width)))
        onWidthChanged: contentX = controller.currentIndex * width
    }

    CornerMask {
        anchors.fill: slides
        radius: 24
    }

    Row {
        objectName: "heroDots"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: 6

        Repeater {
            model: slides.count
            Rectangle {
                required property int index
                Accessible.ignored: true
                height: 6
                width: index === controller.currentIndex ? 20 : 6
                radius: 3
                color: index === controller.currentIndex ? "#8B5CF6" : Qt.rgba(1, 1, 1, 0.35)
                Behavior on width { NumberAnimation { duration: 200 } }
            }
        }
    }
}
