/*
 * Carries out each credential request as one QtKeychain job and turns its result into an Answer.
 * Read, write and remove build a job with makeJob, wait for it in run, and translate its error
 * code with answerOf. A job that misses the time limit skips the translation and yields the shared
 * kNoAnswer. Nothing is kept between requests except the service name and the limit.
 */
#include "services/auth/keychain_credential_store.h"

#include <QCoroSignal>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace orvane {

namespace {

// Jobs are owned here, not by the keychain library, so a job outlives its finished signal.
struct JobDeleter {
    // Deferred deletion matters because the awaiting coroutine can resume, and drop its job, while
    // the job is still emitting finished. Deleting it there would destroy the sender in the middle
    // of its own signal.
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

// Sorts the library's errors by what a caller can conclude: the entry is missing, the store said
// no, or the store cannot be used. Codes not listed count as unavailable. The value stays empty
// here; read fills it in.
CredentialStore::Answer answerOf(const QKeychain::Job &job) {
    using Outcome = CredentialStore::Outcome;
    switch (job.error()) {
    case QKeychain::NoError:
        return {Outcome::done, {}, {}};
    case QKeychain::EntryNotFound:
        return {Outcome::notFound, {}, {}};
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return {Outcome::refused, {}, job.errorString()};
    default:
        return {Outcome::unavailable, {}, job.errorString()};
    }
}

const CredentialStore::Answer kNoAnswer{
    CredentialStore::Outcome::noAnswer, {}, QStringLiteral("no answer")};

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service, int timeoutMs)
    : service_(std::move(service))
    , timeoutMs_(timeoutMs) {}

QCoro::Task<bool> KeychainCredentialStore::run(QKeychain::Job *job) {
    // Started from the event loop so that a job finishing at once is still seen.
    QTimer::singleShot(0, job, &QKeychain::Job::start);
    // The wait gives an empty optional when the timeout passes before the signal, so has_value
    // alone tells an answer from silence. A job that finished with an error still counts as
    // answered.
    const auto done =
        co_await qCoro(job, &QKeychain::Job::finished, std::chrono::milliseconds(timeoutMs_));
    co_return done.has_value();
}

QCoro::Task<CredentialStore::Answer> KeychainCredentialStore::read(QString key) {
    auto job = makeJob<QKeychain::ReadPasswordJob>(service_, key);
    if (!co_await run(job.get()))
        co_return kNoAnswer;
    Answer answer = answerOf(*job);
    // The text is taken only after a successful read, so a failed Answer carries no value.
    if (answer.outcome == Outcome::done)
        answer.value = job->textData();
    co_return answer;
}

QCoro::Task<CredentialStore::Answer> KeychainCredentialStore::write(QString key, QString value) {
    auto job = makeJob<QKeychain::WritePasswordJob>(service_, key);
    job->setTextData(value);
    if (!co_await run(job.get()))
        co_return kNoAnswer;
    co_return answerOf(*job);
}

QCoro::Task<CredentialStore::Answer> KeychainCredentialStore::remove(QString key) {
    auto job = makeJob<QKeychain::DeletePasswordJob>(service_, key);
    if (!co_await run(job.get()))
        co_return kNoAnswer;
    co_return answerOf(*job);
}

} // namespace orvane
