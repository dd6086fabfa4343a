// Track, track page and album records.
#include "data/dtos/album_detail_dto.h"
#include "data/dtos/release_feed_dto.h"
#include "data/dtos/track_dto.h"
#include "fuzz_support.h"

using namespace orvane;

namespace {

// Same type, same text form, same members in the same order, all the way down.
bool sameValue(const JsonValue &a, const JsonValue &b) {
    if (a.type() != b.type())
        return false;
    if (a.isArray()) {
        const auto x = a.items();
        const auto y = b.items();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (!sameValue(x[i], y[i]))
                return false;
        }
        return true;
    }
    if (a.isObject()) {
        const auto x = a.members();
        const auto y = b.members();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (x[i].first != y[i].first || !sameValue(x[i].second, y[i].second))
                return false;
        }
        return true;
    }
    return a.textForm() == b.textForm();
}

// The track cache keeps each element as its compact text and reads it again on use: that
// text must give back the very same value.
void compactTextRoundTrips(const JsonValue &v) {
    QByteArray text;
    v.appendJsonUtf8(text);
    if (!sameValue(v, JsonValue::parse(text)))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    return fuzzReaders(data, size, [](uint8_t selector, const JsonValue &v) {
        switch (selector % 4) {
        case 0:
            compactTextRoundTrips(v);
            (void)TrackDto::fromMap(v).toEntity().isReleased();
            break;
        case 1:
            (void)TrackDetailDto::fromMap(v).toEntity();
            break;
        case 2:
            (void)AlbumSummaryDto::fromMap(v).toEntity();
            (void)AlbumSummaryDto::fromListMap(v).toEntity();
            break;
        default:
            (void)AlbumReleaseDto::fromMap(v).toEntity();
            break;
        }
    });
}
