#include "services/audio/audio_engine.h"

#include <clocale>
#include <mpv/client.h>
#include <stdexcept>
#include <string>

namespace orvane {

namespace {

void setOption(mpv_handle *h, const char *name, const char *value) {
    const int rc = mpv_set_option_string(h, name, value);
    if (rc < 0) {
        throw std::runtime_error(std::string("Audio engine: cannot set ") + name + ": " +
                                 mpv_error_string(rc));
    }
}

} // namespace

MpvHandle::MpvHandle() {
    // libmpv refuses to start unless numbers are formatted the C way.
    std::setlocale(LC_NUMERIC, "C");
    handle_ = mpv_create();
    if (!handle_)
        throw std::runtime_error("Audio engine: libmpv could not be created");
    try {
        setOption(handle_, "vid", "no");
        setOption(handle_, "video", "no");
        setOption(handle_, "ytdl", "no");
        setOption(handle_, "load-scripts", "no");
        // Nor its built-in scripts (statistics overlay, console, auto profiles): each starts a
        // Lua interpreter on its own thread, and none of them has anything to do without video.
        setOption(handle_, "load-stats-overlay", "no");
        setOption(handle_, "load-osd-console", "no");
        setOption(handle_, "load-auto-profiles", "no");
        setOption(handle_, "terminal", "no");
        setOption(handle_, "input-default-bindings", "no");
        setOption(handle_, "idle", "yes");
        setOption(handle_, "audio-display", "no");
        // The player queues the next file behind the current one: open it while the current
        // one ends and keep the output running across the change (reopened only when the
        // format differs), so tracks follow each other without a gap.
        setOption(handle_, "prefetch-playlist", "yes");
        // A short outage is not heard: each track is read ahead to its end (up to the demuxer's
        // byte limit), after which the next entry is opened.
        setOption(handle_, "cache", "yes");
        setOption(handle_, "cache-secs", "86400");
        // An audio answer is played, never followed: a playlist, an HLS index or a reference
        // in it could name another host, a local file or (on Windows) a share that leaks the
        // user's credentials. mpv's own playlists and references stay shut, FFmpeg demuxes
        // audio formats only and opens nothing nested but network streams.
        setOption(handle_, "access-references", "no");
        setOption(handle_, "load-unsafe-playlists", "no");
        setOption(handle_, "demuxer-lavf-o",
                  "protocol_whitelist=[http,https,tcp,tls],"
                  "format_whitelist=[mp3,ogg,flac,wav,mov,aac,matroska,aiff,w64]");
        setOption(handle_, "stream-lavf-o", "protocol_whitelist=[http,https,tcp,tls]");
        setOption(handle_, "gapless-audio", "weak");
        if (const QByteArray ao = AudioEngine::audioOutput(); !ao.isEmpty())
            setOption(handle_, "ao", ao.constData());
        const int rc = mpv_initialize(handle_);
        if (rc < 0) {
            throw std::runtime_error(std::string("Audio engine: libmpv failed to initialise: ") +
                                     mpv_error_string(rc));
        }
    } catch (...) {
        mpv_terminate_destroy(handle_);
        handle_ = nullptr;
        throw;
    }
}

MpvHandle::~MpvHandle() {
    if (handle_)
        mpv_terminate_destroy(handle_);
}

QByteArray AudioEngine::audioOutput() {
    return qgetenv("ORVANE_AUDIO_OUTPUT");
}

void AudioEngine::ensureInitialized() {
    static bool done = false;
    if (done)
        return;
    MpvHandle probe;
    done = true;
}

} // namespace orvane
