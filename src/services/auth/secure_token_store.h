#pragma once

#include "services/auth/credential_store.h"
#include "services/auth/memory_token_store.h"
#include "services/auth/token_store.h"

#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

namespace orvane {

// The session's store on this machine: the two tokens in the OS credential store, e-mail and
// user id in the application's settings. When no credential store answers, the tokens are
// kept in memory for this run only (the user signs in again next time).
//
// Removing a token throws unless the credential store confirms it is gone, and leaves a
// "delete pending" note in the settings (key names only, no secret): the next run removes
// such a token before anything reads it and never hands it back, so a sign-out the store did
// not carry out cannot come back as a session.
class SecureTokenStore : public TokenStore {
public:
    struct Options {
        QString service = QStringLiteral("Orvane"); // the credential store's service name
        QString settingsFile;                       // empty: the application's own settings
        int timeoutMs = 30000; // a credential store that does not answer counts as absent
        // Null: the OS credential store (QtKeychain) under `service`, with `timeoutMs`.
        std::shared_ptr<CredentialStore> credentials;
    };
    // The settings key of the note: the token keys whose removal is still to be done.
    static inline const QString kDeletePendingKey = QStringLiteral("auth.deletePending");

    SecureTokenStore();
    explicit SecureTokenStore(Options options);
    ~SecureTokenStore() override;

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    // True once the credential store failed and tokens live in memory for this run.
    bool memoryOnly() const { return memoryOnly_; }
    // The token keys whose removal the credential store has not confirmed yet.
    QStringList deletePending() const;

private:
    std::unique_ptr<QSettings> settings() const;
    void setDeletePending(const QString &key, bool pending);
    // Removes a token a sign-out left behind; true when the store confirmed it.
    QCoro::Task<bool> removeLeftBehind(QString key);
    void noteFailure(const CredentialStore::Answer &answer);
    void fallBackToMemory(const QString &reason);

    Options options_;
    std::shared_ptr<CredentialStore> credentials_;
    MemoryTokenStore memory_;
    bool memoryOnly_ = false;
    // The store once let a request go unanswered: it is not asked again this run.
    bool unanswered_ = false;
};

} // namespace orvane
