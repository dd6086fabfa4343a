/*
 * Connects the media controls to the Windows system media transport controls of one window.
 * start() obtains the system object, registers handlers for buttons and position requests, and
 * then follows the signals of MediaControls. Handlers run on a system thread and queue their work
 * to this object's thread, where the commands are called. Towards the system, update() writes
 * buttons, status and track details, and updateTimeline() writes length and position, repeated by
 * a timer during play. WinRT reports errors as exceptions, which are caught here so that none
 * reaches the Qt event loop.
 */
#include "services/media/smtc_service.h"

#include <QMetaObject>
#include <chrono>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <unknwn.h> // before the WinRT headers: lets them use classic COM interfaces
#include <windows.h>

#include <systemmediatransportcontrolsinterop.h>
#include <winrt/Windows.Foundation.h>
#include <winrt/Windows.Media.h>
#include <winrt/Windows.Storage.Streams.h>

namespace orvane {

namespace {

namespace wm = winrt::Windows::Media;
using winrt::Windows::Foundation::TimeSpan;
using winrt::Windows::Foundation::Uri;
using winrt::Windows::Storage::Streams::RandomAccessStreamReference;

// QString holds UTF-16 and wchar_t is 16 bits wide on Windows, so the text is reinterpreted, not
// converted. The hstring makes its own copy.
winrt::hstring toHString(const QString &text) {
    return winrt::hstring(reinterpret_cast<const wchar_t *>(text.utf16()),
                          static_cast<uint32_t>(text.size()));
}

// TimeSpan counts steps of 100 ns, so nothing is lost: 1500000 µs become 15000000 steps.
TimeSpan toTimeSpan(std::chrono::microseconds us) {
    return std::chrono::duration_cast<TimeSpan>(us);
}

QString messageOf(const winrt::hresult_error &e) {
    return QString::fromWCharArray(e.message().c_str());
}

} // namespace

// Keeps the system object and the two tokens needed to remove its handlers. The object stays null
// until start() has registered both, and that is what the destructor and updateTimeline() test.
struct SmtcService::Native {
    wm::SystemMediaTransportControls smtc{nullptr};
    winrt::event_token buttonToken;
    winrt::event_token positionToken;
};

SmtcService::SmtcService(MediaControls *controls, QWindow *window)
    : controls_(controls)
    , window_(window)
    , native_(std::make_unique<Native>()) {
    // Only the interval is set here; update() starts the timer while a track plays and stops it
    // otherwise.
    timelineTimer_.setInterval(5000);
    connect(&timelineTimer_, &QTimer::timeout, this, &SmtcService::updateTimeline);
}

// Calling an event function with a token removes that handler. Errors are swallowed because an
// exception leaving a destructor ends the program.
SmtcService::~SmtcService() {
    if (!native_->smtc)
        return;
    try {
        native_->smtc.ButtonPressed(native_->buttonToken);
        native_->smtc.PlaybackPositionChangeRequested(native_->positionToken);
        native_->smtc.IsEnabled(false);
    } catch (const winrt::hresult_error &) {
    }
}

bool SmtcService::start() {
    if (!window_) {
        qCInfo(lcMedia) << "Media controls are off: no main window to attach them to";
        return false;
    }
    // winId() creates the native window if there is none yet, so the handle is usable before the
    // window is shown.
    const auto hwnd = reinterpret_cast<HWND>(window_->winId());
    try {
        // A desktop application gets these controls for a window handle, through this interop
        // interface of the class's factory.
        auto interop = winrt::get_activation_factory<wm::SystemMediaTransportControls,
                                                     ISystemMediaTransportControlsInterop>();
        wm::SystemMediaTransportControls smtc{nullptr};
        // GetForWindow returns an error code; check_hresult turns a failure into the exception
        // caught below.
        winrt::check_hresult(interop->GetForWindow(
            hwnd, winrt::guid_of<wm::SystemMediaTransportControls>(), winrt::put_abi(smtc)));
        smtc.IsEnabled(true);
        // Both events arrive on a thread of the system's: the commands run on ours, and a call
        // still queued when this object goes is dropped with it.
        native_->buttonToken = smtc.ButtonPressed(
            [this](const wm::SystemMediaTransportControls &,
                   const wm::SystemMediaTransportControlsButtonPressedEventArgs &args) {
                // The button is read now and captured by value, because the event arguments are
                // not kept for the queued call.
                const wm::SystemMediaTransportControlsButton button = args.Button();
                QMetaObject::invokeMethod(
                    this,
                    [this, button] {
                        // Runs on this object's thread. The controls check for themselves whether
                        // play, a skip or the like applies; buttons not listed are ignored.
                        switch (button) {
                        case wm::SystemMediaTransportControlsButton::Play:
                            controls_->play();
                            break;
                        case wm::SystemMediaTransportControlsButton::Pause:
                            controls_->pause();
                            break;
                        case wm::SystemMediaTransportControlsButton::Stop:
                            controls_->stop();
                            break;
                        case wm::SystemMediaTransportControlsButton::Next:
                            controls_->next();
                            break;
                        case wm::SystemMediaTransportControlsButton::Previous:
                            controls_->previous();
                            break;
                        default:
                            break;
                        }
                    },
                    Qt::QueuedConnection);
            });
        native_->positionToken = smtc.PlaybackPositionChangeRequested(
            [this](const wm::SystemMediaTransportControls &,
                   const wm::PlaybackPositionChangeRequestedEventArgs &args) {
                // Converted here from 100 ns steps, so the queued call carries a plain value in
                // the unit the controls use.
                const auto position = std::chrono::duration_cast<std::chrono::microseconds>(
                    args.RequestedPlaybackPosition());
                QMetaObject::invokeMethod(
                    this,
                    [this, position] {
                        // The event names no track, so the id is the one current when the call
                        // runs. setPosition() still ignores positions outside the track and tracks
                        // that cannot be sought.
                        controls_->setPosition(controls_->snapshot().trackId, position);
                    },
                    Qt::QueuedConnection);
            });
        native_->smtc = smtc;
    } catch (const winrt::hresult_error &e) {
        qCWarning(lcMedia).noquote() << "Media controls are off: " + messageOf(e);
        return false;
    }
    // The previous snapshot is not needed, since update() rewrites the whole display.
    connect(controls_, &MediaControls::changed, this,
            [this](const MediaSnapshot &, const MediaSnapshot &current) { update(current); });
    // The signal's position argument is dropped; updateTimeline() reads the current one.
    connect(controls_, &MediaControls::seeked, this, &SmtcService::updateTimeline);
    // The changed signal reports later changes only, so the state at this moment is written once
    // here.
    update(controls_->snapshot());
    return true;
}

// Writes one snapshot to the system, then sets the timer and refreshes the timeline even if the
// writing failed.
void SmtcService::update(const MediaSnapshot &s) {
    wm::SystemMediaTransportControls &smtc = native_->smtc;
    try {
        smtc.IsPlayEnabled(s.canPlay);
        smtc.IsPauseEnabled(s.canPause);
        smtc.IsStopEnabled(s.hasTrack);
        smtc.IsNextEnabled(s.canGoNext);
        smtc.IsPreviousEnabled(s.canGoPrevious);
        // No track is shown as closed, which differs from a track that is present but stopped.
        wm::MediaPlaybackStatus status = wm::MediaPlaybackStatus::Closed;
        if (s.hasTrack)
            status = s.status == MediaSnapshot::Status::playing  ? wm::MediaPlaybackStatus::Playing
                     : s.status == MediaSnapshot::Status::paused ? wm::MediaPlaybackStatus::Paused
                                                                 : wm::MediaPlaybackStatus::Stopped;
        smtc.PlaybackStatus(status);

        wm::SystemMediaTransportControlsDisplayUpdater updater = smtc.DisplayUpdater();
        // Without clearing, a track with no artwork would keep the thumbnail of the one before.
        updater.ClearAll();
        if (s.hasTrack) {
            updater.Type(wm::MediaPlaybackType::Music);
            wm::MusicDisplayProperties music = updater.MusicProperties();
            music.Title(toHString(s.title));
            music.Artist(toHString(s.artists.join(QStringLiteral(", "))));
            music.AlbumTitle(toHString(s.album));
            if (!s.artUrl.isEmpty())
                updater.Thumbnail(
                    RandomAccessStreamReference::CreateFromUri(Uri(toHString(s.artUrl))));
        }
        // Display changes take effect with this call, so it comes after the last property.
        updater.Update();
    } catch (const winrt::hresult_error &e) {
        qCDebug(lcMedia).noquote() << "Media controls: update failed: " + messageOf(e);
    }
    // Starting a running timer restarts it, so the next refresh comes a full interval after the
    // one made below.
    if (s.status == MediaSnapshot::Status::playing)
        timelineTimer_.start();
    else
        timelineTimer_.stop();
    updateTimeline();
}

// Runs on the timer, after a jump and after each update. The system is given a position at one
// moment, so it needs a new one as play goes on.
void SmtcService::updateTimeline() {
    if (!native_->smtc)
        return;
    const MediaSnapshot s = controls_->snapshot();
    try {
        wm::SystemMediaTransportControlsTimelineProperties timeline;
        timeline.StartTime(TimeSpan{0});
        timeline.EndTime(toTimeSpan(s.length));
        timeline.MinSeekTime(TimeSpan{0});
        // Without seeking the range is from 0 to 0. A track known only by a catalogue length of
        // 180 s thus ends at 180 s but offers no position to seek to.
        timeline.MaxSeekTime(toTimeSpan(s.canSeek ? s.length : std::chrono::microseconds(0)));
        timeline.Position(toTimeSpan(controls_->position()));
        native_->smtc.UpdateTimelineProperties(timeline);
    } catch (const winrt::hresult_error &e) {
        qCDebug(lcMedia).noquote() << "Media controls: timeline update failed: " + messageOf(e);
    }
}

} // namespace orvane
