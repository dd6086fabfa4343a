#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <simdjson.h>

namespace orvane {

class JsonParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A read-only, type-exact view into a parsed JSON document. Copies share the document.
// Tells 1999 from 1999.0, keeps object key order, and never converts a wrong type silently:
// the typed getters answer nothing when the value is of another type.
class JsonValue {
public:
    enum class Type { Missing, Null, Bool, Int, Double, String, Array, Object };

    JsonValue() = default; // a missing value

    // Bytes a buffer needs behind its data for the parser to read it in place.
    static constexpr qsizetype kPadding = simdjson::SIMDJSON_PADDING;

    // Throws JsonParseError for text that is not one JSON value. A QByteArray with kPadding
    // bytes of spare capacity is read in place; anything else is copied once.
    static JsonValue parse(std::string_view text);
    static JsonValue parse(const QByteArray &text);
    static std::optional<JsonValue> tryParse(const QByteArray &text) noexcept;
    // A bare text value (for answers that were not JSON).
    static JsonValue fromText(const QString &text);

    Type type() const { return type_; }
    bool isMissing() const { return type_ == Type::Missing; }
    bool isNull() const { return type_ == Type::Null; }
    // Missing or null: "no value" for optional keys.
    bool isAbsent() const { return type_ == Type::Missing || type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isInt() const { return type_ == Type::Int; }
    bool isDouble() const { return type_ == Type::Double; }
    bool isNumber() const { return type_ == Type::Int || type_ == Type::Double; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    std::optional<bool> boolean() const;
    std::optional<qint64> integer() const; // only for integral numbers
    std::optional<double> number() const;  // any number
    std::optional<QString> string() const; // only for strings

    // Conveniences with a fallback for the wrong type.
    QString toString(const QString &fallback = {}) const { return string().value_or(fallback); }
    qint64 toInt(qint64 fallback = 0) const { return integer().value_or(fallback); }
    double toDouble(double fallback = 0) const { return number().value_or(fallback); }
    bool toBool(bool fallback = false) const { return boolean().value_or(fallback); }

    // Object member; missing when absent or when this is not an object.
    JsonValue operator[](std::string_view key) const;
    bool contains(std::string_view key) const;
    // Array element; missing when out of range or when this is not an array.
    JsonValue at(qsizetype index) const;
    // Element count of an array or member count of an object, else 0.
    qsizetype size() const;
    QList<JsonValue> items() const;
    // The first `max` elements of an array (all when max is negative).
    QList<JsonValue> items(qsizetype max) const;
    QList<std::pair<QString, JsonValue>> members() const;

    // A value by its own text form: 42 -> "42", 42.0 -> "42.0", "x" -> "x", true -> "true";
    // containers give their JSON text, null gives "null", missing gives "".
    QString textForm() const;
    // Compact JSON text of this value.
    QString toJson() const;
    // The same as UTF-8, appended to `out`; reading it again gives an equal value (a real
    // keeps its ".0" or exponent).
    void appendJsonUtf8(QByteArray &out) const;
    QVariant toVariant() const;
    // Appends this value's shape: object keys in order and the type at every place (a whole
    // number beyond the signed range counts as a type of its own), no other content. Values
    // of equal shape read alike wherever a reader's outcome depends on types alone.
    void appendShape(std::string &out) const;

    static QString doubleText(double value);

private:
    friend class JsonDocumentParser;
    struct Document;
    JsonValue(std::shared_ptr<const Document> doc, simdjson::dom::element element);
    // `data` must be followed by kPadding readable bytes.
    static JsonValue parsePadded(const char *data, size_t size);

    std::shared_ptr<const Document> doc_;
    simdjson::dom::element element_;
    Type type_ = Type::Missing;
    QString text_; // for fromText values only
    bool standaloneText_ = false;
};

// Parses one small document after another into the same parser memory: a parse reuses it
// when no value of the previous document is held any more, and starts afresh otherwise.
// Not for use from several threads at once.
class JsonDocumentParser {
public:
    JsonDocumentParser();
    ~JsonDocumentParser();
    JsonDocumentParser(const JsonDocumentParser &) = delete;
    JsonDocumentParser &operator=(const JsonDocumentParser &) = delete;

    // Throws JsonParseError for text that is not one JSON value.
    JsonValue parse(std::string_view text);

private:
    std::shared_ptr<JsonValue::Document> doc_;
    std::string padded_; // the text with the parser's padding behind it
};

} // namespace orvane
