/*
 * Supplies the checked reads that the wire records build on. The typed readers share one pattern:
 * an absent value gives nothing, a wrong type goes to typeError, which throws JsonReadError. The
 * number and date readers instead absorb bad input, giving 0 or nothing, so choosing a reader
 * decides whether a bad field fails the record. The functions keep no state and may be called in
 * any order.
 */
#include "data/dtos/json_read.h"

#include <QTimeZone>
#include <cmath>
#include <limits>

namespace orvane::jsonread {

namespace {

// Builds a message such as: Type error: expected text for "name", got integer. Callers rely on it
// never returning, since they use the value straight after the check.
[[noreturn]] void typeError(std::string_view expected, std::string_view what,
                            const JsonValue &value) {
    std::string message = "Type error: expected ";
    message += expected;
    if (!what.empty()) {
        message += " for \"";
        message += what;
        message += '"';
    }
    message += ", got ";
    switch (value.type()) {
    case JsonValue::Type::Bool:
        message += "boolean";
        break;
    case JsonValue::Type::Int:
        message += "integer";
        break;
    case JsonValue::Type::Double:
        message += "real";
        break;
    case JsonValue::Type::String:
        message += "text";
        break;
    case JsonValue::Type::Array:
        message += "list";
        break;
    case JsonValue::Type::Object:
        message += "object";
        break;
    // Missing and null land here. Only requireListObjects and requireObject can get this far with
    // them, as the optional readers return before checking the type.
    default:
        message += "nothing";
        break;
    }
    throw JsonReadError(message);
}

qint64 roundReal(double d) {
    // NaN must be caught first: it fails both range comparisons below and would reach llround,
    // whose result for it is unspecified.
    if (std::isnan(d))
        return 0;
    // Out-of-range reals saturate rather than overflow.
    constexpr double limit = 9.2e18;
    // The limit lies just under 2^63 (about 9.223e18), so whatever passes both checks fits in
    // qint64. Infinities are caught here too.
    if (d >= limit)
        return std::numeric_limits<qint64>::max();
    if (d <= -limit)
        return std::numeric_limits<qint64>::min();
    // For example, 2.5 gives 3 and -2.5 gives -3.
    return qint64(std::llround(d)); // halves away from zero
}

// Accepts an optional sign followed by ASCII digits, with blanks around them: " -42 " gives -42,
// while "12.5", "1e3" and a lone "-" give nothing.
std::optional<qint64> parseDecimal(const QString &text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    if (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-'))
        i = 1;
    if (i >= t.size())
        return std::nullopt;
    for (qsizetype j = i; j < t.size(); ++j) {
        if (t[j] < QLatin1Char('0') || t[j] > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    // The digits are already checked, so a failure here means the number does not fit in 64 bits.
    const qint64 v = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace

JsonValue pick(const JsonValue &object, std::initializer_list<std::string_view> keys) {
    for (auto key : keys) {
        JsonValue v = object[key];
        if (!v.isAbsent())
            return v;
    }
    return {};
}

std::optional<QString> text(const JsonValue &value, std::string_view what) {
    if (value.isAbsent())
        return std::nullopt;
    if (!value.isString())
        typeError("text", what, value);
    return value.string();
}

std::optional<bool> boolean(const JsonValue &value, std::string_view what) {
    if (value.isAbsent())
        return std::nullopt;
    if (!value.isBool())
        typeError("boolean", what, value);
    return value.boolean();
}

std::optional<qint64> integer(const JsonValue &value, std::string_view what) {
    if (value.isAbsent())
        return std::nullopt;
    // A real is refused here, even one that toIntCount would round.
    if (!value.isInt())
        typeError("integer", what, value);
    auto v = value.integer();
    if (!v) // an unsigned beyond the signed range
        typeError("integer", what, value);
    return v;
}

std::optional<JsonValue> object(const JsonValue &value, std::string_view what) {
    if (value.isAbsent())
        return std::nullopt;
    if (!value.isObject())
        typeError("object", what, value);
    return value;
}

std::optional<JsonValue> list(const JsonValue &value, std::string_view what) {
    if (value.isAbsent())
        return std::nullopt;
    if (!value.isArray())
        typeError("list", what, value);
    return value;
}

std::optional<QString> any(const JsonValue &value) {
    if (value.isAbsent())
        return std::nullopt;
    return value.textForm();
}

qint64 toIntTrack(const JsonValue &value) {
    switch (value.type()) {
    case JsonValue::Type::Int:
        // An integer beyond the signed range has no qint64 value and becomes 0.
        return value.integer().value_or(0);
    case JsonValue::Type::Double:
        return roundReal(value.number().value_or(0));
    case JsonValue::Type::String:
        // Text is not rounded the way a real is: the number 12.7 gives 13, but the text "12.7"
        // gives 0.
        return parseDecimal(*value.string()).value_or(0);
    default:
        return 0;
    }
}

// Empty means that no count was given, which callers can tell apart from 0. An out-of-range
// integer, a boolean, a list or an object still gives 0.
std::optional<qint64> toIntCount(const JsonValue &value) {
    switch (value.type()) {
    case JsonValue::Type::Missing:
    case JsonValue::Type::Null:
        return std::nullopt;
    case JsonValue::Type::Int:
        return value.integer().value_or(0);
    case JsonValue::Type::Double:
        return roundReal(value.number().value_or(0));
    case JsonValue::Type::String:
        return parseDecimal(*value.string());
    default:
        return 0;
    }
}

std::optional<QDateTime> parseIso(const QString &input) {
    QString t = input.trimmed();
    // The shortest accepted form is a full date such as 2024-05-01, which is ten characters; this
    // also makes index 10 the separator's place whenever there is more text.
    if (t.size() < 10)
        return std::nullopt;
    // A blank between date and time is accepted as well as "T".
    if (t.size() > 10 && t[10] == QLatin1Char(' '))
        t[10] = QLatin1Char('T');
    // Lowercase "t" and "z" are raised to the capitals that the ISO parser is given. Only position
    // 10 and the last character are touched.
    if (t.size() > 10 && t[10] == QLatin1Char('t'))
        t[10] = QLatin1Char('T');
    if (t.endsWith(QLatin1Char('z')))
        t[t.size() - 1] = QLatin1Char('Z');
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid()) {
        // Fractions beyond milliseconds: keep three digits.
        const qsizetype dot = t.indexOf(QLatin1Char('.'), 10);
        // The search starts after the date part, so a dot inside the date is not taken for a
        // fraction.
        if (dot > 0) {
            qsizetype end = dot + 1;
            while (end < t.size() && t[end].isDigit())
                ++end;
            // In "2024-05-01T10:20:30.123456Z" the dot is at 19 and end is 26, so 6 digits are
            // found and 3 characters are removed from index 23, leaving ".123Z". Extra digits are
            // cut, not rounded, and the zone after them survives.
            if (end - dot - 1 > 3) {
                t.remove(dot + 4, end - dot - 4);
                dt = QDateTime::fromString(t, Qt::ISODateWithMs);
            }
        }
    }
    if (!dt.isValid())
        return std::nullopt;
    return dt;
}

std::optional<QDateTime> parseDate(const JsonValue &value) {
    if (!value.isString())
        return std::nullopt;
    const QString t = *value.string();
    if (t.isEmpty())
        return std::nullopt;
    return parseIso(t);
}

std::optional<QDateTime> parseTextForm(const JsonValue &value) {
    if (value.isAbsent())
        return std::nullopt;
    return parseIso(value.textForm());
}

QList<JsonValue> objects(const JsonValue &list, qsizetype limit) {
    QList<JsonValue> out;
    // The limit applies before filtering: with limit 3, a list of one number followed by three
    // objects yields two objects.
    const auto items = list.items(limit);
    out.reserve(items.size());
    for (const auto &item : items) {
        if (item.isObject())
            out.append(item);
    }
    return out;
}

QList<JsonValue> requireListObjects(const JsonValue &answer, std::string_view what,
                                    qsizetype limit) {
    // Unlike the list reader, this also throws for a missing or null answer.
    if (!answer.isArray())
        typeError("list", what, answer);
    return objects(answer, limit);
}

JsonValue requireObject(const JsonValue &answer, std::string_view what) {
    if (!answer.isObject())
        typeError("object", what, answer);
    return answer;
}

} // namespace orvane::jsonread
