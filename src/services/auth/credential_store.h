#pragma once

#include <QCoroTask>
#include <QString>

namespace orvane {

// The OS credential store as SecureTokenStore uses it: one secret per key. Its answers say
// what happened rather than throwing, so the caller can tell "not there" from "not removed".
// Tests put a double in its place: the real one cannot be made to fail on demand.
class CredentialStore {
public:
    enum class Outcome {
        done,        // read, written or removed
        notFound,    // no such entry
        refused,     // the store is there and refused (access denied, could not delete)
        unavailable, // no store on this machine, or it failed
        noAnswer,    // it did not answer in time
    };
    struct Answer {
        Outcome outcome = Outcome::unavailable;
        QString value; // a read's secret
        QString error; // the store's own words on a failure; never holds a secret
    };

    virtual ~CredentialStore() = default;
    virtual QCoro::Task<Answer> read(QString key) = 0;
    virtual QCoro::Task<Answer> write(QString key, QString value) = 0;
    virtual QCoro::Task<Answer> remove(QString key) = 0;
};

} // namespace orvane
