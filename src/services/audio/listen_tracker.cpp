/*
 * Turns the time an entry is heard into at most one history record and one play report per
 * startEntry call. Starting an entry resets the per-entry state, setPlaying runs the timer and
 * releases the pending history record, and each timer tick adds a second until the play threshold
 * is reached. Both kinds of report leave through a ListenReporter. The direct one defined here
 * starts a coroutine that its caller does not await.
 */
#include "services/audio/listen_tracker.h"

#include "core/errors/app_exception.h"
#include "domain/repositories/library_repository.h"
#include "services/audio/player_log.h"
#include "services/reports/listen_reporter.h"

#include <QCoroTask>

namespace orvane {

namespace {

// Fire-and-forget service calls: they hold the repository, never the player, and swallow every
// failure into a log line.
QCoro::Task<> sendPlayReport(std::shared_ptr<LibraryRepository> repository, QString trackId,
                             int seconds) {
    // No caller awaits this task, so a failure has to end here. The by-value parameters live in
    // the coroutine frame and stay valid across the co_await, after the caller's references are
    // gone.
    try {
        co_await repository->reportPlay(trackId, seconds);
    } catch (...) {
        qCWarning(lcPlayer).noquote()
            << "Failed to record play count: " + errorText(std::current_exception());
    }
}

QCoro::Task<> sendRecentlyPlayed(std::shared_ptr<LibraryRepository> repository, QString trackId) {
    try {
        co_await repository->recordRecentlyPlayed(trackId);
    } catch (...) {
        qCWarning(lcPlayer).noquote()
            << "Failed to record recently played: " + errorText(std::current_exception());
    }
}

class DirectReporter : public ListenReporter {
public:
    explicit DirectReporter(ListenTracker::RepositoryGetter repository)
        : repository_(std::move(repository)) {}

    void reportPlay(const QString &trackId, int seconds) override {
        // The repository is looked up anew for each report; when there is none, the report is
        // dropped.
        if (std::shared_ptr<LibraryRepository> repository = current())
            sendPlayReport(std::move(repository), trackId, seconds);
    }
    void recordRecentlyPlayed(const QString &trackId) override {
        if (std::shared_ptr<LibraryRepository> repository = current())
            sendRecentlyPlayed(std::move(repository), trackId);
    }

private:
    std::shared_ptr<LibraryRepository> current() const {
        return repository_ ? repository_() : nullptr;
    }

    ListenTracker::RepositoryGetter repository_;
};

} // namespace

ListenTracker::ListenTracker(std::shared_ptr<ListenReporter> reporter, SignedInCheck signedIn,
                             std::chrono::milliseconds tick, QObject *parent)
    : QObject(parent)
    , reporter_(std::move(reporter))
    , signedIn_(std::move(signedIn)) {
    timer_.setInterval(tick);
    connect(&timer_, &QTimer::timeout, this, &ListenTracker::countSecond);
}

ListenTracker::~ListenTracker() = default;

std::shared_ptr<ListenReporter> ListenTracker::directReporter(RepositoryGetter repository) {
    return std::make_shared<DirectReporter>(std::move(repository));
}

void ListenTracker::startEntry(std::optional<QString> trackId) {
    // Stops the old entry's timer first, so the next setPlaying(true) counts as a change and
    // starts a full second for the new entry.
    setPlaying(false);
    trackId_ = std::move(trackId);
    seconds_ = 0;
    playReported_ = false;
    historyPending_ = trackId_.has_value();
}

void ListenTracker::setPlaying(bool playing) {
    if (playing != playing_) {
        playing_ = playing;
        // A counter started afresh: the second under way when it stopped is not counted.
        if (playing && timer_.interval() > 0)
            timer_.start();
        else
            timer_.stop();
    }
    if (!playing_ || !historyPending_)
        return;
    // Cleared before the sign-in check, so the first play settles it: signing in later during the
    // same entry records nothing.
    historyPending_ = false;
    if (trackId_ && reporter_ && signedIn_ && signedIn_())
        reporter_->recordRecentlyPlayed(*trackId_);
}

void ListenTracker::countSecond() {
    if (!playing_)
        return;
    ++seconds_;
    // Ticks 1 to 29 return here and tick 30 reports 30 seconds; later ticks still raise the count
    // but the flag stops a second report.
    if (seconds_ < kPlayReportSeconds || playReported_)
        return;
    playReported_ = true;
    if (trackId_ && reporter_)
        reporter_->reportPlay(*trackId_, seconds_);
}

} // namespace orvane
