#pragma once

#include "services/media/media_controls.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace orvane {

class MprisPlayerAdaptor;

// The media controls on a Linux desktop: the MPRIS media player interfaces on the session bus,
// which the desktop's media keys, panels and tools such as playerctl talk to.
class MprisService : public QObject, public MediaPublisher {
    Q_OBJECT

public:
    static constexpr const char *kServiceName = "org.mpris.MediaPlayer2.orvane";
    static constexpr const char *kObjectPath = "/org/mpris/MediaPlayer2";
    static constexpr const char *kRootInterface = "org.mpris.MediaPlayer2";
    static constexpr const char *kPlayerInterface = "org.mpris.MediaPlayer2.Player";

    explicit MprisService(MediaControls *controls,
                          const QDBusConnection &connection = QDBusConnection::sessionBus());
    ~MprisService() override;

    // Exports the object and takes the bus name; false, after one log line, without a bus or
    // when another process holds the name.
    bool start() override;

    MediaControls *controls() const { return controls_; }
    const QDBusConnection &connection() const { return connection_; }

    // The object path that names a track. Track ids are any text, while a path element allows
    // only [A-Za-z0-9_]: other bytes of the UTF-8 text (and "_" itself) become "_" and two hex
    // digits, so distinct ids give distinct paths.
    static QString trackPath(const QString &trackId);
    // The player interface's properties that announce their changes (Position is read on
    // demand, and the rest never change).
    static QVariantMap playerProperties(const MediaSnapshot &snapshot);
    static QVariantMap metadata(const MediaSnapshot &snapshot);
    static QString statusName(MediaSnapshot::Status status); // Playing, Paused, Stopped
    static QString loopStatusName(LoopMode mode);            // None, Track, Playlist
    static std::optional<LoopMode> loopModeFromName(const QString &name);

private:
    void onChanged(const MediaSnapshot &previous, const MediaSnapshot &current);
    void onSeeked(qint64 positionUs);

    MediaControls *controls_;
    QDBusConnection connection_;
    MprisPlayerAdaptor *player_ = nullptr;
    bool objectRegistered_ = false;
    bool serviceRegistered_ = false;
};

} // namespace orvane
