#pragma once

#include "core/json/json_value.h"
#include "core/json/json_writer.h"
#include "domain/entities/track.h"
#include "services/audio/player_state.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace orvane {

// What the player keeps between runs: the queue's track records, where it was, and how it
// plays. Nothing of the session (no token, no user) goes into it.
struct PlayerSession {
    static constexpr int kVersion = 1;

    QList<Track> queue;
    int currentIndex = -1; // -1 exactly when the queue is empty
    qint64 positionMs = 0;
    double volume = 1.0;
    bool shuffleEnabled = false;
    QList<int> shuffleOrder; // a permutation of the queue's indices
    LoopMode loopMode = LoopMode::Off;

    QByteArray toJson() const;
    // The whole session or nothing: any missing field, wrong type, unknown version or
    // inconsistency gives nullopt and the reason.
    static std::optional<PlayerSession> fromJson(const QByteArray &text, QString *reason);

    // Reads `path`; nullopt with the reason when it is missing or unreadable.
    static std::optional<PlayerSession> load(const QString &path, QString *reason);
    // Writes `path` atomically (the old file stays whole until the new one is complete).
    bool save(const QString &path, QString *error) const;

    // "player-session.json" in the application's data folder.
    static QString defaultFile();

    // One track record as the file keeps it, and back (nullopt with the reason): the offline
    // downloads keep their tracks the same way.
    static JsonOut trackToJson(const Track &track);
    static std::optional<Track> trackFromJson(const JsonValue &object, QString *reason);
};

} // namespace orvane
