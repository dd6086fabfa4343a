/*
 * Turns a player session into JSON and back, and keeps it in a file. Writing runs from save()
 * through toJson() and trackJson(); reading runs from load() through fromJson() to readSession(),
 * which checks each field before it fills the result. The small readers report a fault by throwing
 * Refused through refuse(), and the public functions catch it and return nullopt with the reason.
 * Both directions spell out the same keys by hand, so a key changed on one side makes saved files
 * fail to load.
 */
#include "services/audio/player_session.h"

#include "core/json/json_value.h"
#include "core/json/json_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>
#include <stdexcept>

namespace orvane {

namespace {

// A damaged file is refused whole; the reason names the first fault.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text crosses std::runtime_error as UTF-8 and comes back through QString::fromStdString, so
// names in any script survive. Because this never returns, callers dereference an optional right
// after the check without an else.
[[noreturn]] void refuse(const QString &why) {
    throw Refused(why.toStdString());
}

JsonOut text(const QString &s) {
    return JsonOut(s.toStdString());
}

JsonOut optionalText(const std::optional<QString> &s) {
    return s ? text(*s) : JsonOut(nullptr);
}

// A missing key and a value of the wrong type are refused alike, while an empty text passes; a
// caller that cannot use an empty one has to test for it, as readTrack() does for the id.
QString need(const JsonValue &object, const char *key, const QString &where) {
    const std::optional<QString> s = object[key].string();
    if (!s)
        refuse(where + '.' + key + " is not a text");
    return *s;
}

// Unlike need(), this keeps absence and a wrong type apart: absence gives nullopt, but a number or
// a list under the key still refuses the file.
std::optional<QString> optionalText(const JsonValue &object, const char *key,
                                    const QString &where) {
    const JsonValue v = object[key];
    if (v.isAbsent())
        return std::nullopt;
    if (!v.isString())
        refuse(where + '.' + key + " is not a text");
    return v.string();
}

qint64 needInt(const JsonValue &object, const char *key, const QString &where) {
    const std::optional<qint64> n = object[key].integer();
    if (!n)
        refuse(where + '.' + key + " is not a whole number");
    return *n;
}

bool needBool(const JsonValue &object, const char *key, const QString &where) {
    const std::optional<bool> b = object[key].boolean();
    if (!b)
        refuse(where + '.' + key + " is not true or false");
    return *b;
}

// The result is either absent or an object, so the caller's isObject() test only asks whether the
// part is there; a wrong type has already been refused.
JsonValue optionalObject(const JsonValue &object, const char *key, const QString &where) {
    const JsonValue v = object[key];
    if (!v.isAbsent() && !v.isObject())
        refuse(where + '.' + key + " is not an object");
    return v;
}

JsonOut trackJson(const Track &t) {
    JsonOut o = JsonOut::object();
    o["id"] = text(t.id);
    o["title"] = text(t.title);
    o["durationSeconds"] = qint64(t.duration.count());
    o["playCount"] = t.playCount;
    o["audioUrl"] = optionalText(t.audioUrl);
    o["imageUrl"] = optionalText(t.imageUrl);
    // An invalid date is written as null. Its text would be empty, and readTrack() would refuse
    // that as a bad date and lose the whole session with it.
    o["releaseDate"] = t.releaseDate && t.releaseDate->isValid()
                           ? text(t.releaseDate->toString(Qt::ISODateWithMs))
                           : JsonOut(nullptr);
    o["isExplicit"] = t.isExplicit;
    o["artistId"] = optionalText(t.artistId);
    o["genreId"] = optionalText(t.genreId);
    if (t.artist) {
        JsonOut a = JsonOut::object();
        a["id"] = text(t.artist->id);
        a["name"] = text(t.artist->name);
        a["imageUrl"] = optionalText(t.artist->imageUrl);
        a["isAi"] = t.artist->isAi;
        a["isGroup"] = t.artist->isGroup;
        o["artist"] = a;
    } else {
        o["artist"] = nullptr;
    }
    if (t.album) {
        JsonOut a = JsonOut::object();
        a["id"] = text(t.album->id);
        a["title"] = text(t.album->title);
        a["imageUrl"] = optionalText(t.album->imageUrl);
        o["album"] = a;
    } else {
        o["album"] = nullptr;
    }
    if (t.band) {
        JsonOut b = JsonOut::object();
        b["id"] = text(t.band->id);
        b["name"] = text(t.band->name);
        b["imageUrl"] = optionalText(t.band->imageUrl);
        o["band"] = b;
    } else {
        o["band"] = nullptr;
    }
    return o;
}

// `where` is the path to the record and grows on the way down, so a fault can be located from the
// reason alone: for the third track with a numeric artist name it reads "queue[2].artist.name is
// not a text".
Track readTrack(const JsonValue &o, const QString &where) {
    if (!o.isObject())
        refuse(where + " is not an object");
    Track t;
    t.id = need(o, "id", where);
    if (t.id.isEmpty())
        refuse(where + ".id is empty");
    t.title = need(o, "title", where);
    const qint64 seconds = needInt(o, "durationSeconds", where);
    if (seconds < 0)
        refuse(where + ".durationSeconds is negative");
    t.duration = std::chrono::seconds(seconds);
    t.playCount = needInt(o, "playCount", where);
    // Only playable tracks are queued.
    t.audioUrl = optionalText(o, "audioUrl", where);
    if (!t.audioUrl || t.audioUrl->isEmpty())
        refuse(where + " has no audio address");
    t.imageUrl = optionalText(o, "imageUrl", where);
    if (const std::optional<QString> date = optionalText(o, "releaseDate", where)) {
        // Must parse the same format that trackJson() writes.
        const QDateTime dt = QDateTime::fromString(*date, Qt::ISODateWithMs);
        if (!dt.isValid())
            refuse(where + ".releaseDate is not a date");
        t.releaseDate = dt;
    }
    t.isExplicit = needBool(o, "isExplicit", where);
    t.artistId = optionalText(o, "artistId", where);
    t.genreId = optionalText(o, "genreId", where);
    // An absent artist leaves t.artist empty, but one that is present must be complete apart from
    // its image. Album and band follow the same rule.
    if (const JsonValue a = optionalObject(o, "artist", where); a.isObject()) {
        const QString at = where + ".artist";
        ArtistSummary artist;
        artist.id = need(a, "id", at);
        artist.name = need(a, "name", at);
        artist.imageUrl = optionalText(a, "imageUrl", at);
        artist.isAi = needBool(a, "isAi", at);
        artist.isGroup = needBool(a, "isGroup", at);
        t.artist = artist;
    }
    if (const JsonValue a = optionalObject(o, "album", where); a.isObject()) {
        const QString at = where + ".album";
        AlbumSummary album;
        album.id = need(a, "id", at);
        album.title = need(a, "title", at);
        album.imageUrl = optionalText(a, "imageUrl", at);
        t.album = album;
    }
    if (const JsonValue b = optionalObject(o, "band", where); b.isObject()) {
        const QString at = where + ".band";
        BandSummary band;
        band.id = need(b, "id", at);
        band.name = need(b, "name", at);
        band.imageUrl = optionalText(b, "imageUrl", at);
        t.band = band;
    }
    return t;
}

// Accepts exactly the words loopModeName() produces, case included. There is no return after the
// last line because refuse() does not come back.
LoopMode readLoopMode(const QString &name) {
    if (name == QLatin1String("off"))
        return LoopMode::Off;
    if (name == QLatin1String("all"))
        return LoopMode::All;
    if (name == QLatin1String("one"))
        return LoopMode::One;
    refuse(QStringLiteral("loopMode \"%1\" is unknown").arg(name));
}

PlayerSession readSession(const JsonValue &root) {
    if (!root.isObject())
        refuse(QStringLiteral("not an object"));
    const std::optional<qint64> version = root["version"].integer();
    // An empty optional compares unequal to any number, so a missing or non-integer version is
    // refused here too, as in "version (none) is not 1". This comes before the other fields so
    // that a different layout is not read by these rules.
    if (version != PlayerSession::kVersion)
        refuse(QStringLiteral("version %1 is not %2")
                   .arg(root["version"].isMissing() ? QStringLiteral("(none)")
                                                    : root["version"].toJson())
                   .arg(PlayerSession::kVersion));
    const QString here = QStringLiteral("session");
    PlayerSession s;
    const JsonValue queue = root["queue"];
    if (!queue.isArray())
        refuse(QStringLiteral("queue is not a list"));
    for (qsizetype i = 0; i < queue.size(); ++i)
        s.queue.append(readTrack(queue.at(i), QStringLiteral("queue[%1]").arg(i)));
    const qint64 n = s.queue.size();

    const qint64 index = needInt(root, "currentIndex", here);
    // An empty queue allows only -1; otherwise the index must name an entry. With three tracks 0,
    // 1 and 2 pass, while -1 and 3 are refused.
    if (n == 0 ? index != -1 : (index < 0 || index >= n))
        refuse(QStringLiteral("currentIndex %1 is outside the queue of %2").arg(index).arg(n));
    s.currentIndex = int(index);
    s.positionMs = needInt(root, "positionMs", here);
    if (s.positionMs < 0)
        refuse(QStringLiteral("positionMs is negative"));
    const std::optional<double> volume = root["volume"].number();
    // NaN compares false with both bounds and would slip through the range tests alone, hence the
    // isfinite() test.
    if (!volume || !std::isfinite(*volume) || *volume < 0.0 || *volume > 1.0)
        refuse(QStringLiteral("volume is not a number from 0 to 1"));
    s.volume = *volume;
    s.shuffleEnabled = needBool(root, "shuffleEnabled", here);
    const JsonValue order = root["shuffleOrder"];
    // The order is required even when shuffle is off, and it must have one entry per track; an
    // empty queue needs an empty list.
    if (!order.isArray() || order.size() != n)
        refuse(QStringLiteral("shuffleOrder does not list the queue's entries"));
    QList<bool> seen(n, false);
    for (qsizetype i = 0; i < n; ++i) {
        const std::optional<qint64> at = order.at(i).integer();
        // The range tests come before seen[*at] so that the lookup stays inside the list. With the
        // length already equal to n, in-range entries without repeats form a permutation: for n =
        // 3, [2,0,1] passes, [0,0,2] fails on the second 0 and [0,1,3] on the 3.
        if (!at || *at < 0 || *at >= n || seen[*at])
            refuse(QStringLiteral("shuffleOrder is not an order of the queue's entries"));
        seen[*at] = true;
        s.shuffleOrder.append(int(*at));
    }
    s.loopMode = readLoopMode(need(root, "loopMode", here));
    return s;
}

} // namespace

// Nothing is validated on the way out: an index outside the queue or an incomplete shuffleOrder is
// written as it stands and refused at the next load.
QByteArray PlayerSession::toJson() const {
    JsonOut root = JsonOut::object();
    root["version"] = kVersion;
    JsonOut tracks = JsonOut::array();
    for (const Track &t : queue)
        tracks.push_back(trackJson(t));
    root["queue"] = std::move(tracks);
    root["currentIndex"] = currentIndex;
    root["positionMs"] = positionMs;
    root["volume"] = volume;
    root["shuffleEnabled"] = shuffleEnabled;
    JsonOut order = JsonOut::array();
    for (int i : shuffleOrder)
        order.push_back(i);
    root["shuffleOrder"] = std::move(order);
    root["loopMode"] = text(loopModeName(loopMode));
    return toJsonBytes(root);
}

// `reason` may be null and is left untouched on success. Only Refused is caught here; another
// exception passes on to the caller.
std::optional<PlayerSession> PlayerSession::fromJson(const QByteArray &text, QString *reason) {
    const std::optional<JsonValue> root = JsonValue::tryParse(text);
    if (!root) {
        if (reason)
            *reason = text.isEmpty() ? QStringLiteral("empty") : QStringLiteral("not JSON");
        return std::nullopt;
    }
    try {
        return readSession(*root);
    } catch (const Refused &e) {
        if (reason)
            *reason = QString::fromStdString(e.what());
    }
    return std::nullopt;
}

std::optional<PlayerSession> PlayerSession::load(const QString &path, QString *reason) {
    QFile file(path);
    if (!file.exists()) {
        if (reason)
            *reason = QStringLiteral("no file");
        return std::nullopt;
    }
    // A queue of a few thousand tracks is far below this; anything larger is not ours.
    constexpr qint64 kMaxBytes = 16 * 1024 * 1024;
    // The size is checked before readAll() so that a huge file is not pulled into memory; exactly
    // 16 MiB is still accepted. After a failure isOpen() tells the two causes apart, since a file
    // that did not open has an error text and one that is too large has none.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxBytes) {
        if (reason)
            *reason = file.isOpen() ? QStringLiteral("too large") : file.errorString();
        return std::nullopt;
    }
    return fromJson(file.readAll(), reason);
}

bool PlayerSession::save(const QString &path, QString *error) const {
    // The result is not checked, because a folder that could not be made shows up as a failed
    // open() just below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Each step runs only if the one before it succeeded. Without commit() the QSaveFile drops its
    // temporary file when it goes out of scope and the old session remains.
    if (!file.open(QIODevice::WriteOnly) || file.write(toJson()) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

JsonOut PlayerSession::trackToJson(const Track &track) {
    return trackJson(track);
}

std::optional<Track> PlayerSession::trackFromJson(const JsonValue &object, QString *reason) {
    try {
        // "track" stands in for the queue position as the start of the path, giving reasons such
        // as "track.id is empty".
        return readTrack(object, QStringLiteral("track"));
    } catch (const Refused &e) {
        if (reason)
            *reason = QString::fromStdString(e.what());
    }
    return std::nullopt;
}

// The folder depends on the application and organisation names, so those must be set before the
// first call. It is not created here; save() does that.
QString PlayerSession::defaultFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("player-session.json"));
}

} // namespace orvane
