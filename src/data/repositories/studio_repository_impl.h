#pragma once

#include "domain/repositories/studio_repository.h"

#include <memory>

namespace orvane {

class StudioRemoteDataSource;

// Forwards the creator studio's calls to its data source, turns wire records into domain
// records, and turns every error into a Failure (a cancelled upload into CancelledFailure) or,
// for the creator's lists, an empty list.
class StudioRepositoryImpl : public StudioRepository {
public:
    explicit StudioRepositoryImpl(std::shared_ptr<StudioRemoteDataSource> dataSource);

    const std::shared_ptr<StudioRemoteDataSource> &dataSource() const { return ds_; }

    QCoro::Task<QString> uploadFile(UploadFileInput input) override;
    QCoro::Task<ArtistSummary> createArtistProfile(ArtistProfileInput input) override;
    QCoro::Task<BandSummary> createBandProfile(BandProfileInput input) override;
    QCoro::Task<> addBandMember(BandMemberInput input) override;
    QCoro::Task<JsonValue> createAlbum(AlbumInput input) override;
    QCoro::Task<Track> submitTrackRelease(TrackReleaseInput input) override;
    QCoro::Task<JsonValue> submitAlbumTracks(AlbumTracksInput input) override;
    QCoro::Task<Track> resubmitTrack(TrackResubmitInput input) override;
    QCoro::Task<PendingEdit> createPendingEdit(PendingEditInput input) override;
    QCoro::Task<QList<ArtistSummary>> fetchMyArtists() override;
    QCoro::Task<QList<BandSummary>> fetchMyBands() override;
    QCoro::Task<QList<Track>> fetchMyTracks() override;
    QCoro::Task<QList<PendingEdit>> fetchMyPendingEdits() override;

private:
    std::shared_ptr<StudioRemoteDataSource> ds_;
};

} // namespace orvane
