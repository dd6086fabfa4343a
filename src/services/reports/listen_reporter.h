#pragma once

#include <QString>

namespace orvane {

// Where the player's listening reports go: a play after 30 counted seconds, and a history entry
// when a track starts for a signed-in user.
class ListenReporter {
public:
    virtual ~ListenReporter() = default;
    virtual void reportPlay(const QString &trackId, int seconds) = 0;
    virtual void recordRecentlyPlayed(const QString &trackId) = 0;
};

} // namespace orvane
