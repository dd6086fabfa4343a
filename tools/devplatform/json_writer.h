#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <string_view>
#include <vector>

namespace orvane::platform {

// A streaming JSON writer: large lists are written straight into one buffer, key order kept.
class JsonWriter {
public:
    JsonWriter() { first_.reserve(16); }

    JsonWriter &beginObject();
    JsonWriter &endObject();
    JsonWriter &beginArray();
    JsonWriter &endArray();
    JsonWriter &key(std::string_view k);

    JsonWriter &value(const QString &v);
    JsonWriter &value(const char *v) { return value(QString::fromUtf8(v)); }
    JsonWriter &value(qint64 v);
    JsonWriter &value(int v) { return value(static_cast<qint64>(v)); }
    JsonWriter &value(bool v);
    JsonWriter &null();
    JsonWriter &raw(const QByteArray &json); // an already valid JSON text
    // A database value: NULL -> null, numbers stay numbers, the rest becomes text.
    JsonWriter &variant(const QVariant &v);

    template <typename T>
    JsonWriter &field(std::string_view k, const T &v) {
        key(k);
        return value(v);
    }
    JsonWriter &fieldVariant(std::string_view k, const QVariant &v) {
        key(k);
        return variant(v);
    }
    // Writes the key only when the value is not NULL/empty: optional keys go missing.
    JsonWriter &optional(std::string_view k, const QVariant &v);

    const QByteArray &bytes() const { return out_; }
    QByteArray take() { return std::move(out_); }
    void reserve(qsizetype n) { out_.reserve(n); }

private:
    void separate();
    void writeString(const QString &s);

    QByteArray out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

} // namespace orvane::platform
