#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace orvane {

class LibraryRepository;
class ListenReporter;

// The listening reports of the entry that plays: a play once 30 seconds of it have been heard,
// and a history entry the first time it actually plays, for a signed-in listener only. Seconds
// are counted on a timer while the entry plays; the count belongs to the entry, so a pause
// keeps it and only a new entry starts it again. Reports go to a ListenReporter (the outbox in
// the application). Everything runs on the thread that created it.
class ListenTracker : public QObject {
    Q_OBJECT

public:
    static constexpr int kPlayReportSeconds = 30;

    using RepositoryGetter = std::function<std::shared_ptr<LibraryRepository>()>;
    using SignedInCheck = std::function<bool()>;

    // `tick` is one counted second (shorter in tests); zero or less: seconds are counted only
    // through countSecond().
    ListenTracker(std::shared_ptr<ListenReporter> reporter, SignedInCheck signedIn,
                  std::chrono::milliseconds tick, QObject *parent = nullptr);
    ~ListenTracker() override;

    // A reporter that sends each report straight to the repository of the moment and only logs
    // a failure (for a player without an outbox).
    static std::shared_ptr<ListenReporter> directReporter(RepositoryGetter repository);

    // Another entry is current (none: nullopt): its count starts at zero and its history entry
    // waits until it plays. Counting stops until setPlaying(true).
    void startEntry(std::optional<QString> trackId);
    // Whether the current entry plays now; seconds count only while it does.
    void setPlaying(bool playing);
    // One more second heard; the timer calls it while the entry plays. Ignored otherwise (a tick
    // already queued when playback stopped).
    void countSecond();

    std::optional<QString> trackId() const { return trackId_; }
    int countedSeconds() const { return seconds_; }
    bool counting() const { return playing_; }
    bool playReported() const { return playReported_; }
    bool historyPending() const { return historyPending_; }

private:
    std::shared_ptr<ListenReporter> reporter_;
    SignedInCheck signedIn_;
    QTimer timer_;
    std::optional<QString> trackId_;
    int seconds_ = 0;
    bool playing_ = false;
    bool playReported_ = false;
    // A restored, stopped or failed entry is not a listen: history waits until it plays.
    bool historyPending_ = false;
};

} // namespace orvane
