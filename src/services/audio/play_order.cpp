/*
 * Keeps a permutation of the sequence's indices and answers which entry comes next or before. The
 * permutation is kept up to date even while shuffle is off, and its length is the only record of
 * how many entries there are. Shuffle and loop mode are mere switches that neighbour() and
 * follower() read when asked.
 */
#include "services/audio/play_order.h"

#include <algorithm>

namespace orvane {

PlayOrder::PlayOrder(std::uint_fast32_t seed)
    : random_(seed) {}

void PlayOrder::reset(int count, int current) {
    shuffle_.resize(std::max(0, count));
    for (int i = 0; i < shuffle_.size(); ++i)
        shuffle_[i] = i;
    reshuffle(current);
}

void PlayOrder::reshuffle(int current) {
    std::shuffle(shuffle_.begin(), shuffle_.end(), random_);
    // The current entry leads, so one pass through the order plays every other entry once.
    if (current >= 0 && shuffle_.removeOne(current))
        shuffle_.prepend(current);
}

// A current entry that is not found gives playedUpTo 0, so new entries may land anywhere. With
// order [2, 0, 1] and current 0, playedUpTo is 2 and entry 3 lands at position 2 or 3.
void PlayOrder::append(int count, int current) {
    const int first = size();
    const int playedUpTo = std::max(0, int(shuffle_.indexOf(current)) + 1);
    for (int i = first; i < first + count; ++i) {
        std::uniform_int_distribution<int> at(playedUpTo, size());
        shuffle_.insert(at(random_), i);
    }
}

void PlayOrder::remove(int index) {
    if (!shuffle_.removeOne(index))
        return;
    // Removing 0 from [2, 0, 1] leaves [2, 1], renumbered to [1, 0].
    for (int &i : shuffle_)
        if (i > index)
            --i;
}

bool PlayOrder::setShuffleOrder(const QList<int> &order) {
    if (order.size() != shuffle_.size())
        return false;
    QList<bool> seen(order.size(), false);
    for (int i : order) {
        if (i < 0 || i >= order.size() || seen[i])
            return false;
        seen[i] = true;
    }
    shuffle_ = order;
    return true;
}

QList<int> PlayOrder::playOrder() const {
    if (shuffleEnabled_)
        return shuffle_;
    QList<int> identity(shuffle_.size());
    for (int i = 0; i < identity.size(); ++i)
        identity[i] = i;
    return identity;
}

bool PlayOrder::setShuffleEnabled(bool enabled) {
    if (shuffleEnabled_ == enabled)
        return false;
    shuffleEnabled_ = enabled;
    return true;
}

bool PlayOrder::setLoopMode(LoopMode mode) {
    if (loopMode_ == mode)
        return false;
    loopMode_ = mode;
    return true;
}

int PlayOrder::neighbour(int current, int step) const {
    const int n = size();
    if (current < 0 || n == 0)
        return -1;
    // Without shuffle the play order is the sequence itself: no list to search.
    const int at = shuffleEnabled_ ? int(shuffle_.indexOf(current)) : current;
    if (at < 0 || at >= n)
        return -1;
    int target = at + step;
    if (target < 0 || target >= n) {
        if (loopMode_ != LoopMode::All)
            return -1;
        // The second % n handles negative targets: with n = 3, -1 becomes 2, and 3 becomes 0.
        target = ((target % n) + n) % n;
    }
    return shuffleEnabled_ ? shuffle_.at(target) : target;
}

int PlayOrder::follower(int current) const {
    if (loopMode_ == LoopMode::One)
        return current >= 0 && current < size() ? current : -1;
    return neighbour(current, 1);
}

} // namespace orvane
