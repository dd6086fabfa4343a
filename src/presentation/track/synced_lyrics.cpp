/*
 * Matches a track's timed lyrics to the player's position. Setting the track sorts its lines,
 * setting the player subscribes to its state changes, and both then recompute whether the player
 * is on this track and which line is current. Signals go out only for values that changed, and a
 * chosen line can be sought only while following.
 */
#include "presentation/track/synced_lyrics.h"

#include <algorithm>

namespace orvane {

QList<LyricLine> SyncedLyrics::sortedLines(QList<LyricLine> lines) {
    // Stable, so lines with the same time keep their given order and lineAt picks the same leader
    // each time.
    std::stable_sort(lines.begin(), lines.end(), [](const LyricLine &a, const LyricLine &b) {
        return a.timestampMs < b.timestampMs;
    });
    return lines;
}

int SyncedLyrics::lineAt(const QList<LyricLine> &sorted, qint64 positionMs) {
    // First line timed after the position; the one before it is being sung.
    const auto after = std::upper_bound(
        sorted.cbegin(), sorted.cend(), positionMs,
        [](qint64 position, const LyricLine &line) { return position < line.timestampMs; });
    // Covers both an empty list and a position before the first line.
    if (after == sorted.cbegin())
        return -1;
    const qint64 time = std::prev(after)->timestampMs;
    // Lines sharing that time are sung together: the first of them leads.
    const auto first =
        std::lower_bound(sorted.cbegin(), after, time,
                         [](const LyricLine &line, qint64 t) { return line.timestampMs < t; });
    // For times 1000, 5000, 5000, 9000 and position 6000, `after` is index 3, the time is 5000 and
    // the answer is 1.
    return int(first - sorted.cbegin());
}

void SyncedLyrics::setTrack(const QVariant &track) {
    track_ = track;
    // A variant of another kind gives an empty detail, whose empty lyrics keep update() from
    // following.
    const TrackDetail detail =
        track.canConvert<TrackDetail>() ? track.value<TrackDetail>() : TrackDetail{};
    trackId_ = detail.id;
    sorted_ = sortedLines(detail.lyricLines);
    texts_.clear();
    // Built from the sorted list, so an index means the same line here, in currentLine_ and in
    // seekToLine.
    for (const LyricLine &line : std::as_const(sorted_))
        texts_.append(line.text);
    emit trackChanged();
    update();
}

void SyncedLyrics::setPlayer(PlayerController *player) {
    if (player_ == player)
        return;
    disconnect(playerConnection_);
    player_ = player;
    if (player_)
        playerConnection_ =
            connect(player_, &PlayerController::stateChanged, this, &SyncedLyrics::update);
    emit playerChanged();
    update();
}

void SyncedLyrics::seekToLine(int index) {
    // Without the following_ test, a line could seek within a different track.
    if (!following_ || !player_ || index < 0 || index >= sorted_.size())
        return;
    player_->seek(sorted_.at(index).timestampMs);
}

void SyncedLyrics::update() {
    bool following = false;
    int line = -1;
    if (player_ && !trackId_.isEmpty() && !sorted_.isEmpty()) {
        const PlayerState &state = player_->state();
        const std::optional<Track> current = state.currentTrack();
        following =
            current && current->id == trackId_ &&
            (state.status == PlaybackStatus::Playing || state.status == PlaybackStatus::Paused ||
             state.status == PlaybackStatus::Loading);
        // When not following, line stays -1, so losing the track also clears the current line.
        if (following)
            line = lineAt(sorted_, state.position.count());
    }
    if (following != following_) {
        following_ = following;
        emit followingChanged();
    }
    if (line != currentLine_) {
        currentLine_ = line;
        emit currentLineChanged();
    }
}

} // namespace orvane
