#pragma once

#include "core/json/json_value.h"
#include "domain/entities/artist_summary.h"
#include "domain/entities/band_summary.h"
#include "domain/entities/pending_edit.h"
#include "domain/entities/track.h"
#include "domain/repositories/catalog_inputs.h"

#include <QCoroTask>
#include <QList>
#include <QString>

namespace orvane {

// The creator studio's calls: uploads, new profiles and releases, resubmissions, edits for
// review, and the creator's own lists. Errors arrive as Failure (a cancelled upload as
// CancelledFailure) or, for the creator's lists, as an empty list.
class StudioRepository {
public:
    virtual ~StudioRepository() = default;

    virtual QCoro::Task<QString> uploadFile(UploadFileInput input) = 0;
    virtual QCoro::Task<ArtistSummary> createArtistProfile(ArtistProfileInput input) = 0;
    virtual QCoro::Task<BandSummary> createBandProfile(BandProfileInput input) = 0;
    virtual QCoro::Task<> addBandMember(BandMemberInput input) = 0;
    // The service's answer object; the caller reads the new album's "id".
    virtual QCoro::Task<JsonValue> createAlbum(AlbumInput input) = 0;
    virtual QCoro::Task<Track> submitTrackRelease(TrackReleaseInput input) = 0;
    virtual QCoro::Task<JsonValue> submitAlbumTracks(AlbumTracksInput input) = 0;
    virtual QCoro::Task<Track> resubmitTrack(TrackResubmitInput input) = 0;
    virtual QCoro::Task<PendingEdit> createPendingEdit(PendingEditInput input) = 0;
    virtual QCoro::Task<QList<ArtistSummary>> fetchMyArtists() = 0;
    virtual QCoro::Task<QList<BandSummary>> fetchMyBands() = 0;
    virtual QCoro::Task<QList<Track>> fetchMyTracks() = 0;
    virtual QCoro::Task<QList<PendingEdit>> fetchMyPendingEdits() = 0;
};

} // namespace orvane
