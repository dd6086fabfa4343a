/*
 * Wraps simdjson's DOM in values that can be copied freely and outlive the input text. Parsing
 * fills a Document, and each value taken from it shares ownership of that Document and points at
 * one element inside it. Lookups that fail give a Missing value instead of throwing, so they can
 * be chained; only parsing reports errors by exception. A value made by fromText() has no
 * Document, so code that reads element_ must first rule that case out through standaloneText_ or
 * the type.
 */
#include "core/json/json_value.h"

#include <QVariantList>
#include <QVariantMap>
#include <charconv>
#include <cmath>

namespace orvane {

// Owns the memory that root points into: document after parsePadded(), the parser's internal
// document after JsonDocumentParser::parse(). An element is only a reference into it, so it must
// not outlive this object.
struct JsonValue::Document {
    simdjson::dom::parser parser;     // JsonDocumentParser's, reused from one element to the next
    simdjson::dom::document document; // a whole answer's, without the parser's working buffers
    simdjson::dom::element root;
};

namespace {

// simdjson reports a number as an integer only when it is written without fraction or exponent: 1
// is Int, while 1.0 and 1e2 are Double.
JsonValue::Type typeOf(const simdjson::dom::element &e) {
    using simdjson::dom::element_type;
    switch (e.type()) {
    case element_type::ARRAY:
        return JsonValue::Type::Array;
    case element_type::OBJECT:
        return JsonValue::Type::Object;
    case element_type::INT64:
    case element_type::UINT64:
        return JsonValue::Type::Int;
    case element_type::DOUBLE:
        return JsonValue::Type::Double;
    case element_type::STRING:
        return JsonValue::Type::String;
    case element_type::BOOL:
        return JsonValue::Type::Bool;
    case element_type::NULL_VALUE:
        return JsonValue::Type::Null;
    }
    return JsonValue::Type::Missing;
}

// Writes types and keys but no values, so {"a":1} and {"a":2} give the same bytes, while another
// key order or array length gives different ones.
void appendShapeOf(std::string &out, simdjson::dom::element e) {
    using simdjson::dom::element_type;
    switch (e.type()) {
    case element_type::ARRAY:
        out += '[';
        for (auto v : simdjson::dom::array(e))
            appendShapeOf(out, v);
        out += ']';
        return;
    case element_type::OBJECT:
        out += '{';
        for (auto field : simdjson::dom::object(e)) {
            // Length first: keys may hold any byte.
            const auto length = uint32_t(field.key.size());
            // Without the length, {"a":1,"b":1} and {"aib":1} would both come out as {aibi}.
            out.append(reinterpret_cast<const char *>(&length), sizeof length);
            out += field.key;
            appendShapeOf(out, field.value);
        }
        out += '}';
        return;
    case element_type::INT64:
        out += 'i';
        return;
    case element_type::UINT64: // only for numbers beyond the signed range
        out += 'u';
        return;
    case element_type::DOUBLE:
        out += 'd';
        return;
    case element_type::STRING:
        out += 's';
        return;
    case element_type::BOOL:
        out += 'b';
        return;
    case element_type::NULL_VALUE:
        out += 'n';
        return;
    }
}

// Passing the size keeps text after an embedded NUL, and the copy lets the QString outlive the
// document.
QString fromView(std::string_view v) {
    return QString::fromUtf8(v.data(), qsizetype(v.size()));
}

} // namespace

JsonValue::JsonValue(std::shared_ptr<const Document> doc, simdjson::dom::element element)
    : doc_(std::move(doc))
    , element_(element)
    , type_(typeOf(element)) {}

// The caller must provide kPadding readable bytes after size, because simdjson reads past the end
// and reallocation is turned off. Strings are copied into the document, so the input may go once
// this returns.
JsonValue JsonValue::parsePadded(const char *data, size_t size) {
    auto doc = std::make_shared<Document>();
    // The parser's index of the text is as large again as the parsed document: it goes when
    // the parse is done, and values keep only the document.
    simdjson::dom::parser parser;
    auto result = parser.parse_into_document(doc->document, reinterpret_cast<const uint8_t *>(data),
                                             size, /*realloc_if_needed=*/false);
    if (result.error() != simdjson::SUCCESS)
        throw JsonParseError(simdjson::error_message(result.error()));
    doc->root = result.value_unsafe();
    // Read before the move: argument evaluation order is unspecified, so doc could already be
    // empty if doc->root were read inside the call.
    const auto root = doc->root;
    return JsonValue(std::move(doc), root);
}

JsonValue JsonValue::parse(std::string_view text) {
    // simdjson wants padded input; padded_string copies once.
    const simdjson::padded_string padded(text);
    return parsePadded(padded.data(), padded.size());
}

JsonValue JsonValue::parse(const QByteArray &text) {
    // Enough spare capacity behind the text serves as padding, which saves copying a large answer.
    if (text.capacity() - text.size() >= kPadding)
        return parsePadded(text.constData(), size_t(text.size()));
    return parse(std::string_view(text.constData(), size_t(text.size())));
}

std::optional<JsonValue> JsonValue::tryParse(const QByteArray &text) noexcept {
    try {
        return parse(text);
    } catch (...) {
        return std::nullopt;
    }
}

// Leaves element_ unset; text_ holds the content and string() returns it directly.
JsonValue JsonValue::fromText(const QString &text) {
    JsonValue v;
    v.type_ = Type::String;
    v.text_ = text;
    v.standaloneText_ = true;
    return v;
}

std::optional<bool> JsonValue::boolean() const {
    bool value = false;
    if (type_ != Type::Bool || element_.get(value) != simdjson::SUCCESS)
        return std::nullopt;
    return value;
}

// Numbers above the signed range are clamped: 18446744073709551615 gives 9223372036854775807.
// textForm() keeps such digits exactly.
std::optional<qint64> JsonValue::integer() const {
    if (type_ != Type::Int)
        return std::nullopt;
    int64_t i = 0;
    if (element_.get(i) == simdjson::SUCCESS)
        return qint64(i);
    uint64_t u = 0;
    if (element_.get(u) != simdjson::SUCCESS)
        u = 0;
    return u > uint64_t(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                            : qint64(u);
}

// Accepts integers too, but a double holds them exactly only up to 2^53: 9007199254740993 becomes
// 9007199254740992.
std::optional<double> JsonValue::number() const {
    double d = 0;
    if (type_ == Type::Double && element_.get(d) == simdjson::SUCCESS)
        return d;
    if (type_ == Type::Int) {
        int64_t i = 0;
        if (element_.get(i) == simdjson::SUCCESS)
            return double(i);
        uint64_t u = 0;
        if (element_.get(u) != simdjson::SUCCESS)
            u = 0;
        return double(u);
    }
    return std::nullopt;
}

std::optional<QString> JsonValue::string() const {
    if (type_ != Type::String)
        return std::nullopt;
    if (standaloneText_)
        return text_;
    std::string_view view;
    if (element_.get(view) != simdjson::SUCCESS)
        return std::nullopt;
    return fromView(view);
}

// If a key is repeated, the first one wins. A key whose value is null gives a Null value, not a
// Missing one, so contains() is true for it.
JsonValue JsonValue::operator[](std::string_view key) const {
    if (type_ != Type::Object)
        return {};
    simdjson::dom::object object;
    simdjson::dom::element value;
    if (element_.get(object) != simdjson::SUCCESS ||
        object.at_key(key).get(value) != simdjson::SUCCESS)
        return {};
    return JsonValue(doc_, value);
}

bool JsonValue::contains(std::string_view key) const {
    return !(*this)[key].isMissing();
}

// simdjson walks the array from its start to reach an index, so looping over at() takes quadratic
// time; use items() for that.
JsonValue JsonValue::at(qsizetype index) const {
    if (type_ != Type::Array || index < 0)
        return {};
    simdjson::dom::array array;
    simdjson::dom::element value;
    if (element_.get(array) != simdjson::SUCCESS ||
        array.at(size_t(index)).get(value) != simdjson::SUCCESS)
        return {};
    return JsonValue(doc_, value);
}

// simdjson stores the count in 24 bits, so it stops at 16777215 for larger containers.
qsizetype JsonValue::size() const {
    simdjson::dom::array array;
    if (type_ == Type::Array && element_.get(array) == simdjson::SUCCESS)
        return qsizetype(array.size());
    simdjson::dom::object object;
    if (type_ == Type::Object && element_.get(object) == simdjson::SUCCESS)
        return qsizetype(object.size());
    return 0;
}

QList<JsonValue> JsonValue::items() const {
    return items(-1);
}

// A negative max means no limit, since out.size() never equals it. Zero has to return early
// because the limit is tested after an append: the size would already be 1 and the loop would run
// to the end.
QList<JsonValue> JsonValue::items(qsizetype max) const {
    QList<JsonValue> out;
    if (type_ != Type::Array || max == 0)
        return out;
    simdjson::dom::array array;
    if (element_.get(array) != simdjson::SUCCESS)
        return out;
    // Only a hint for reserve(); the loop itself visits the real elements.
    const qsizetype n = qsizetype(array.size());
    out.reserve(max < 0 ? n : qMin(n, max));
    for (auto e : array) {
        out.append(JsonValue(doc_, e));
        if (out.size() == max)
            break;
    }
    return out;
}

// Keeps document order and repeated keys, both of which toVariant() loses.
QList<std::pair<QString, JsonValue>> JsonValue::members() const {
    QList<std::pair<QString, JsonValue>> out;
    if (type_ != Type::Object)
        return out;
    simdjson::dom::object object;
    if (element_.get(object) != simdjson::SUCCESS)
        return out;
    for (auto field : object)
        out.append({fromView(field.key), JsonValue(doc_, field.value)});
    return out;
}

// Gives the shortest digits that read back as the same double. NaN and infinity are handled first,
// or they would get ".0" appended below.
QString JsonValue::doubleText(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    std::string s(buf, res.ptr);
    // Keeps a double recognisable as one: 1.0 prints as "1" and becomes "1.0", while 100000.0
    // prints as "1e+05" and stays.
    if (s.find_first_of(".eE") == std::string::npos)
        s += ".0";
    return QString::fromStdString(s);
}

// A string comes out bare here but quoted in toJson(); strings inside an array or object stay
// quoted. The optionals can be dereferenced because type_ has already been matched.
QString JsonValue::textForm() const {
    switch (type_) {
    case Type::Missing:
        return {};
    case Type::Null:
        return QStringLiteral("null");
    case Type::Bool:
        return *boolean() ? QStringLiteral("true") : QStringLiteral("false");
    // Does not use integer(), whose clamping would change numbers above the signed range.
    case Type::Int: {
        int64_t i = 0;
        if (element_.get(i) == simdjson::SUCCESS)
            return QString::number(i);
        uint64_t u = 0;
        if (element_.get(u) != simdjson::SUCCESS)
            u = 0;
        return QString::number(u);
    }
    case Type::Double:
        return doubleText(*number());
    case Type::String:
        return *string();
    case Type::Array:
    case Type::Object:
        return toJson();
    }
    return {};
}

QString JsonValue::toJson() const {
    if (type_ == Type::Missing)
        return {};
    if (standaloneText_) {
        // Re-encode through simdjson's escaping rules for a lone string.
        std::string out = "\"";
        for (QChar c : text_) {
            const char16_t u = c.unicode();
            if (u == '"' || u == '\\') {
                out += '\\';
                out += char(u);
            } else if (u < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", unsigned(u));
                out += esc;
            } else {
                out += QString(c).toStdString();
            }
        }
        out += '"';
        return QString::fromStdString(out);
    }
    return QString::fromStdString(simdjson::minify(element_));
}

void JsonValue::appendJsonUtf8(QByteArray &out) const {
    if (type_ == Type::Missing)
        return;
    if (standaloneText_) {
        out += toJson().toUtf8();
        return;
    }
    // Serialises straight to UTF-8, without the detour through QString that toJson() takes.
    simdjson::internal::string_builder<> builder;
    builder.append(element_);
    const std::string_view text = builder.str();
    out.append(text.data(), qsizetype(text.size()));
}

void JsonValue::appendShape(std::string &out) const {
    if (type_ == Type::Missing)
        return;
    if (standaloneText_) {
        // The same mark appendShapeOf() gives a parsed string, so both kinds compare equal.
        out += 's';
        return;
    }
    appendShapeOf(out, element_);
}

// Missing becomes an invalid QVariant, while Null becomes a valid one holding nullptr, so callers
// can tell them apart. Integers pass through integer() and its clamping.
QVariant JsonValue::toVariant() const {
    switch (type_) {
    case Type::Missing:
        return {};
    case Type::Null:
        return QVariant::fromValue(nullptr);
    case Type::Bool:
        return *boolean();
    case Type::Int:
        return *integer();
    case Type::Double:
        return *number();
    case Type::String:
        return *string();
    case Type::Array: {
        QVariantList list;
        for (const auto &v : items())
            list.append(v.toVariant());
        return list;
    }
    case Type::Object: {
        QVariantMap map;
        // QVariantMap sorts by key, and insert() overwrites: {"a":1,"a":2} yields 2 here, although
        // operator[] finds 1.
        for (const auto &[k, v] : members())
            map.insert(k, v.toVariant());
        return map;
    }
    }
    return {};
}

JsonDocumentParser::JsonDocumentParser() = default;
JsonDocumentParser::~JsonDocumentParser() = default;

JsonValue JsonDocumentParser::parse(std::string_view text) {
    // Parsing again overwrites the Document, so it is reused only when no value still shares it.
    // If the caller kept a value from the last element, the count is 2 and a new Document is made;
    // if all were dropped, it is 1 and the buffers serve again.
    if (!doc_ || doc_.use_count() > 1)
        doc_ = std::make_shared<JsonValue::Document>();
    // The padding is added here, which is why reallocation can be off. Earlier values do not point
    // into padded_, so overwriting it leaves them intact.
    padded_.assign(text);
    padded_.resize(text.size() + simdjson::SIMDJSON_PADDING);
    auto result = doc_->parser.parse(reinterpret_cast<const uint8_t *>(padded_.data()), text.size(),
                                     /*realloc_if_needed=*/false);
    if (result.error() != simdjson::SUCCESS) {
        // Drops the Document of a failed parse, so the next call starts with a new one.
        doc_.reset();
        throw JsonParseError(simdjson::error_message(result.error()));
    }
    doc_->root = result.value_unsafe();
    return JsonValue(doc_, doc_->root);
}

} // namespace orvane
