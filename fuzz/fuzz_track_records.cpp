// Track, track page and album records.
#include "data/dtos/album_detail_dto.h"
#include "data/dtos/release_feed_dto.h"
#include "data/dtos/track_dto.h"
#include "fuzz_support.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    return fuzzReaders(data, size, [](uint8_t selector, const JsonValue &v) {
        switch (selector % 4) {
        case 0:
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
