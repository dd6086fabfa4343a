#include "core/async/query_scope.h"

#include <stdexcept>

namespace orvane {

namespace {
QueryScope *g_current = nullptr;
}

QueryScope::QueryScope(QObject *parent)
    : QObject(parent) {}

QueryScope::~QueryScope() {
    if (g_current == this)
        g_current = nullptr;
}

QueryScope *QueryScope::current() {
    return g_current;
}

void QueryScope::setCurrent(QueryScope *scope) {
    g_current = scope;
}

QueryScope &QueryScope::require() {
    if (!g_current)
        throw std::logic_error("No scope: queries need the application's scope");
    return *g_current;
}

void QueryScope::invalidate(const QString &key) {
    emit invalidated(key);
}

} // namespace orvane
