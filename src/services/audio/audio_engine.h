#pragma once

#include "services/audio/mpv_library.h"

#include <QByteArray>
#include <QFuture>
#include <QMutex>
#include <QString>
#include <functional>
#include <memory>

struct mpv_handle;

namespace orvane {

// Owns one libmpv handle, configured for audio-only network playback.
class MpvHandle {
public:
    // Throws std::runtime_error when libmpv cannot be created or initialised.
    explicit MpvHandle(const MpvApi &api);
    ~MpvHandle();
    MpvHandle(const MpvHandle &) = delete;
    MpvHandle &operator=(const MpvHandle &) = delete;

    mpv_handle *get() const { return handle_; }
    const MpvApi &api() const { return api_; }

private:
    MpvApi api_; // a copy: the handle may outlive the engine that made it
    mpv_handle *handle_ = nullptr;
};

// The audio engine: libmpv opened at run time and one handle created and initialised, both on a
// worker thread, so that nothing on the way to the first frame waits for them. Players wait for
// ready() and then take their handle; a library that cannot be opened or a handle that cannot
// be initialised leaves error() set. Thread-safe.
class AudioEngine {
public:
    // Called on the worker once the engine is ready (empty error) or has failed.
    using Done = std::function<void(const QString &error)>;

    AudioEngine();
    ~AudioEngine();
    AudioEngine(const AudioEngine &) = delete;
    AudioEngine &operator=(const AudioEngine &) = delete;

    // The process's engine, the one the application's player uses.
    static std::shared_ptr<AudioEngine> shared();
    // The audio output driver: $ORVANE_AUDIO_OUTPUT ("null" in tests); empty lets libmpv choose.
    static QByteArray audioOutput();

    // Names the library to open (empty: MpvLibrary's usual names) and what to call when done,
    // without starting yet. Ignored once started.
    void configure(const QString &libraryPath, Done done);
    // Starts loading on a worker thread. Only the first call starts anything.
    void start();
    // configure() and start() in one.
    void start(const QString &libraryPath, Done done = {});
    // Finishes when the engine is ready or has failed; starts it when nobody has.
    QFuture<void> ready();
    bool isReady() const;
    // Why the engine failed to start; empty while loading and once ready.
    QString error() const;

    // After ready() finished without error: the functions of the library.
    const MpvApi &api() const;
    // A configured handle: the one made on the worker while it is still unclaimed, else a new
    // one. Throws std::runtime_error when the engine failed or a handle cannot be made.
    std::unique_ptr<MpvHandle> takeHandle();

private:
    void load(const QString &libraryPath, const Done &done);

    mutable QMutex mutex_;
    QString libraryPath_;
    Done done_;
    bool started_ = false;
    bool finished_ = false;
    QFuture<void> ready_;
    std::unique_ptr<MpvLibrary> library_;
    std::unique_ptr<MpvHandle> spare_; // made on the worker, for the first player
    QString error_;
};

} // namespace orvane
