/*
 * Loads libmpv at run time and resolves its functions into a table. The constructor tries the
 * candidate names in order and keeps the first that open() accepts. If none passes, the table is
 * left empty and the error text gathers one reason per name.
 */
#include "services/audio/mpv_library.h"

#include <QLibrary>

namespace orvane {

MpvLibrary::MpvLibrary(const QString &path) {
    const QStringList names = path.isEmpty() ? defaultNames() : QStringList{path};
    QStringList reasons;
    for (const QString &name : names) {
        QString why;
        if (open(name, why)) {
            fileName_ = name;
            return;
        }
        reasons << why;
    }
    api_ = MpvApi{};
    error_ = QStringLiteral("Audio engine: cannot load libmpv (%1)").arg(reasons.join("; "));
}

MpvLibrary::~MpvLibrary() = default;

QStringList MpvLibrary::defaultNames() {
#if defined(Q_OS_WIN)
    return {QStringLiteral("mpv-2.dll"), QStringLiteral("libmpv-2.dll")};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("libmpv.2.dylib")};
#else
    return {QStringLiteral("libmpv.so.2")};
#endif
}

bool MpvLibrary::open(const QString &name, QString &why) {
    // Never unloaded (dropping a QLibrary leaves it loaded): mpv's threads may still run for a
    // moment after the last handle goes.
    QLibrary library(name);
    if (!library.load()) {
        why = library.errorString();
        return false;
    }
    // Filled locally and copied to api_ only after both checks pass, so a rejected library never
    // leaves a partial table behind.
    MpvApi api;
    QStringList missing;
// For client_api_version this looks up "mpv_client_api_version" and casts it to the member's own
// pointer type. Missing names are collected rather than stopping at the first, so the reason lists
// them all.
#define ORVANE_MPV_RESOLVE(fn)                                                                     \
    api.fn = reinterpret_cast<decltype(api.fn)>(library.resolve("mpv_" #fn));                      \
    if (!api.fn)                                                                                   \
        missing << QStringLiteral("mpv_" #fn);
    ORVANE_MPV_FUNCTIONS(ORVANE_MPV_RESOLVE)
#undef ORVANE_MPV_RESOLVE
    if (!missing.isEmpty()) {
        why = QStringLiteral("%1 lacks %2").arg(name, missing.join(", "));
        return false;
    }
    // The same major version of the client API as the header, whose types are used here.
    const unsigned long version = api.client_api_version();
    // The major version sits above the low 16 bits: 0x20003 gives 2 and 3, shown as 2.3. A
    // differing minor version is accepted. The call goes through the table, so it must follow the
    // missing-symbol check.
    if ((version >> 16) != (MPV_CLIENT_API_VERSION >> 16)) {
        why = QStringLiteral("%1 has client API %2.%3, not %4.x")
                  .arg(name)
                  .arg(version >> 16)
                  .arg(version & 0xffff)
                  .arg(MPV_CLIENT_API_VERSION >> 16);
        return false;
    }
    api_ = api;
    return true;
}

} // namespace orvane
