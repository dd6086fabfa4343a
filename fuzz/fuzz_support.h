#pragma once

#include "core/json/json_value.h"
#include "data/dtos/json_read.h"

#include <cstddef>
#include <cstdint>

// Arbitrary bytes, parsed and read: a record or a clean failure (a parse or reading error).
// Anything else (a crash, a sanitizer report, another exception) is a finding.
template <typename Read>
int fuzzReaders(const uint8_t *data, size_t size, Read read) {
    if (size == 0)
        return 0;
    const uint8_t selector = data[0];
    orvane::JsonValue value;
    try {
        value = orvane::JsonValue::parse(
            std::string_view(reinterpret_cast<const char *>(data + 1), size - 1));
    } catch (const orvane::JsonParseError &) {
        return 0;
    }
    try {
        if (value.isArray()) {
            for (const auto &element : orvane::jsonread::objects(value))
                read(selector, element);
        } else {
            read(selector, value);
        }
    } catch (const orvane::JsonReadError &) {
    }
    return 0;
}
