#pragma once

#include "domain/entities/track.h"
#include "services/audio/player_controller.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The lyrics tab's timed lines and the one being sung: while the page's track is the
// player's current track, the line at the player's position is current, and a line can be
// chosen to seek there.
class SyncedLyrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The page's TrackDetail.
    Q_PROPERTY(QVariant track READ track WRITE setTrack NOTIFY trackChanged)
    Q_PROPERTY(orvane::PlayerController *player READ player WRITE setPlayer NOTIFY playerChanged)
    // The lines' texts, sorted by time.
    Q_PROPERTY(QStringList lines READ lines NOTIFY trackChanged)
    // Whether the player is on this track (playing, paused or loading it).
    Q_PROPERTY(bool following READ following NOTIFY followingChanged)
    // Index into `lines`; -1 when not following or before the first line.
    Q_PROPERTY(int currentLine READ currentLine NOTIFY currentLineChanged)

public:
    using QObject::QObject;

    // Sorted by time; lines of equal time keep their order.
    static QList<LyricLine> sortedLines(QList<LyricLine> lines);
    // The line sung at `positionMs` among lines sorted by time: the last line whose time is not
    // after the position (the first of them when several share that time); -1 before the
    // first line or without lines.
    static int lineAt(const QList<LyricLine> &sorted, qint64 positionMs);

    QVariant track() const { return track_; }
    void setTrack(const QVariant &track);
    PlayerController *player() const { return player_; }
    void setPlayer(PlayerController *player);
    QStringList lines() const { return texts_; }
    bool following() const { return following_; }
    int currentLine() const { return currentLine_; }

    // Seeks the player to that line while following; otherwise nothing.
    Q_INVOKABLE void seekToLine(int index);

signals:
    void trackChanged();
    void playerChanged();
    void followingChanged();
    void currentLineChanged();

private:
    void update();

    QVariant track_;
    QString trackId_;
    QList<LyricLine> sorted_;
    QStringList texts_;
    QPointer<PlayerController> player_;
    QMetaObject::Connection playerConnection_;
    bool following_ = false;
    int currentLine_ = -1;
};

} // namespace orvane
