/*
 * Keeps an ordered list of listening reports, mirrors it to a JSON journal and sends it one entry
 * at a time. A new report goes through add, which saves the list before drain starts run; run
 * picks the current user's first entry, awaits send and acts on its outcome. Accepted and dropped
 * entries leave the list and the journal, while a kept one stays and starts the retry timer, which
 * leads back to drain. sending_ lets one run work at a time, and drainAgain_ remembers a drain
 * asked for meanwhile.
 */
#include "services/reports/report_outbox.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure.h"
#include "core/json/json_value.h"
#include "core/json/json_writer.h"
#include "core/utils/backoff.h"
#include "domain/repositories/library_repository.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcOutbox, "orvane.outbox")

namespace orvane {

namespace {

constexpr int kFileVersion = 1;

// These words are part of the journal's format: readJournal accepts just these two, so a changed
// word makes saved files unreadable.
const char *kindName(OutboxEntry::Kind kind) {
    return kind == OutboxEntry::Kind::Play ? "play" : "history";
}

// The entries of a journal, or nothing when it is not one.
std::optional<QList<OutboxEntry>> readJournal(const QByteArray &bytes) {
    const std::optional<JsonValue> root = JsonValue::tryParse(bytes);
    if (!root || !root->isObject() || (*root)["version"].integer() != kFileVersion ||
        !(*root)["entries"].isArray())
        return std::nullopt;
    const JsonValue list = (*root)["entries"];
    QList<OutboxEntry> entries;
    entries.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        const JsonValue e = list.at(i);
        const std::optional<QString> kind = e["kind"].string();
        const std::optional<QString> user = e["user"].string();
        const std::optional<QString> track = e["track"].string();
        const std::optional<qint64> seconds = e["seconds"].integer();
        const std::optional<qint64> at = e["at"].integer();
        // One bad entry rejects the whole journal, not just itself. An empty user passes, as it
        // marks a guest; seconds of 0 and 86400 pass, 86401 does not, which also keeps the cast to
        // int below in range.
        if (!kind || (*kind != u"play" && *kind != u"history") || !user || !track ||
            track->isEmpty() || !seconds || *seconds < 0 || *seconds > 86400 || !at)
            return std::nullopt;
        entries.append({*kind == u"play" ? OutboxEntry::Kind::Play : OutboxEntry::Kind::History,
                        *user, *track, int(*seconds), *at});
    }
    return entries;
}

} // namespace

ReportOutbox::ReportOutbox(QString file, RepositoryGetter repository, UserGetter user,
                           QObject *parent)
    : QObject(parent)
    , file_(std::move(file))
    , repository_(std::move(repository))
    , user_(std::move(user)) {
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &ReportOutbox::drain);
    load();
    // What the last run could not send goes out as soon as the event loop runs.
    if (!entries_.isEmpty())
        QMetaObject::invokeMethod(this, &ReportOutbox::drain, Qt::QueuedConnection);
}

ReportOutbox::~ReportOutbox() = default;

QString ReportOutbox::defaultFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("listening-reports.json"));
}

void ReportOutbox::load() {
    if (file_.isEmpty())
        return;
    QFile f(file_);
    if (!f.exists())
        return;
    std::optional<QList<OutboxEntry>> entries;
    // A file that exists but cannot be opened leaves no list here and is set aside like an
    // unreadable one.
    if (f.open(QIODevice::ReadOnly))
        entries = readJournal(f.readAll());
    // Closed before the rename below, which Windows can refuse for an open file.
    f.close();
    if (entries) {
        entries_ = std::move(*entries);
        return;
    }
    // Kept for a person to look at; the client starts with an empty journal.
    const QString aside =
        file_ + QStringLiteral(".damaged-%1").arg(QDateTime::currentMSecsSinceEpoch());
    QFile::rename(file_, aside);
    qCWarning(lcOutbox).noquote() << "Listening reports: the saved file is damaged and was set "
                                     "aside as"
                                  << QFileInfo(aside).fileName();
}

void ReportOutbox::save() {
    emit entriesChanged();
    if (file_.isEmpty())
        return;
    JsonOut list = JsonOut::array();
    for (const OutboxEntry &e : entries_)
        list.push_back(JsonOut{{"kind", kindName(e.kind)},
                               {"user", e.userId.toStdString()},
                               {"track", e.trackId.toStdString()},
                               {"seconds", e.seconds},
                               {"at", e.createdMs}});
    const QByteArray bytes = toJsonBytes(JsonOut{{"version", kFileVersion}, {"entries", list}});
    QDir().mkpath(QFileInfo(file_).absolutePath());
    QSaveFile f(file_);
    // Until commit succeeds the old journal stays in place. A failed write is just logged: the
    // list in memory is intact, and the next save writes all of it again.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        qCWarning(lcOutbox).noquote() << "Listening reports: cannot write" << file_;
}

