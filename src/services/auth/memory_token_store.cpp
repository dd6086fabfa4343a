/*
 * Implements the token store on a hash that lives as long as the object, with a switch that makes
 * changes fail.
 */
#include "services/auth/memory_token_store.h"

#include <stdexcept>

namespace orvane {

QCoro::Task<std::optional<QString>> MemoryTokenStore::read(QString key) {
    const auto it = values_.constFind(key);
    if (it == values_.constEnd())
        co_return std::nullopt;
    co_return *it;
}

QCoro::Task<> MemoryTokenStore::write(QString key, QString value) {
    // Checked before anything changes, so a failed write leaves both the values and the count as
    // they were.
    if (failing_)
        throw std::runtime_error("Token store unavailable");
    ++writes_;
    values_.insert(key, value);
    co_return;
}

QCoro::Task<> MemoryTokenStore::remove(QString key) {
    if (failing_)
        throw std::runtime_error("Token store unavailable");
    // Counts removals too, even when the key was not there.
    ++writes_;
    values_.remove(key);
    co_return;
}

} // namespace orvane
