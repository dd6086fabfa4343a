/*
 * Translates D-Bus calls on the two MPRIS interfaces into calls on MediaControls, reached through
 * the service that owns the adaptors. Property reads take a fresh value from the controls, so the
 * adaptors hold no playback state of their own. Names, metadata and track paths are converted by
 * static functions of MprisService. Whether a command applies is largely decided in MediaControls.
 */
#include "services/media/mpris_adaptors.h"

#include "services/media/media_controls.h"
#include "services/media/mpris_service.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QMetaObject>

namespace orvane {

using Us = std::chrono::microseconds;

// The service is also the Qt parent: that makes the adaptor part of its exported object and ties
// its lifetime to it.
MprisRootAdaptor::MprisRootAdaptor(MprisService *service)
    : QDBusAbstractAdaptor(service)
    , service_(service) {}

void MprisRootAdaptor::Raise() {
    service_->controls()->raise();
}

// The queued call has the controls as its context and does not touch the adaptor, so it is dropped
// if the controls are gone by then.
void MprisRootAdaptor::Quit() {
    // After the reply has gone out: quitting tears this object down.
    QMetaObject::invokeMethod(
        service_->controls(), [controls = service_->controls()] { controls->quit(); },
        Qt::QueuedConnection);
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService *service)
    : QDBusAbstractAdaptor(service)
    , service_(service) {}

MediaControls *MprisPlayerAdaptor::controls() const {
    return service_->controls();
}

QString MprisPlayerAdaptor::playbackStatus() const {
    return MprisService::statusName(controls()->snapshot().status);
}

QString MprisPlayerAdaptor::loopStatus() const {
    return MprisService::loopStatusName(controls()->snapshot().loop);
}

// A name that matches no mode leaves the current one unchanged.
void MprisPlayerAdaptor::setLoopStatus(const QString &status) {
    if (const auto mode = MprisService::loopModeFromName(status))
        controls()->setLoopMode(*mode);
}

bool MprisPlayerAdaptor::shuffle() const {
    return controls()->snapshot().shuffle;
}

void MprisPlayerAdaptor::setShuffle(bool enabled) {
    controls()->setShuffle(enabled);
}

QVariantMap MprisPlayerAdaptor::metadata() const {
    return MprisService::metadata(controls()->snapshot());
}

double MprisPlayerAdaptor::volume() const {
    return controls()->snapshot().volume;
}

// Range checks are left to the controls: 1.5 is set as 1.0 and NaN is ignored.
void MprisPlayerAdaptor::setVolume(double volume) {
    controls()->setVolume(volume);
}

// In microseconds, the unit MPRIS uses for times.
qlonglong MprisPlayerAdaptor::position() const {
    return controls()->position().count();
}

bool MprisPlayerAdaptor::canGoNext() const {
    return controls()->snapshot().canGoNext;
}

bool MprisPlayerAdaptor::canGoPrevious() const {
    return controls()->snapshot().canGoPrevious;
}

bool MprisPlayerAdaptor::canPlay() const {
    return controls()->snapshot().canPlay;
}

bool MprisPlayerAdaptor::canPause() const {
    return controls()->snapshot().canPause;
}

bool MprisPlayerAdaptor::canSeek() const {
    return controls()->snapshot().canSeek;
}

void MprisPlayerAdaptor::Next() {
    controls()->next();
}

void MprisPlayerAdaptor::Previous() {
    controls()->previous();
}

void MprisPlayerAdaptor::Pause() {
    controls()->pause();
}

void MprisPlayerAdaptor::PlayPause() {
    controls()->playPause();
}

void MprisPlayerAdaptor::Stop() {
    controls()->stop();
}

void MprisPlayerAdaptor::Play() {
    controls()->play();
}

// The offset is signed microseconds: -5000000 goes back five seconds.
void MprisPlayerAdaptor::Seek(qlonglong Offset) {
    controls()->seekBy(Us(Offset));
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath &TrackId, qlonglong Position) {
    // A stale track id (the track changed meanwhile) is ignored.
    const MediaSnapshot snapshot = controls()->snapshot();
    // The current id is encoded and compared, so paths need no decoding. The track test comes
    // first because an empty id has a path too.
    if (!snapshot.hasTrack || TrackId.path() != MprisService::trackPath(snapshot.trackId))
        return;
    controls()->setPosition(snapshot.trackId, Us(Position));
}

// Marking the reply as delayed stops Qt from sending its own empty success reply, so the caller
// gets just the error.
void MprisPlayerAdaptor::OpenUri(const QString &Uri, const QDBusMessage &message) {
    Q_UNUSED(Uri)
    message.setDelayedReply(true);
    service_->connection().send(message.createErrorReply(
        QDBusError::NotSupported, QStringLiteral("Orvane plays only its own catalogue")));
}

} // namespace orvane
