#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <chrono>
#include <optional>

// How optional fields of the domain records look from QML: absent text is "", an absent date
// is an invalid date, an absent number or record is undefined.
namespace orvane::qmlview {

inline QString text(const std::optional<QString> &v) {
    return v.value_or(QString());
}
inline QDateTime date(const std::optional<QDateTime> &v) {
    return v.value_or(QDateTime());
}
inline QVariant number(const std::optional<qint64> &v) {
    return v ? QVariant::fromValue(*v) : QVariant();
}
template <typename T>
QVariant record(const std::optional<T> &v) {
    return v ? QVariant::fromValue(*v) : QVariant();
}
template <typename T>
QVariantList list(const QList<T> &items) {
    QVariantList out;
    out.reserve(items.size());
    for (const auto &item : items)
        out.append(QVariant::fromValue(item));
    return out;
}

} // namespace orvane::qmlview
