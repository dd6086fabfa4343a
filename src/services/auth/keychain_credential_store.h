#pragma once

#include "services/auth/credential_store.h"

namespace QKeychain {
class Job;
}

namespace orvane {

// The OS credential store through QtKeychain, under one service name. Secrets never go to a
// plain-text fallback file.
class KeychainCredentialStore : public CredentialStore {
public:
    // A job that does not finish within `timeoutMs` answers noAnswer.
    KeychainCredentialStore(QString service, int timeoutMs);

    QCoro::Task<Answer> read(QString key) override;
    QCoro::Task<Answer> write(QString key, QString value) override;
    QCoro::Task<Answer> remove(QString key) override;

private:
    // Runs a job to its end; false when it did not answer in time.
    QCoro::Task<bool> run(QKeychain::Job *job);

    QString service_;
    int timeoutMs_;
};

} // namespace orvane
