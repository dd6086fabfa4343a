#pragma once

#include "core/json/json_value.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace orvane {

// A service answer of the wrong shape: a wrongly typed field, a list that is not a list, a date
// that must parse and does not. One bad element fails the whole list that holds it.
class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reading rules shared by every wire record.
namespace jsonread {

// The value under the first key that holds something other than null (missing otherwise).
// An empty text or a false stops the search.
JsonValue pick(const JsonValue &object, std::initializer_list<std::string_view> keys);

// Typed reads: null/missing gives nothing, a value of another JSON type throws JsonReadError.
std::optional<QString> text(const JsonValue &value, std::string_view what = {});
std::optional<bool> boolean(const JsonValue &value, std::string_view what = {});
std::optional<qint64> integer(const JsonValue &value, std::string_view what = {});
std::optional<JsonValue> object(const JsonValue &value, std::string_view what = {});
std::optional<JsonValue> list(const JsonValue &value, std::string_view what = {});

// Identifiers: any non-null value by its own text form (42 -> "42", 42.0 -> "42.0").
std::optional<QString> any(const JsonValue &value);

// Integers of track records: never fails, 0 for anything unusable.
qint64 toIntTrack(const JsonValue &value);
// Integers of counts: as above, but nothing for missing/null or an unparsable text.
std::optional<qint64> toIntCount(const JsonValue &value);

// Release dates: only a non-empty text counts; numbers give nothing.
std::optional<QDateTime> parseDate(const JsonValue &value);
// Other dates: the value's text form, nothing for missing/null or an unparsable text.
std::optional<QDateTime> parseTextForm(const JsonValue &value);
// ISO 8601: date, optional time with fractions, optional zone (local time without one).
std::optional<QDateTime> parseIso(const QString &text);

// The object elements of a list, in order; anything else is skipped. With a limit, only the
// first `limit` elements are looked at (negative: all).
QList<JsonValue> objects(const JsonValue &list, qsizetype limit = -1);
// A whole answer that must be a list: its object elements (of the first `limit` elements).
QList<JsonValue> requireListObjects(const JsonValue &answer, std::string_view what = {},
                                    qsizetype limit = -1);
// A whole answer that must be an object.
JsonValue requireObject(const JsonValue &answer, std::string_view what = {});

// Every element read by `read`, in order; the first refused element fails the list.
template <typename T, typename Read>
QList<T> readAll(const QList<JsonValue> &items, Read read) {
    QList<T> out;
    out.reserve(items.size());
    for (const auto &item : items)
        out.append(read(item));
    return out;
}

} // namespace jsonread
} // namespace orvane
