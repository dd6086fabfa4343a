/*
 * Runs a slide index and a repeating timer, and leaves all movement to the view through signals. A
 * tick does not change the index: it emits animateTo, and the index follows once the view reports
 * its page through pageChanged().
 */
#include "presentation/home/hero_carousel_controller.h"

namespace orvane {

HeroCarouselController::HeroCarouselController(QObject *parent)
    : QObject(parent) {
    timer_.setInterval(kAdvanceInterval);
    timer_.setSingleShot(false);
    connect(&timer_, &QTimer::timeout, this, &HeroCarouselController::tick);
    arm();
}

void HeroCarouselController::setSlideCount(int count) {
    count = qMax(0, count);
    if (count == slideCount_)
        return;
    slideCount_ = count;
    emit slideCountChanged();
    // A different list: back to the first slide at once, timer re-armed.
    setIndex(0);
    // Sent even when the index was already 0, a case in which setIndex() stays silent.
    emit jumpTo(0);
    arm();
}

void HeroCarouselController::setActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    emit activeChanged();
    arm();
}

void HeroCarouselController::setInterval(int ms) {
    // Zero is refused too, since a QTimer with interval 0 fires on every pass of the event loop.
    if (ms <= 0 || ms == interval())
        return;
    timer_.setInterval(ms);
    emit intervalChanged();
    if (timer_.isActive())
        arm();
}

void HeroCarouselController::pageChanged(int index) {
    if (index < 0 || index >= slideCount_)
        return;
    setIndex(index);
}

void HeroCarouselController::arm() {
    const bool wasRunning = timer_.isActive();
    timer_.stop();
    if (active_ && slideCount_ >= 2)
        timer_.start();
    // Compared with the state before the stop, so restarting a running timer emits nothing.
    if (wasRunning != timer_.isActive())
        emit timerRunningChanged();
}

void HeroCarouselController::tick() {
    if (!active_ || slideCount_ < 2)
        return;
    // With 5 slides, index 4 gives (4 + 1) % 5 = 0. The check above also keeps the divisor from
    // being zero.
    emit animateTo((currentIndex_ + 1) % slideCount_);
}

void HeroCarouselController::setIndex(int index) {
    if (index == currentIndex_)
        return;
    currentIndex_ = index;
    emit currentIndexChanged();
}

} // namespace orvane
