#pragma once

#include "services/reports/listen_reporter.h"

#include <QCoroTask>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcOutbox)

namespace orvane {

class LibraryRepository;

// One listening report waiting to be accepted by the platform.
struct OutboxEntry {
    enum class Kind { Play, History };
    Kind kind = Kind::Play;
    QString userId; // who listened; empty for a guest
    QString trackId;
    int seconds = 0; // of a play report
    qint64 createdMs = 0;

    bool operator==(const OutboxEntry &) const = default;
};

// Listening reports kept in a file until the platform accepts them: plays are what creators are
// credited for, so a report is never dropped for a network that is away. Each entry belongs to
// the user who listened and is sent only while that user is signed in (a guest's only while
// no one is), oldest first. A transport failure, a 5xx, 401, 403, 408 or 429 keeps it (tried
// again after 1 s, doubling to a minute, and at once when the platform is back); any other 4xx
// drops it with a log line. The file is a JSON journal replaced atomically on every change; a
// damaged one is set aside. A report whose request may have reached the platform before the
// connection broke is sent again: at least once, rather than perhaps never.
class ReportOutbox : public QObject, public ListenReporter {
    Q_OBJECT

public:
    static constexpr int kMaxEntries = 10000;
    static constexpr int kFirstRetryMs = 1000;
    static constexpr int kLastRetryMs = 60000;

    using RepositoryGetter = std::function<std::shared_ptr<LibraryRepository>()>;
    using UserGetter = std::function<QString()>;

    // `file` empty: kept in memory only (tests, or no data folder).
    ReportOutbox(QString file, RepositoryGetter repository, UserGetter user,
                 QObject *parent = nullptr);
    ~ReportOutbox() override;

    void reportPlay(const QString &trackId, int seconds) override;
    void recordRecentlyPlayed(const QString &trackId) override;
    void add(OutboxEntry entry);

    // Sends what the current user has waiting, in order (the user changed, the platform is back).
    void drain();

    const QList<OutboxEntry> &entries() const { return entries_; }
    // Whether an entry is on its way (a request in flight); false while waiting for a retry.
    bool sending() const { return sending_; }
    // The application's data folder's journal.
    static QString defaultFile();

signals:
    void entriesChanged();

private:
    enum class Outcome { Accepted, Keep, Drop };
    void load();
    void save();
    QCoro::Task<> run();
    static QCoro::Task<Outcome> send(std::shared_ptr<LibraryRepository> repository,
                                     OutboxEntry entry);

    QString file_;
    RepositoryGetter repository_;
    UserGetter user_;
    QList<OutboxEntry> entries_;
    QTimer retry_;
    int failures_ = 0;
    bool sending_ = false;
    bool drainAgain_ = false;
};

} // namespace orvane
