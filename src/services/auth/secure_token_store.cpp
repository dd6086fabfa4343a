#include "services/auth/secure_token_store.h"

#include "services/auth/auth_log.h"

#include <QCoroSignal>
#include <QSettings>
#include <QTimer>
#include <qt6keychain/keychain.h>
#include <stdexcept>

namespace orvane {

namespace {

// Jobs are owned here, not by the keychain library, so a job outlives its finished signal.
struct JobDeleter {
    void operator()(QKeychain::Job *job) const { job->deleteLater(); }
};
template <typename T>
using JobPtr = std::unique_ptr<T, JobDeleter>;

template <typename T>
JobPtr<T> makeJob(const QString &service, const QString &key) {
    JobPtr<T> job(new T(service));
    job->setAutoDelete(false);
    // Never a plain-text file for secrets.
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

void checkSettings(const QSettings &settings) {
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error("Could not write the application settings");
}

} // namespace

SecureTokenStore::SecureTokenStore()
    : SecureTokenStore(Options{}) {}

SecureTokenStore::SecureTokenStore(Options options)
    : options_(std::move(options)) {}

SecureTokenStore::~SecureTokenStore() = default;

std::unique_ptr<QSettings> SecureTokenStore::settings() const {
    if (options_.settingsFile.isEmpty())
        return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(options_.settingsFile, QSettings::IniFormat);
}

QCoro::Task<bool> SecureTokenStore::run(QKeychain::Job *job) {
    // Started from the event loop so that a job finishing at once is still seen.
    QTimer::singleShot(0, job, &QKeychain::Job::start);
    const auto done = co_await qCoro(job, &QKeychain::Job::finished,
                                     std::chrono::milliseconds(options_.timeoutMs));
    co_return done.has_value();
}

void SecureTokenStore::fallBackToMemory(const QString &reason) {
    if (memoryOnly_)
        return;
    memoryOnly_ = true;
    qCWarning(lcAuth).noquote() << "Auth: no credential store available (" + reason +
                                       "); the session is kept for this run only";
}

QCoro::Task<std::optional<QString>> SecureTokenStore::read(QString key) {
    if (!AuthKeys::isSecret(key)) {
        const auto s = settings();
        const QVariant value = s->value(key);
        if (!value.isValid())
            co_return std::nullopt;
        co_return value.toString();
    }
    if (!memoryOnly_) {
        auto job = makeJob<QKeychain::ReadPasswordJob>(options_.service, key);
        const bool answered = co_await run(job.get());
        if (answered && job->error() == QKeychain::NoError)
            co_return job->textData();
        if (answered && job->error() == QKeychain::EntryNotFound)
            co_return std::nullopt;
        fallBackToMemory(answered ? job->errorString() : QStringLiteral("no answer"));
    }
    co_return co_await memory_.read(key);
}

QCoro::Task<> SecureTokenStore::write(QString key, QString value) {
    if (!AuthKeys::isSecret(key)) {
        const auto s = settings();
        s->setValue(key, value);
        s->sync();
        checkSettings(*s);
        co_return;
    }
    if (!memoryOnly_) {
        auto job = makeJob<QKeychain::WritePasswordJob>(options_.service, key);
        job->setTextData(value);
        const bool answered = co_await run(job.get());
        if (answered && job->error() == QKeychain::NoError)
            co_return;
        fallBackToMemory(answered ? job->errorString() : QStringLiteral("no answer"));
    }
    co_await memory_.write(key, value);
}

QCoro::Task<> SecureTokenStore::remove(QString key) {
    if (!AuthKeys::isSecret(key)) {
        const auto s = settings();
        s->remove(key);
        s->sync();
        checkSettings(*s);
        co_return;
    }
    co_await memory_.remove(key);
    if (memoryOnly_)
        co_return;
    auto job = makeJob<QKeychain::DeletePasswordJob>(options_.service, key);
    const bool answered = co_await run(job.get());
    if (!answered) {
        fallBackToMemory(QStringLiteral("no answer"));
        co_return;
    }
    switch (job->error()) {
    case QKeychain::NoError:
    case QKeychain::EntryNotFound:
        co_return;
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        // The store is there and refused: a secret that may still be stored must not pass
        // for removed.
        throw std::runtime_error("Could not remove the stored session: " +
                                 job->errorString().toStdString());
    default:
        fallBackToMemory(job->errorString());
        co_return;
    }
}

} // namespace orvane
