#pragma once

#include "services/auth/memory_token_store.h"
#include "services/auth/token_store.h"

#include <QString>
#include <memory>

class QSettings;

namespace QKeychain {
class Job;
}

namespace orvane {

// The session's store on this machine: the two tokens in the OS credential store, e-mail and
// user id in the application's settings. When no credential store answers, the tokens are
// kept in memory for this run only (the user signs in again next time).
class SecureTokenStore : public TokenStore {
public:
    struct Options {
        QString service = QStringLiteral("Orvane"); // the credential store's service name
        QString settingsFile;                       // empty: the application's own settings
        int timeoutMs = 30000; // a credential store that does not answer counts as absent
    };

    SecureTokenStore();
    explicit SecureTokenStore(Options options);
    ~SecureTokenStore() override;

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    // True once the credential store failed and tokens live in memory for this run.
    bool memoryOnly() const { return memoryOnly_; }

private:
    std::unique_ptr<QSettings> settings() const;
    // Runs a keychain job to its end; false when it did not answer in time.
    QCoro::Task<bool> run(QKeychain::Job *job);
    void fallBackToMemory(const QString &reason);

    Options options_;
    MemoryTokenStore memory_;
    bool memoryOnly_ = false;
};

} // namespace orvane
