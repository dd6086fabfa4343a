#include "presentation/ai_studio/ai_studio_controllers.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure.h"
#include "domain/repositories/catalog_repository.h"

#include <QPointer>
#include <stdexcept>

namespace orvane {

QString studioErrorText(std::exception_ptr error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const NetworkFailure &) {
        return QStringLiteral("Network failure");
    } catch (const Failure &f) {
        return f.kind() == QLatin1String("UnknownFailure") ? QStringLiteral("Unknown failure")
                                                           : f.toString();
    } catch (...) {
        return errorText(std::current_exception());
    }
    return {};
}

StudioController::StudioController(RepositoryGetter repository, Invalidator invalidate,
                                   QString invalidates, QObject *parent)
    : QObject(parent)
    , repository_(std::move(repository))
    , invalidate_(std::move(invalidate))
    , invalidates_(std::move(invalidates)) {}

QString StudioController::error() const {
    return state_.hasError() ? studioErrorText(state_.errorObject()) : QString();
}

QCoro::Task<> StudioController::run(Body body) {
    if (state_.isLoading())
        co_return; // one operation at a time: a second call sends nothing
    state_ = AsyncValue<std::monostate>::loading();
    emit stateChanged();

    QPointer<StudioController> self(this);
    std::exception_ptr failure;
    try {
        std::shared_ptr<CatalogRepository> repository = repository_();
        if (!repository)
            throw std::logic_error("no catalogue repository");
        co_await body(std::move(repository));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        state_ = AsyncValue<std::monostate>::error(failure);
        emit stateChanged();
        emit failed(studioErrorText(failure));
        co_return;
    }
    state_ = AsyncValue<std::monostate>::data({});
    emit stateChanged();
    if (invalidate_)
        invalidate_(invalidates_);
    emit succeeded();
}

// --- bodies: free coroutines owning copies of their inputs ---

namespace {

bool present(const std::optional<StudioFile> &file) {
    return file && !file->bytes.isNull() && !file->name.isNull();
}

QCoro::Task<> createArtistBody(std::shared_ptr<CatalogRepository> repo,
                               ArtistProfileRequest request) {
    std::optional<QString> photoName;
    std::optional<QString> coverName;
    if (present(request.photo)) {
        UploadFileInput upload{request.photo->bytes, request.photo->name, QStringLiteral("artists"),
                               500, 500};
        photoName = co_await repo->uploadFile(std::move(upload));
    }
    if (present(request.cover)) {
        UploadFileInput upload{request.cover->bytes, request.cover->name, QStringLiteral("artists"),
                               420, 1600};
        coverName = co_await repo->uploadFile(std::move(upload));
    }
    ArtistProfileInput input;
    input.bio = request.bio;
    input.coverUrl = coverName;
    input.genreId = request.genreId;
    input.imageUrl = photoName;
    input.isAi = request.isAi;
    input.name = request.name;
    co_await repo->createArtistProfile(std::move(input));
}

QCoro::Task<> createBandBody(std::shared_ptr<CatalogRepository> repo, BandRequest request) {
    std::optional<QString> photoName;
    if (present(request.photo)) {
        UploadFileInput upload{request.photo->bytes, request.photo->name, QStringLiteral("bands"),
                               500, 500};
        photoName = co_await repo->uploadFile(std::move(upload));
    }
    BandProfileInput input;
    input.activeFrom = request.activeFrom;
    input.bio = request.bio;
    input.genreId = request.genreId;
    input.imageUrl = photoName;
    input.name = request.name;
    input.originCity = request.originCity;
    input.originCountry = request.originCountry;
    const BandSummary band = co_await repo->createBandProfile(std::move(input));
    for (const BandMemberEntry &member : request.members) {
        if (member.artistId.isEmpty())
            continue;
        BandMemberInput add{member.artistId, band.id, member.role};
        co_await repo->addBandMember(std::move(add)); // the first failure ends the loop
    }
}

QCoro::Task<> trackReleaseBody(std::shared_ptr<CatalogRepository> repo,
                               TrackReleaseRequest request) {
    TrackReleaseInput input;
    input.artistId = request.artistId;
    input.audioBytes = request.audio.bytes;
    input.audioFileName = request.audio.name;
    if (present(request.cover)) {
        input.coverBytes = request.cover->bytes;
        input.coverFileName = request.cover->name;
    }
    input.duration = request.duration;
    input.genreId = request.genreId;
    input.isExplicit = request.isExplicit;
    input.lyrics = request.lyrics;
    input.lyricsAuthor = request.lyricsAuthor;
    input.musicAuthor = request.musicAuthor;
    input.releaseDate = request.releaseDate;
    input.title = request.title;
    co_await repo->submitTrackRelease(std::move(input));
}

QCoro::Task<> albumReleaseBody(std::shared_ptr<CatalogRepository> repo,
                               AlbumReleaseRequest request) {
    AlbumInput album;
    album.artistId = request.artistId;
    album.bandId = request.bandId;
    album.genreId = request.genreId;
    album.releaseDate = request.releaseDate;
    album.title = request.title;
    const JsonValue created = co_await repo->createAlbum(std::move(album));
    const JsonValue id = created.isObject() ? created["id"] : JsonValue();
    if (!id.isString())
        throw AlbumIdTypeError();
    AlbumTracksInput tracks;
    tracks.albumId = id.toString();
    tracks.audioFileNames = request.audioFileNames;
    tracks.audioBytes = request.audioBytes;
    if (present(request.cover)) {
        tracks.coverBytes = request.cover->bytes;
        tracks.coverFileName = request.cover->name;
    }
    tracks.tracksMeta = request.tracksMeta;
    co_await repo->submitAlbumTracks(std::move(tracks));
}

QCoro::Task<> resubmitBody(std::shared_ptr<CatalogRepository> repo, TrackResubmitRequest request) {
    TrackResubmitInput input;
    if (present(request.audio)) {
        input.audioBytes = request.audio->bytes;
        input.audioFileName = request.audio->name;
    }
    if (present(request.cover)) {
        input.coverBytes = request.cover->bytes;
        input.coverFileName = request.cover->name;
    }
    input.genreId = request.genreId;
    input.isExplicit = request.isExplicit;
    input.lyrics = request.lyrics;
    input.title = request.title;
    input.trackId = request.trackId;
    co_await repo->resubmitTrack(std::move(input));
}

QCoro::Task<> pendingEditBody(std::shared_ptr<CatalogRepository> repo, PendingEditRequest request) {
    PendingEditInput input;
    input.changes = request.changes;
    input.entityId = request.entityId;
    input.entityType = request.entityType;
    if (present(request.image)) {
        input.imageBytes = request.image->bytes;
        input.imageFileName = request.image->name;
    }
    co_await repo->createPendingEdit(std::move(input));
}

} // namespace