void ReportOutbox::reportPlay(const QString &trackId, int seconds) {
    // The user is read now, not at sending time, so the report stays with whoever listened even if
    // someone else signs in before it goes out.
    add({OutboxEntry::Kind::Play, user_ ? user_() : QString(), trackId, seconds,
         QDateTime::currentMSecsSinceEpoch()});
}

void ReportOutbox::recordRecentlyPlayed(const QString &trackId) {
    add({OutboxEntry::Kind::History, user_ ? user_() : QString(), trackId, 0,
         QDateTime::currentMSecsSinceEpoch()});
}

void ReportOutbox::add(OutboxEntry entry) {
    entries_.append(std::move(entry));
    if (entries_.size() > kMaxEntries) {
        // New entries are appended, so the front holds the oldest: with 10001 entries, over is 1
        // and the first one goes.
        const qsizetype over = entries_.size() - kMaxEntries;
        entries_.remove(0, over);
        qCWarning(lcOutbox) << "Listening reports: more than" << kMaxEntries
                            << "waiting; the oldest" << over << "dropped";
    }
    save();
    drain();
}

void ReportOutbox::drain() {
    if (sending_) {
        drainAgain_ = true;
        return;
    }
    retry_.stop();
    run();
}

QCoro::Task<> ReportOutbox::run() {
    QPointer<ReportOutbox> self(this);
    sending_ = true;
    for (;;) {
        // Read afresh each round, as the user may change during a request. Without a getter the
        // empty string matches the guest entries.
        const QString user = user_ ? user_() : QString();
        const auto next = std::find_if(entries_.cbegin(), entries_.cend(),
                                       [&](const OutboxEntry &e) { return e.userId == user; });
        std::shared_ptr<LibraryRepository> repository = repository_ ? repository_() : nullptr;
        if (next == entries_.cend() || !repository)
            break;
        // A copy, because add can append or remove entries during the wait and leave the iterator
        // dangling.
        const OutboxEntry entry = *next;
        const Outcome outcome = co_await send(std::move(repository), entry);
        if (!self)
            co_return;
        if (outcome == Outcome::Keep) {
            // The old count is passed and then raised, so the first failure passes 0. The loop
            // ends here, so this user's later entries do not overtake the kept one.
            retry_.start(backoffMs(failures_++, kFirstRetryMs, kLastRetryMs));
            break;
        }
        failures_ = 0;
        // Removed by value: its position may have shifted during the wait, or add may have dropped
        // it already.
        entries_.removeOne(entry);
        save();
    }
    sending_ = false;
    // Asked again while sending (the platform is back, another user signed in): go on now.
    if (drainAgain_) {
        drainAgain_ = false;
        retry_.stop();
        run();
    }
}

// Static and with its arguments by value, so it needs nothing from the outbox during the wait: the
// coroutine itself holds the repository and the entry.
QCoro::Task<ReportOutbox::Outcome> ReportOutbox::send(std::shared_ptr<LibraryRepository> repository,
                                                      OutboxEntry entry) {
    QString why;
    try {
        if (entry.kind == OutboxEntry::Kind::Play)
            co_await repository->reportPlay(entry.trackId, entry.seconds);
        else
            co_await repository->recordRecentlyPlayed(entry.trackId);
        co_return Outcome::Accepted;
    } catch (const NetworkFailure &f) {
        const int status = f.status();
        // No answer, a server in trouble, a session being renewed, a time-out or a rate limit:
        // the same report can be accepted later.
        if (status == 0 || status >= 500 || status == 401 || status == 403 || status == 408 ||
            status == 429)
            co_return Outcome::Keep;
        why = QStringLiteral("HTTP %1").arg(status);
    } catch (...) {
        // Failures other than NetworkFailure are dropped too, with their text in the log.
        why = errorText(std::current_exception());
    }
    qCWarning(lcOutbox).noquote() << QStringLiteral("Listening reports: the platform refused the "
                                                    "%1 of track %2; dropped: %3")
                                         .arg(QLatin1String(kindName(entry.kind)), entry.trackId,
                                              why);
    co_return Outcome::Drop;
}

} // namespace orvane
