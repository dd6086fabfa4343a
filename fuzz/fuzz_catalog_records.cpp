// Artist, band and genre records.
#include "data/dtos/artist_detail_dto.h"
#include "data/dtos/band_detail_dto.h"
#include "data/dtos/genre_dto.h"
#include "fuzz_support.h"

using namespace orvane;

// The first input byte modulo 6 picks the record, so a byte of 7 runs case 1. The rest of the
// input is the JSON. For a top-level array the same case runs on its objects in turn, until one
// throws a reading error.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    return fuzzReaders(data, size, [](uint8_t selector, const JsonValue &v) {
        switch (selector % 6) {
        case 0:
            (void)ArtistSummaryDto::fromMap(v).toEntity();
            break;
        case 1:
            (void)ArtistDetailDto::fromMap(v).toEntity();
            break;
        case 2:
            (void)ArtistMemberDto::fromMap(v).toEntity();
            break;
        case 3:
            (void)BandSummaryDto::fromMap(v).toEntity();
            (void)BandSummaryDto::fromListMap(v).toEntity();
            // Both readers get the same value. If the first throws a reading error, fuzzReaders
            // ends the run and the second is not tried.
            break;
        case 4:
            (void)BandDetailDto::fromMap(v, QStringLiteral("id")).toEntity();
            break;
        default:
            (void)GenreDto::fromMap(v).toEntity();
            break;
        }
    });
}