AiArtistCreateController::AiArtistCreateController(RepositoryGetter repository,
                                                   Invalidator invalidate, QObject *parent)
    : StudioController(std::move(repository), std::move(invalidate), studiokeys::myArtists,
                       parent) {}

QCoro::Task<> AiArtistCreateController::createArtistProfile(ArtistProfileRequest request) {
    return run([request = std::move(request)](std::shared_ptr<CatalogRepository> repo) {
        return createArtistBody(std::move(repo), request);
    });
}

BandCreateController::BandCreateController(RepositoryGetter repository, Invalidator invalidate,
                                           QObject *parent)
    : StudioController(std::move(repository), std::move(invalidate), studiokeys::myBands, parent) {}

QCoro::Task<> BandCreateController::createBand(BandRequest request) {
    return run([request = std::move(request)](std::shared_ptr<CatalogRepository> repo) {
        return createBandBody(std::move(repo), request);
    });
}

TrackReleaseController::TrackReleaseController(RepositoryGetter repository, Invalidator invalidate,
                                               QObject *parent)
    : StudioController(std::move(repository), std::move(invalidate), studiokeys::myTracks, parent) {
}

QCoro::Task<> TrackReleaseController::submit(TrackReleaseRequest request) {
    return run([request = std::move(request)](std::shared_ptr<CatalogRepository> repo) {
        return trackReleaseBody(std::move(repo), request);
    });
}

AlbumReleaseController::AlbumReleaseController(RepositoryGetter repository, Invalidator invalidate,
                                               QObject *parent)
    : StudioController(std::move(repository), std::move(invalidate), studiokeys::myTracks, parent) {
}

QCoro::Task<> AlbumReleaseController::submit(AlbumReleaseRequest request) {
    return run([request = std::move(request)](std::shared_ptr<CatalogRepository> repo) {
        return albumReleaseBody(std::move(repo), request);
    });
}

TrackResubmitController::TrackResubmitController(RepositoryGetter repository,
                                                 Invalidator invalidate, QObject *parent)
    : StudioController(std::move(repository), std::move(invalidate), studiokeys::myTracks, parent) {
}

QCoro::Task<> TrackResubmitController::resubmit(TrackResubmitRequest request) {
    return run([request = std::move(request)](std::shared_ptr<CatalogRepository> repo) {
        return resubmitBody(std::move(repo), request);
    });
}

PendingEditController::PendingEditController(RepositoryGetter repository, Invalidator invalidate,
                                             QObject *parent)
    : StudioController(std::move(repository), std::move(invalidate), studiokeys::myPendingEdits,
                       parent) {}

QCoro::Task<> PendingEditController::submitEdit(PendingEditRequest request) {
    return run([request = std::move(request)](std::shared_ptr<CatalogRepository> repo) {
        return pendingEditBody(std::move(repo), request);
    });
}

} // namespace orvane
