#pragma once

#include "core/json/json_value.h"
#include "data/dtos/artist_summary_dto.h"
#include "data/dtos/band_summary_dto.h"
#include "data/dtos/pending_edit_dto.h"
#include "data/dtos/track_dto.h"
#include "domain/repositories/catalog_inputs.h"
#include "services/api/api_client.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace orvane {

// The creator studio's calls to the service: uploads, new profiles, albums and releases,
// resubmissions, edits for review and the creator's own lists. Every request, uploads
// included, goes through the one ApiClient. An instance lives as long as one access token;
// hold it by shared_ptr until a call's task has finished.
class StudioRemoteDataSource {
public:
    explicit StudioRemoteDataSource(std::shared_ptr<ApiClient> client);
    ~StudioRemoteDataSource();
    StudioRemoteDataSource(const StudioRemoteDataSource &) = delete;
    StudioRemoteDataSource &operator=(const StudioRemoteDataSource &) = delete;

    const std::shared_ptr<ApiClient> &client() const { return client_; }

    QCoro::Task<QString> uploadFile(UploadFileInput input);
    QCoro::Task<ArtistSummaryDto> createArtistProfile(ArtistProfileInput input);
    QCoro::Task<BandSummaryDto> createBandProfile(BandProfileInput input);
    QCoro::Task<> addBandMember(BandMemberInput input);
    QCoro::Task<JsonValue> createAlbum(AlbumInput input);
    QCoro::Task<TrackDto> submitTrackRelease(TrackReleaseInput input);
    QCoro::Task<JsonValue> submitAlbumTracks(AlbumTracksInput input);
    QCoro::Task<TrackDto> resubmitTrack(TrackResubmitInput input);
    QCoro::Task<PendingEditDto> createPendingEdit(PendingEditInput input);
    QCoro::Task<QList<ArtistSummaryDto>> fetchMyArtists();
    QCoro::Task<QList<BandSummaryDto>> fetchMyBands();
    QCoro::Task<QList<TrackDto>> fetchMyTracks();
    QCoro::Task<QList<PendingEditDto>> fetchMyPendingEdits();

private:
    // A multipart POST through the transport; an error answer's message names the operation
    // ("Upload failed: HTTP 413 — too large"). A cancelled upload throws UploadCancelled.
    QCoro::Task<JsonValue> _sendMultipart(QString path, std::optional<QueryParams> query,
                                          QList<MultipartPart> parts, QString failurePrefix,
                                          UploadControl control);

    std::shared_ptr<ApiClient> client_;
};

} // namespace orvane
