// Playlist, library and pending-edit records.
#include "data/dtos/library_dto.h"
#include "data/dtos/pending_edit_dto.h"
#include "data/dtos/playlist_dto.h"
#include "fuzz_support.h"

using namespace orvane;

// The lambda gets a parsed value and the first input byte: 10 % 6 is 4, the liked and recently
// played pair. Results are thrown away, because the run only asks whether reading and converting
// end normally or in a reading error.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    return fuzzReaders(data, size, [](uint8_t selector, const JsonValue &v) {
        switch (selector % 6) {
        case 0:
            (void)PlaylistSummaryDto::fromMap(v).toEntity();
            break;
        case 1:
            (void)PlaylistDetailDto::fromMap(v).toEntity();
            break;
        case 2:
            (void)LibraryPlaylistDto::fromOwnedMap(v).toEntity();
            (void)LibraryPlaylistDto::fromLikedMap(v, QStringLiteral("5")).toEntity();
            // The liked form takes a second argument beside the map, fixed here at "5", so the
            // fuzzer varies only the JSON.
            break;
        case 3:
            (void)FollowedArtistDto::fromMap(v).toEntity();
            break;
        case 4:
            (void)LikedTrackDto::fromMap(v, TrackDto::placeholder(QStringLiteral("1"))).toEntity();
            (void)RecentlyPlayedDto::fromMap(v, TrackDto::placeholder(std::nullopt)).toEntity();
            // One placeholder track is made with an id and the other without, so both forms go
            // through toEntity().
            break;
        default:
            (void)PendingEditDto::fromMap(v).toEntity();
            break;
        }
    });
}
