/*
 * Passes each studio request to the shared data source and hands the resulting task to a wrapper,
 * together with a small function that converts the value. Creating and submitting calls go through
 * surface or surfaceVoid, while the creator's lists go through emptyOnError or emptyOnDenial. None
 * of the methods is itself a coroutine: the data source call is made at once, while the wrapper's
 * arguments are evaluated, and the wrapper's task is returned directly. The only state is the data
 * source pointer.
 */
#include "data/repositories/studio_repository_impl.h"

#include "data/datasources/studio_remote_data_source.h"
#include "data/repositories/repository_tasks.h"

namespace orvane {

using namespace repository;

// The pointer must not be null, since each method dereferences it without a check.
StudioRepositoryImpl::StudioRepositoryImpl(std::shared_ptr<StudioRemoteDataSource> dataSource)
    : ds_(std::move(dataSource)) {}

// The value is already a plain string, so the converter returns it as it came.
QCoro::Task<QString> StudioRepositoryImpl::uploadFile(UploadFileInput input) {
    return surface<QString>(ds_, ds_->uploadFile(std::move(input)),
                            [](const QString &name) { return name; });
}
QCoro::Task<ArtistSummary> StudioRepositoryImpl::createArtistProfile(ArtistProfileInput input) {
    return surface<ArtistSummary>(ds_, ds_->createArtistProfile(std::move(input)),
                                  [](const ArtistSummaryDto &v) { return v.toEntity(); });
}
QCoro::Task<BandSummary> StudioRepositoryImpl::createBandProfile(BandProfileInput input) {
    return surface<BandSummary>(ds_, ds_->createBandProfile(std::move(input)),
                                [](const BandSummaryDto &v) { return v.toEntity(); });
}
// Adding a member yields no value, so there is no converter here, only completion or an error.
QCoro::Task<> StudioRepositoryImpl::addBandMember(BandMemberInput input) {
    return surfaceVoid(ds_, ds_->addBandMember(std::move(input)));
}
// The reply stays raw JSON: no domain record is built, so callers read its fields themselves.
QCoro::Task<JsonValue> StudioRepositoryImpl::createAlbum(AlbumInput input) {
    return surface<JsonValue>(ds_, ds_->createAlbum(std::move(input)),
                              [](const JsonValue &v) { return v; });
}
QCoro::Task<Track> StudioRepositoryImpl::submitTrackRelease(TrackReleaseInput input) {
    return surface<Track>(ds_, ds_->submitTrackRelease(std::move(input)),
                          [](const TrackDto &v) { return v.toEntity(); });
}
// Like createAlbum, this gives back the JSON reply unconverted, whereas submitTrackRelease for a
// single track yields a Track.
QCoro::Task<JsonValue> StudioRepositoryImpl::submitAlbumTracks(AlbumTracksInput input) {
    return surface<JsonValue>(ds_, ds_->submitAlbumTracks(std::move(input)),
                              [](const JsonValue &v) { return v; });
}
QCoro::Task<Track> StudioRepositoryImpl::resubmitTrack(TrackResubmitInput input) {
    return surface<Track>(ds_, ds_->resubmitTrack(std::move(input)),
                          [](const TrackDto &v) { return v.toEntity(); });
}
QCoro::Task<PendingEdit> StudioRepositoryImpl::createPendingEdit(PendingEditInput input) {
    return surface<PendingEdit>(ds_, ds_->createPendingEdit(std::move(input)),
                                [](const PendingEditDto &v) { return v.toEntity(); });
}
QCoro::Task<QList<ArtistSummary>> StudioRepositoryImpl::fetchMyArtists() {
    return emptyOnError<QList<ArtistSummary>>(
        ds_, ds_->fetchMyArtists(), [](const auto &v) { return entities<ArtistSummary>(v); },
        "Failed to load my artists: ");
}
QCoro::Task<QList<BandSummary>> StudioRepositoryImpl::fetchMyBands() {
    // Unlike the other three lists, this one uses emptyOnDenial and passes silent where they pass
    // a message text; keep that difference in mind before making the four alike.
    return emptyOnDenial<QList<BandSummary>>(
        ds_, ds_->fetchMyBands(), [](const auto &v) { return entities<BandSummary>(v); }, silent);
}
QCoro::Task<QList<Track>> StudioRepositoryImpl::fetchMyTracks() {
    return emptyOnError<QList<Track>>(
        ds_, ds_->fetchMyTracks(), [](const auto &v) { return entities<Track>(v); },
        "Failed to load my tracks: ");
}
QCoro::Task<QList<PendingEdit>> StudioRepositoryImpl::fetchMyPendingEdits() {
    return emptyOnError<QList<PendingEdit>>(
        ds_, ds_->fetchMyPendingEdits(), [](const auto &v) { return entities<PendingEdit>(v); },
        "Failed to fetch pending edits: ");
}

} // namespace orvane
