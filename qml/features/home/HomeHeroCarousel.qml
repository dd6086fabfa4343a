import QtQuick
import Orvane

// The first trending tracks as slides that advance every 7 seconds (420 ms, ease-out cubic),
// with a row of dots. The timer rules live in HeroCarouselController.
Item {
    id: carousel
    objectName: "HomeHeroCarousel"

    // A track list model (TrackListModel).
    property var tracks: null
    property bool mobile: false
    readonly property alias controller: controller
    readonly property int slideCount: slides.count

    implicitHeight: (mobile ? 300 : 360) + 22

    HeroCarouselController {
        id: controller
        slideCount: carousel.tracks ? carousel.tracks.count : 0
        active: carousel.visible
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
        // The few slides stay built: the carousel turns every few seconds for as long as the
        // page is open, and rebuilding a slide each time is work and heap churn for nothing.
        cacheBuffer: Math.max(0, width * (count - 1))
        delegate: HeroSlide {
            required track
            width: slides.width
            height: slides.height
            mobile: carousel.mobile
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
                height: 6
                width: index === controller.currentIndex ? 20 : 6
                radius: 3
                color: index === controller.currentIndex ? "#8B5CF6" : Qt.rgba(1, 1, 1, 0.35)
                Behavior on width { NumberAnimation { duration: 200 } }
            }
        }
    }
}
