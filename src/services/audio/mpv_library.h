#pragma once

#include <QString>
#include <QStringList>
#include <mpv/client.h>

namespace orvane {

// The libmpv client functions the player uses, as pointers resolved from the library opened at
// run time. The executable does not link libmpv: its two hundred or so dependencies (codecs,
// filters, audio servers) would otherwise all be loaded and relocated before main, on the way
// to the first frame. The header is used for its types only.
struct MpvApi {
#define ORVANE_MPV_FUNCTIONS(X)                                                                    \
    X(client_api_version)                                                                          \
    X(error_string)                                                                                \
    X(create)                                                                                      \
    X(initialize)                                                                                  \
    X(terminate_destroy)                                                                           \
    X(set_option_string)                                                                           \
    X(set_property)                                                                                \
    X(set_property_string)                                                                         \
    X(get_property)                                                                                \
    X(observe_property)                                                                            \
    X(command)                                                                                     \
    X(command_string)                                                                              \
    X(request_log_messages)                                                                        \
    X(wait_event)                                                                                  \
    X(set_wakeup_callback)
#define ORVANE_MPV_MEMBER(name) decltype(&::mpv_##name) name = nullptr;
    ORVANE_MPV_FUNCTIONS(ORVANE_MPV_MEMBER)
#undef ORVANE_MPV_MEMBER
};

// One opening of libmpv: the library loaded and every function of MpvApi resolved, or the
// reason it could not be. The library stays loaded for the rest of the process.
class MpvLibrary {
public:
    // Opens `path`, or with an empty path the first of defaultNames() that loads.
    explicit MpvLibrary(const QString &path = {});
    ~MpvLibrary();
    MpvLibrary(const MpvLibrary &) = delete;
    MpvLibrary &operator=(const MpvLibrary &) = delete;

    bool isLoaded() const { return error_.isEmpty(); }
    // Why it is not loaded ("Audio engine: cannot load libmpv (...)"); empty when it is.
    const QString &error() const { return error_; }
    const MpvApi &api() const { return api_; }
    // The file that was opened (empty when none).
    const QString &fileName() const { return fileName_; }

    // The library names tried on this platform, in order: libmpv.so.2 (Linux), mpv-2.dll and
    // libmpv-2.dll (Windows), libmpv.2.dylib (macOS).
    static QStringList defaultNames();

private:
    bool open(const QString &name, QString &why);

    MpvApi api_;
    QString error_;
    QString fileName_;
};

} // namespace orvane
