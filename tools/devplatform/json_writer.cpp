/*
 * Appends JSON to one byte buffer as the calls come in, placing commas itself. `first_` is a stack
 * with one flag per open container, and `afterKey_` marks that a key is waiting for its value.
 * Whatever is written passes through separate() first, apart from the closing brackets. Nesting is
 * not checked: every end call must match an earlier begin.
 */
#include "json_writer.h"

#include <cstdio>
#include <cstring>

namespace orvane::platform {

// For {"a":1,"b":2}, key a clears the first flag, 1 follows its key and gets no comma, and key b
// finds the flag cleared and writes one.
void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back())
            out_ += ',';
        first_.back() = false;
    }
}

JsonWriter &JsonWriter::beginObject() {
    // Runs before the push, so the new container counts as an element of its parent.
    separate();
    out_ += '{';
    first_.push_back(true);
    return *this;
}

JsonWriter &JsonWriter::endObject() {
    out_ += '}';
    first_.pop_back();
    return *this;
}

JsonWriter &JsonWriter::beginArray() {
    separate();
    out_ += '[';
    first_.push_back(true);
    return *this;
}

JsonWriter &JsonWriter::endArray() {
    out_ += ']';
    first_.pop_back();
    return *this;
}

JsonWriter &JsonWriter::key(std::string_view k) {
    separate();
    out_ += '"';
    // Keys are copied without escaping, so they must not contain quotes, backslashes or control
    // characters.
    out_.append(k.data(), static_cast<qsizetype>(k.size()));
    out_ += "\":";
    afterKey_ = true;
    return *this;
}

void JsonWriter::writeString(const QString &s) {
    const QByteArray utf8 = s.toUtf8();
    bool plain = true;
    for (const char c : utf8) {
        // Unsigned, because bytes of multi-byte UTF-8 characters may be negative as char and would
        // pass for control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || c == '"' || c == '\\') {
            plain = false;
            break;
        }
    }
    if (plain) { // the common case: one append
        const qsizetype at = out_.size();
        out_.resize(at + utf8.size() + 2);
        char *dst = out_.data() + at;
        *dst++ = '"';
        std::memcpy(dst, utf8.constData(), size_t(utf8.size()));
        dst[utf8.size()] = '"';
        return;
    }
    QByteArray escaped;
    escaped.reserve(utf8.size() + 8);
    escaped += '"';
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            escaped += "\\\"";
            break;
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\t':
            escaped += "\\t";
            break;
        default:
            if (u < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", u);
                escaped += buf;
            } else {
                escaped += c;
            }
        }
    }
    escaped += '"';
    out_ += escaped;
}

JsonWriter &JsonWriter::value(const QString &v) {
    separate();
    writeString(v);
    return *this;
}

JsonWriter &JsonWriter::value(qint64 v) {
    separate();
    out_ += QByteArray::number(v);
    return *this;
}

JsonWriter &JsonWriter::value(bool v) {
    separate();
    out_ += v ? "true" : "false";
    return *this;
}

JsonWriter &JsonWriter::null() {
    separate();
    out_ += "null";
    return *this;
}

// The bytes go in unchecked, so they must form one complete JSON value.
JsonWriter &JsonWriter::raw(const QByteArray &json) {
    separate();
    out_ += json;
    return *this;
}

JsonWriter &JsonWriter::variant(const QVariant &v) {
    if (v.isNull())
        return null();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value(v.toLongLong());
    case QMetaType::Bool:
        return value(v.toBool());
    // Types not listed above, doubles included, go out as quoted text.
    default:
        return value(v.toString());
    }
}

JsonWriter &JsonWriter::optional(std::string_view k, const QVariant &v) {
    // Null and empty text leave out the key as well; 0 and false are still written.
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
        return *this;
    return fieldVariant(k, v);
}

} // namespace orvane::platform
