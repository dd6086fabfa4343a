/*
 * Routes each key by AuthKeys::isSecret: plain keys go to QSettings, secret ones to the credential
 * store, with memory_ as the fallback. Two flags steer the secret path and are never reset:
 * memoryOnly_ stops reads and writes from asking the store, unanswered_ stops removals. The
 * pending note in the settings outlives the run and is checked first by read. It is set by remove
 * and cleared once the store confirms a removal or accepts a new token.
 */
#include "services/auth/secure_token_store.h"

#include "services/auth/auth_log.h"
#include "services/auth/keychain_credential_store.h"

#include <QSettings>
#include <stdexcept>

namespace orvane {

namespace {

void checkSettings(const QSettings &settings) {
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error("Could not write the application settings");
}

// A missing entry is as good as a removed one, so signing out with nothing stored succeeds instead
// of throwing.
bool confirmedGone(const CredentialStore::Answer &answer) {
    return answer.outcome == CredentialStore::Outcome::done ||
           answer.outcome == CredentialStore::Outcome::notFound;
}

} // namespace

SecureTokenStore::SecureTokenStore()
    : SecureTokenStore(Options{}) {}

// credentials_ is initialised from options_, not from the moved-from parameter, so options_ must
// stay declared before it.
SecureTokenStore::SecureTokenStore(Options options)
    : options_(std::move(options))
    , credentials_(options_.credentials) {
    if (!credentials_) {
        credentials_ =
            std::make_shared<KeychainCredentialStore>(options_.service, options_.timeoutMs);
    }
}

SecureTokenStore::~SecureTokenStore() = default;

std::unique_ptr<QSettings> SecureTokenStore::settings() const {
    if (options_.settingsFile.isEmpty())
        return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(options_.settingsFile, QSettings::IniFormat);
}

QStringList SecureTokenStore::deletePending() const {
    return settings()->value(kDeletePendingKey).toStringList();
}

void SecureTokenStore::setDeletePending(const QString &key, bool pending) {
    const auto s = settings();
    QStringList keys = s->value(kDeletePendingKey).toStringList();
    // Nothing to do when the list already agrees with the request, which also spares a write to
    // disk. Adding a key that is listed stops here, so the list holds no duplicates.
    if (keys.contains(key) == pending)
        return;
    if (pending)
        keys.append(key);
    else
        keys.removeAll(key);
    if (keys.isEmpty())
        s->remove(kDeletePendingKey);
    else
        s->setValue(kDeletePendingKey, keys);
    // QSettings may delay its writes; syncing first makes the status checked next reflect this
    // change.
    s->sync();
    checkSettings(*s);
}

void SecureTokenStore::fallBackToMemory(const QString &reason) {
    if (memoryOnly_)
        return;
    memoryOnly_ = true;
    qCWarning(lcAuth).noquote() << "Auth: no credential store available (" + reason +
                                       "); the session is kept for this run only";
}

// A refusal alone does not switch to memory here, so after a refused removal reads and writes
// still go to the store. A timeout sets both flags.
void SecureTokenStore::noteFailure(const CredentialStore::Answer &answer) {
    if (answer.outcome == CredentialStore::Outcome::noAnswer)
        unanswered_ = true;
    if (answer.outcome != CredentialStore::Outcome::refused)
        fallBackToMemory(answer.error);
}

QCoro::Task<bool> SecureTokenStore::removeLeftBehind(QString key) {
    // Asks even when memoryOnly_ is set, since the old entry may still be there. Only an earlier
    // timeout prevents it, so later calls do not wait out the limit again.
    if (!unanswered_) {
        const CredentialStore::Answer answer = co_await credentials_->remove(key);
        if (confirmedGone(answer)) {
            setDeletePending(key, false);
            qCInfo(lcAuth) << "Auth: removed a token left behind by a sign-out";
            co_return true;
        }
        noteFailure(answer);
    }
    qCWarning(lcAuth) << "Auth: a token left behind by a sign-out is still stored";
    co_return false;
}

QCoro::Task<std::optional<QString>> SecureTokenStore::read(QString key) {
    if (!AuthKeys::isSecret(key)) {
        const auto s = settings();
        const QVariant value = s->value(key);
        if (!value.isValid())
            co_return std::nullopt;
        co_return value.toString();
    }
    if (deletePending().contains(key)) {
        // Whatever the credential store holds here was signed out: never hand it back.
        co_await removeLeftBehind(key);
        // Memory can hold a token written since the sign-out, when this run could not use the
        // store; otherwise this finds nothing.
        co_return co_await memory_.read(key);
    }
    if (!memoryOnly_) {
        const CredentialStore::Answer answer = co_await credentials_->read(key);
        if (answer.outcome == CredentialStore::Outcome::done)
            co_return answer.value;
        if (answer.outcome == CredentialStore::Outcome::notFound)
            co_return std::nullopt;
        noteFailure(answer);
        // Has an effect only for a refusal, which noteFailure leaves alone. For the other failures
        // the switch is already made and this returns at once.
        fallBackToMemory(answer.error);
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
        const CredentialStore::Answer answer = co_await credentials_->write(key, value);
        if (answer.outcome == CredentialStore::Outcome::done) {
            // The entry now holds this session's token, not the one a sign-out left.
            setDeletePending(key, false);
            co_return;
        }
        noteFailure(answer);
        fallBackToMemory(answer.error);
    }
    // The pending note stays set on this path, because the store may still hold the old token.
    // Read then answers from memory for that key.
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
    // Read falls back on memory for a pending key, so a copy left here would still be handed out
    // after the sign-out.
    co_await memory_.remove(key);
    // Noted before asking: a store that never answers, or a run that ends meanwhile, still
    // leaves the removal to the next start.
    setDeletePending(key, true);
    if (!unanswered_) {
        const CredentialStore::Answer answer = co_await credentials_->remove(key);
        if (confirmedGone(answer)) {
            setDeletePending(key, false);
            co_return;
        }
        noteFailure(answer);
    }
    qCWarning(lcAuth) << "Auth: the credential store did not remove a stored token; it is"
                         " removed at the next start";
    throw std::runtime_error("Signed out, but the credential store did not remove the saved "
                             "sign-in. It will be removed at the next start.");
}

} // namespace orvane
