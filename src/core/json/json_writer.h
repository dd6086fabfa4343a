#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

namespace orvane {

// Request bodies: keys stay in insertion order, 42.0 prints as 42.0.
using JsonOut = nlohmann::ordered_json;

inline QByteArray toJsonBytes(const JsonOut &value) {
    // Invalid UTF-8 is replaced rather than thrown: a body is never lost to an encoding fault.
    const std::string s = value.dump(-1, ' ', false, JsonOut::error_handler_t::replace);
    return QByteArray(s.data(), qsizetype(s.size()));
}

inline std::string toStd(const QString &s) {
    return s.toStdString();
}

} // namespace orvane
