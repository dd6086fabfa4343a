#pragma once

#include "services/audio/audio_backend.h"

#include <QList>
#include <cstdint>
#include <random>

namespace orvane {

// The order a sequence of entries plays in, apart from whatever plays them: the sequence keeps
// its order, shuffle only changes the play order, and the loop mode decides what follows the
// last entry. Entries are indices into the sequence; `current` is the entry playing now (-1:
// none). Plain data: tests drive it without an audio engine.
class PlayOrder {
public:
    using LoopMode = AudioBackend::LoopMode;

    // A fixed seed gives the same shuffles every run.
    explicit PlayOrder(std::uint_fast32_t seed = std::random_device{}());

    int size() const { return int(shuffle_.size()); }

    // A new sequence of `count` entries, with a new shuffle order that starts at `current`.
    void reset(int count, int current);
    // `count` entries added at the end of the sequence: each lands at a random place after
    // `current` in the shuffle order, so what has played does not come round again first.
    void append(int count, int current);
    // Entry `index` left the sequence; the entries after it move down by one.
    void remove(int index);
    void clear() { shuffle_.clear(); }
    // A new shuffle order that starts at `current`.
    void reshuffle(int current);

    // The shuffle order, kept while shuffle is off too; a permutation of the indices.
    const QList<int> &shuffleOrder() const { return shuffle_; }
    // Replaces the shuffle order; false (and nothing changes) unless `order` is a permutation
    // of the sequence's indices.
    bool setShuffleOrder(const QList<int> &order);
    // The indices in the order they play: the shuffle order when shuffling, else the sequence.
    QList<int> playOrder() const;

    bool shuffleEnabled() const { return shuffleEnabled_; }
    // False when it already was so.
    bool setShuffleEnabled(bool enabled);
    LoopMode loopMode() const { return loopMode_; }
    // False when it already was so.
    bool setLoopMode(LoopMode mode);

    // The entry `step` places from `current` in play order (round again under loop all), or -1.
    int neighbour(int current, int step) const;
    // What plays once `current` has ended by itself: the same entry under loop one, else the
    // next one; -1 when the queue ends there.
    int follower(int current) const;

private:
    QList<int> shuffle_;
    std::mt19937 random_;
    bool shuffleEnabled_ = false;
    LoopMode loopMode_ = LoopMode::Off;
};

} // namespace orvane
