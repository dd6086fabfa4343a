#pragma once

#include "services/auth/token_store.h"

#include <QHash>

namespace orvane {

// Keeps the keys in memory for this run only. Also the store of tests.
class MemoryTokenStore : public TokenStore {
public:
    MemoryTokenStore() = default;
    explicit MemoryTokenStore(QHash<QString, QString> values)
        : values_(std::move(values)) {}

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    const QHash<QString, QString> &values() const { return values_; }
    // Makes every later write and remove throw (a broken store).
    void setFailing(bool failing) { failing_ = failing; }
    int writeCount() const { return writes_; }

private:
    QHash<QString, QString> values_;
    bool failing_ = false;
    int writes_ = 0;
};

} // namespace orvane
