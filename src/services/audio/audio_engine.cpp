#include "services/audio/audio_engine.h"

#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentRun>
#include <clocale>
#include <cstring>
#include <stdexcept>
#include <string>

namespace orvane {

namespace {

// libmpv refuses to start unless numbers are formatted the C way.
void useCNumbers() {
    const char *current = std::setlocale(LC_NUMERIC, nullptr);
    if (!current || std::strcmp(current, "C") != 0)
        std::setlocale(LC_NUMERIC, "C");
}

} // namespace

MpvHandle::MpvHandle(const MpvApi &api)
    : api_(api) {
    const auto setOption = [this](mpv_handle *h, const char *name, const char *value) {
        const int rc = api_.set_option_string(h, name, value);
        if (rc < 0) {
            throw std::runtime_error(std::string("Audio engine: cannot set ") + name + ": " +
                                     api_.error_string(rc));
        }
    };
    useCNumbers();
    handle_ = api_.create();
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
        const int rc = api_.initialize(handle_);
        if (rc < 0) {
            throw std::runtime_error(std::string("Audio engine: libmpv failed to initialise: ") +
                                     api_.error_string(rc));
        }
    } catch (...) {
        api_.terminate_destroy(handle_);
        handle_ = nullptr;
        throw;
    }
}

MpvHandle::~MpvHandle() {
    if (handle_)
        api_.terminate_destroy(handle_);
}

AudioEngine::AudioEngine() = default;

AudioEngine::~AudioEngine() {
    // The worker holds no reference to a dropped engine's caller: wait for it to finish.
    QFuture<void> pending;
    {
        QMutexLocker lock(&mutex_);
        pending = ready_;
    }
    pending.waitForFinished();
}

std::shared_ptr<AudioEngine> AudioEngine::shared() {
    static const std::shared_ptr<AudioEngine> engine = std::make_shared<AudioEngine>();
    return engine;
}

QByteArray AudioEngine::audioOutput() {
    return qgetenv("ORVANE_AUDIO_OUTPUT");
}

void AudioEngine::configure(const QString &libraryPath, Done done) {
    QMutexLocker lock(&mutex_);
    if (started_)
        return;
    libraryPath_ = libraryPath;
    done_ = std::move(done);
}

void AudioEngine::start(const QString &libraryPath, Done done) {
    configure(libraryPath, std::move(done));
    start();
}

void AudioEngine::start() {
    QMutexLocker lock(&mutex_);
    if (started_)
        return;
    started_ = true;
    // Set here, on the caller's thread, before any other thread can read the locale.
    useCNumbers();
    ready_ = QtConcurrent::run(
        [this, libraryPath = libraryPath_, done = done_] { load(libraryPath, done); });
}

void AudioEngine::load(const QString &libraryPath, const Done &done) {
    auto library = std::make_unique<MpvLibrary>(libraryPath);
    std::unique_ptr<MpvHandle> handle;
    QString error = library->error();
    if (error.isEmpty()) {
        try {
            handle = std::make_unique<MpvHandle>(library->api());
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
    }
    {
        QMutexLocker lock(&mutex_);
        library_ = std::move(library);
        spare_ = std::move(handle);
        error_ = error;
        finished_ = true;
    }
    if (done)
        done(error);
}

QFuture<void> AudioEngine::ready() {
    start();
    QMutexLocker lock(&mutex_);
    return ready_;
}

bool AudioEngine::isReady() const {
    QMutexLocker lock(&mutex_);
    return finished_ && error_.isEmpty();
}

QString AudioEngine::error() const {
    QMutexLocker lock(&mutex_);
    return error_;
}

const MpvApi &AudioEngine::api() const {
    QMutexLocker lock(&mutex_);
    static const MpvApi none;
    return finished_ && library_ && error_.isEmpty() ? library_->api() : none;
}

std::unique_ptr<MpvHandle> AudioEngine::takeHandle() {
    QMutexLocker lock(&mutex_);
    if (!finished_)
        throw std::logic_error("Audio engine: not ready yet");
    if (!error_.isEmpty())
        throw std::runtime_error(error_.toStdString());
    if (spare_)
        return std::move(spare_);
    const MpvApi &api = library_->api();
    lock.unlock();
    return std::make_unique<MpvHandle>(api);
}

} // namespace orvane
