#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <chrono>

namespace orvane {

// The home hero carousel's slide index and auto-advance timer. Arming cancels any running
// timer and, with two or more slides, starts a periodic one; each tick asks the view to
// animate to the next slide (the last wraps to the first). A user's swipe only moves the index.
// A new slide count returns to the first slide at once and re-arms; leaving the screen stops
// the timer.
class HeroCarouselController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int slideCount READ slideCount WRITE setSlideCount NOTIFY slideCountChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool timerRunning READ timerRunning NOTIFY timerRunningChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(int animationDuration READ animationDuration CONSTANT)

public:
    static constexpr std::chrono::milliseconds kAdvanceInterval{7000};
    static constexpr int kAnimationMs = 420;
    static constexpr int kMaxSlides = 5;

    explicit HeroCarouselController(QObject *parent = nullptr);

    int slideCount() const { return slideCount_; }
    void setSlideCount(int count);
    int currentIndex() const { return currentIndex_; }
    bool active() const { return active_; }
    // Off: the carousel has left the screen; the timer stops. On again: re-armed.
    void setActive(bool active);
    bool timerRunning() const { return timer_.isActive(); }
    int interval() const { return int(timer_.interval()); }
    // Shorter only in tests.
    void setInterval(int ms);
    int animationDuration() const { return kAnimationMs; }

    // The view reports its visible page (after a tick's animation or a swipe).
    Q_INVOKABLE void pageChanged(int index);
    // Cancels any running timer; starts the periodic one with two or more slides.
    Q_INVOKABLE void arm();
    // One tick, as the timer does.
    Q_INVOKABLE void tick();

signals:
    void slideCountChanged();
    void currentIndexChanged();
    void activeChanged();
    void timerRunningChanged();
    void intervalChanged();
    // Animate to `index` over 420 ms (ease-out cubic).
    void animateTo(int index);
    // Show `index` at once, without animation.
    void jumpTo(int index);

private:
    void setIndex(int index);

    QTimer timer_;
    int slideCount_ = 0;
    int currentIndex_ = 0;
    bool active_ = true;
};

} // namespace orvane
