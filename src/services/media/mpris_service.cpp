/*
 * Publishes the media controls on the session bus and keeps clients up to date. start() exports
 * the object with its two adaptors, takes the bus name and then connects to MediaControls. From
 * there a changed snapshot is turned into property maps, whose differences go out as one
 * PropertiesChanged signal, and a jump goes out as Seeked. The static functions convert snapshots,
 * modes and track ids to MPRIS form and are shared with the adaptors. Two flags record what has
 * been registered, so that just that is undone.
 */
#include "services/media/mpris_service.h"

#include "services/media/mpris_adaptors.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>

namespace orvane {

namespace {

// Paths under /org/mpris are reserved for the interface's own meanings.
constexpr const char *kTrackPathPrefix = "/org/orvane/track/";

// Plain ASCII ranges, independent of the locale. The underscore is left out because it marks an
// escape in trackPath().
bool isPathCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

MprisService::MprisService(MediaControls *controls, const QDBusConnection &connection)
    : controls_(controls)
    , connection_(connection) {
    // Both adaptors are children of this object, which deletes them. The player's pointer is kept
    // because Seeked is emitted through it.
    new MprisRootAdaptor(this);
    player_ = new MprisPlayerAdaptor(this);
}

// Undoes start() in reverse: the name goes before the object, so a client that still sees the name
// finds something behind it. After a failed start the flags are false and nothing is released.
MprisService::~MprisService() {
    if (serviceRegistered_)
        connection_.unregisterService(QString::fromLatin1(kServiceName));
    if (objectRegistered_)
        connection_.unregisterObject(QString::fromLatin1(kObjectPath));
}

bool MprisService::start() {
    if (!connection_.isConnected()) {
        qCInfo(lcMedia).noquote() << "Media controls are off: no session bus (" +
                                         connection_.lastError().message() + ')';
        return false;
    }
    // Only the adaptors' interfaces are exported, not the slots or properties of this class
    // itself.
    if (!connection_.registerObject(QString::fromLatin1(kObjectPath), this,
                                    QDBusConnection::ExportAdaptors)) {
        qCWarning(lcMedia).noquote()
            << "Media controls are off: cannot export" << kObjectPath << "on the session bus";
        return false;
    }
    objectRegistered_ = true;
    // Exported first, so a client that sees the name appear finds the object.
    if (!connection_.registerService(QString::fromLatin1(kServiceName))) {
        qCWarning(lcMedia).noquote() << "Media controls are off: the bus name" << kServiceName
                                     << "is taken (is another instance running?)";
        // Takes back the export from above; the flag is cleared with it so the destructor does not
        // do it again.
        connection_.unregisterObject(QString::fromLatin1(kObjectPath));
        objectRegistered_ = false;
        return false;
    }
    serviceRegistered_ = true;
    // Connected last, so a service that failed to start sends no signals.
    connect(controls_, &MediaControls::changed, this, &MprisService::onChanged);
    connect(controls_, &MediaControls::seeked, this, &MprisService::onSeeked);
    return true;
}

// The id "a-1_" becomes "/org/orvane/track/a_2d1_5f". Text outside ASCII is escaped byte by byte:
// "é" is c3 a9 in UTF-8 and gives "_c3_a9".
QString MprisService::trackPath(const QString &trackId) {
    QString path = QString::fromLatin1(kTrackPathPrefix);
    const QByteArray bytes = trackId.toUtf8();
    if (bytes.isEmpty())
        return path + QLatin1Char('_'); // "_" alone is no escape, so no other id gives it
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char c : bytes) {
        if (isPathCharacter(c)) {
            path += QLatin1Char(c);
        } else {
            // char may be signed, and a negative value would index outside the digit table. As
            // unsigned, 0xc3 gives 12 and 3, the digits "c" and "3".
            const auto b = static_cast<unsigned char>(c);
            path += QLatin1Char('_');
            path += QLatin1Char(kHex[b >> 4]);
            path += QLatin1Char(kHex[b & 0xf]);
        }
    }
    return path;
}

// No track gives an empty map. Unknown values are left out rather than sent empty or as zero.
QVariantMap MprisService::metadata(const MediaSnapshot &s) {
    QVariantMap m;
    if (!s.hasTrack)
        return m;
    // MPRIS wants an object path here; a plain QString would go over the bus as a string.
    m.insert(QStringLiteral("mpris:trackid"),
             QVariant::fromValue(QDBusObjectPath(trackPath(s.trackId))));
    m.insert(QStringLiteral("xesam:title"), s.title);
    if (!s.artists.isEmpty())
        m.insert(QStringLiteral("xesam:artist"), s.artists);
    if (!s.album.isEmpty())
        m.insert(QStringLiteral("xesam:album"), s.album);
    if (!s.artUrl.isEmpty())
        m.insert(QStringLiteral("mpris:artUrl"), s.artUrl);
    // Microseconds as a 64-bit integer, the type MPRIS gives for the length.
    if (s.length.count() > 0)
        m.insert(QStringLiteral("mpris:length"), qlonglong(s.length.count()));
    return m;
}

// Stopped stands after the switch so that a value outside the enumeration also returns a name.
QString MprisService::statusName(MediaSnapshot::Status status) {
    switch (status) {
    case MediaSnapshot::Status::playing:
        return QStringLiteral("Playing");
    case MediaSnapshot::Status::paused:
        return QStringLiteral("Paused");
    case MediaSnapshot::Status::stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

QString MprisService::loopStatusName(LoopMode mode) {
    switch (mode) {
    case LoopMode::One:
        return QStringLiteral("Track");
    case LoopMode::All:
        return QStringLiteral("Playlist");
    case LoopMode::Off:
        break;
    }
    return QStringLiteral("None");
}

// The inverse of loopStatusName(). The comparison is exact, so "playlist" gives no mode.
std::optional<LoopMode> MprisService::loopModeFromName(const QString &name) {
    if (name == QLatin1String("None"))
        return LoopMode::Off;
    if (name == QLatin1String("Track"))
        return LoopMode::One;
    if (name == QLatin1String("Playlist"))
        return LoopMode::All;
    return std::nullopt;
}

QVariantMap MprisService::playerProperties(const MediaSnapshot &s) {
    return {
        {QStringLiteral("PlaybackStatus"), statusName(s.status)},
        {QStringLiteral("LoopStatus"), loopStatusName(s.loop)},
        {QStringLiteral("Shuffle"), s.shuffle},
        {QStringLiteral("Metadata"), metadata(s)},
        {QStringLiteral("Volume"), s.volume},
        {QStringLiteral("CanGoNext"), s.canGoNext},
        {QStringLiteral("CanGoPrevious"), s.canGoPrevious},
        {QStringLiteral("CanPlay"), s.canPlay},
        {QStringLiteral("CanPause"), s.canPause},
        {QStringLiteral("CanSeek"), s.canSeek},
    };
}

// Sends the properties that differ. Metadata is one property, so a new title sends the whole map
// again, while an unchanged PlaybackStatus is left out.
void MprisService::onChanged(const MediaSnapshot &previous, const MediaSnapshot &current) {
    const QVariantMap before = playerProperties(previous);
    const QVariantMap after = playerProperties(current);
    QVariantMap changed;
    // Both maps come from the same function and have the same keys, so walking one of them is
    // enough.
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    if (changed.isEmpty())
        return;
    // Built by hand because Qt does not send PropertiesChanged for adaptor properties by itself.
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // The last argument lists properties announced without a value; it is empty as the new values
    // are in the map.
    signal << QString::fromLatin1(kPlayerInterface) << changed << QStringList();
    connection_.send(signal);
}

// Emitting the adaptor's signal makes Qt send it on the bus under the adaptor's interface.
void MprisService::onSeeked(qint64 positionUs) {
    emit player_->Seeked(positionUs);
}

} // namespace orvane
