#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

struct mpv_handle;

namespace orvane {

// Owns one libmpv handle, configured for audio-only network playback.
class MpvHandle {
public:
    // Throws std::runtime_error when libmpv cannot be created or initialised.
    MpvHandle();
    ~MpvHandle();
    MpvHandle(const MpvHandle &) = delete;
    MpvHandle &operator=(const MpvHandle &) = delete;

    mpv_handle *get() const { return handle_; }

private:
    mpv_handle *handle_ = nullptr;
};

namespace AudioEngine {
// The audio output driver: $ORVANE_AUDIO_OUTPUT ("null" in tests); empty lets libmpv choose.
QByteArray audioOutput();
// Creates and initialises a handle once to prove the engine works; throws its error.
void ensureInitialized();
} // namespace AudioEngine

} // namespace orvane
