/*
 * Turns an invalidate() call into a signal; each query compares the key with its own.
 */
#include "core/async/query_scope.h"

namespace orvane {

QueryScope::QueryScope(QObject *parent)
    : QObject(parent) {}

QueryScope::~QueryScope() = default;

void QueryScope::invalidate(const QString &key) {
    emit invalidated(key);
}

} // namespace orvane
