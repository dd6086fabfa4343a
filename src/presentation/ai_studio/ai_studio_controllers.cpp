/*
 * Runs the creator studio's operations. Each controller's public method wraps its request in a
 * lambda and hands it to StudioController::run, which allows one operation at a time, keeps the
 * state that views read and reports the outcome by signal. run makes an UploadPlan, gets the
 * repository and awaits one of the body coroutines, which check the files, enter their uploads in
 * the plan and send the request. The progress getters and cancel work through that same plan.
 * After a success, the key given at construction goes to the invalidator.
 */
#include "presentation/ai_studio/ai_studio_controllers.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure.h"
#include "domain/repositories/studio_repository.h"
#include "presentation/ai_studio/studio_rules.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <stdexcept>

namespace orvane {

StudioController::StudioController(RepositoryGetter repository, Invalidator invalidate,
                                   QString invalidates, QObject *parent)
    : QObject(parent)
    , repository_(std::move(repository))
    , invalidate_(std::move(invalidate))
    , invalidates_(std::move(invalidates)) {}

QString StudioController::error() const {
    return state_.hasError() ? errorText(state_.errorObject()) : QString();
}

// A plan with a total of 0 does not count, nor does one that its body has finished, even while run
// still waits for the last answer. The byte counts, the progress text and cancel all depend on
// this.
bool StudioController::uploading() const {
    return plan_ && !plan_->isFinished() && plan_->total() > 0;
}

qint64 StudioController::sentBytes() const {
    return uploading() ? plan_->sent() : 0;
}

qint64 StudioController::totalBytes() const {
    return uploading() ? plan_->total() : 0;
}

QString StudioController::progressText() const {
    if (!uploading())
        return {};
    return studio::megabytes(sentBytes()) + QStringLiteral(" of ") +
           studio::megabytes(totalBytes());
}

// Has no effect once the body has finished its plan, so a profile being created after its uploads
// is no longer stopped.
void StudioController::cancel() {
    if (uploading())
        plan_->cancel();
}

QCoro::Task<> StudioController::run(Body body) {
    if (state_.isLoading())
        co_return; // one operation at a time: a second call sends nothing
    QPointer<StudioController> self(this);
    // The callback goes through the guarded pointer, because the body may still hold the plan
    // after the controller has gone.
    const UploadPlan plan([self] {
        if (self)
            emit self->progressChanged();
    });
    // cancel acts on this copy, and run later asks the local one whether it was cancelled, so the
    // two must share their state.
    plan_ = plan;
    state_ = AsyncValue<std::monostate>::loading();
    emit stateChanged();

    // Kept until after the catch, so that success, failure and cancellation all pass the same
    // check that the controller still exists.
    std::exception_ptr failure;
    try {
        // Asked for at each run and inside the try, so a getter that throws or answers null ends
        // as an ordinary failure.
        std::shared_ptr<StudioRepository> repository = repository_();
        if (!repository)
            throw std::logic_error("no studio repository");
        // The body parameter lives in this coroutine's frame, so the lambda and the request it
        // captured last until the wait is over.
        co_await body(std::move(repository), plan);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // Dropped before the state changes, so whoever hears stateChanged already finds uploading
    // false and the byte counts at 0.
    plan_.reset();
    emit progressChanged();
    // Both conditions count: if cancel came too late and the body succeeded, the run goes on as a
    // success.
    if (failure && plan.isCancelled()) {
        // However the stopped request ended, the user stopped it: no failure to show.
        state_ = AsyncValue<std::monostate>::error(std::make_exception_ptr(CancelledFailure()));
        emit stateChanged();
        emit cancelled();
        co_return;
    }
    if (failure) {
        state_ = AsyncValue<std::monostate>::error(failure);
        // The state changes before the signal goes out, so a slot on failed can already read the
        // new error text.
        emit stateChanged();
        emit failed(errorText(failure));
        co_return;
    }
    state_ = AsyncValue<std::monostate>::data({});
    emit stateChanged();
    // The invalidator is optional. It runs before succeeded, so a screen that reacts to that
    // signal finds the invalidation already made.
    if (invalidate_)
        invalidate_(invalidates_);
    emit succeeded();
}

// --- bodies: free coroutines owning copies of their inputs ---

namespace {

// An empty optional, an empty path and a null name all mean that no file was picked. A name that
// is empty but not null still counts as one.
bool present(const std::optional<StudioFile> &file) {
    return file && !file->path.isEmpty() && !file->name.isNull();
}

// A picked file that has gone (or can no longer be read) since it was picked fails the
// operation before anything is sent, naming the file.
void requireReadable(const QList<std::optional<StudioFile>> &files) {
    for (const std::optional<StudioFile> &f : files) {
        if (!present(f))
            continue;
        QFile file(f->path);
        // isFile turns folders away, and opening the file tests the permission in practice. The
        // file closes itself at the end of each turn.
        if (!QFileInfo(f->path).isFile() || !file.open(QIODevice::ReadOnly))
            throw AppException(QStringLiteral("Cannot read \u201c%1\u201d").arg(f->name));
    }
}

// Uploads the photo, then the cover, and creates the profile last, because the profile carries the
// names those uploads return. Without a picture its name stays unset.
QCoro::Task<> createArtistBody(std::shared_ptr<StudioRepository> repo, ArtistProfileRequest request,
                               UploadPlan plan) {
    requireReadable({request.photo, request.cover});
    // Both uploads are planned first, so the progress counts them together.
    UploadControl photoUpload, coverUpload;
    if (present(request.photo))
        photoUpload = plan.request({*request.photo});
    if (present(request.cover))
        coverUpload = plan.request({*request.cover});
    std::optional<QString> photoName;
    std::optional<QString> coverName;
    if (present(request.photo)) {
        UploadFileInput upload{*request.photo, QStringLiteral("artists"), 500, 500, photoUpload};
        photoName = co_await repo->uploadFile(std::move(upload));
    }
    if (present(request.cover)) {
        // Between two uploads there is no request for a cancel to stop, so the plan is asked
        // before the next one starts.
        plan.checkNotCancelled();
        // The numbers follow the member order of UploadFileInput, minimum height before minimum
        // width: 420 high and 1600 wide for the cover.
        UploadFileInput upload{*request.cover, QStringLiteral("artists"), 420, 1600, coverUpload};
        coverName = co_await repo->uploadFile(std::move(upload));
    }
    plan.checkNotCancelled();
    // From here uploading is false and cancel does nothing, so the user cannot stop the run while
    // the service may already be creating the profile.
    plan.finish();
    ArtistProfileInput input;
    input.bio = request.bio;
    input.coverUrl = coverName;
    input.genreId = request.genreId;
    input.imageUrl = photoName;
    input.isAi = request.isAi;
    input.name = request.name;
    co_await repo->createArtistProfile(std::move(input));
}

QCoro::Task<> createBandBody(std::shared_ptr<StudioRepository> repo, BandRequest request,
                             UploadPlan plan) {
    requireReadable({request.photo});
    std::optional<QString> photoName;
    if (present(request.photo)) {
        UploadFileInput upload{*request.photo, QStringLiteral("bands"), 500, 500,
                               plan.request({*request.photo})};
        photoName = co_await repo->uploadFile(std::move(upload));
    }
    plan.checkNotCancelled();
    plan.finish();
    BandProfileInput input;
    input.activeFrom = request.activeFrom;
    input.bio = request.bio;
    input.genreId = request.genreId;
    input.imageUrl = photoName;
    input.name = request.name;
    input.originCity = request.originCity;
    input.originCountry = request.originCountry;
    // The members need the identifier of this answer, so the band comes first. If a member call
    // fails later, the run ends as failed, but no call here takes back the band or the members
    // already added.
    const BandSummary band = co_await repo->createBandProfile(std::move(input));
    for (const BandMemberEntry &member : request.members) {
        // Entries without an artist are left out: an artist, a blank and another artist make two
        // calls.
        if (member.artistId.isEmpty())
            continue;
        BandMemberInput add{member.artistId, band.id, member.role};
        co_await repo->addBandMember(std::move(add)); // the first failure ends the loop
    }
}

// The files travel inside the release request itself, with no upload before it. The plan is
// therefore finished only after the answer, and cancel works until then.
QCoro::Task<> trackReleaseBody(std::shared_ptr<StudioRepository> repo, TrackReleaseRequest request,
                               UploadPlan plan) {
    requireReadable({request.audio, request.cover});
    TrackReleaseInput input;
    input.artistId = request.artistId;
    input.audio = request.audio;
    if (present(request.cover))
        input.cover = request.cover;
    input.duration = request.duration;
    input.genreId = request.genreId;
    input.isExplicit = request.isExplicit;
    input.lyrics = request.lyrics;
    input.lyricsAuthor = request.lyricsAuthor;
    input.musicAuthor = request.musicAuthor;
    input.releaseDate = request.releaseDate;
    input.title = request.title;
    QList<StudioFile> files;
    if (input.cover)
        files.append(*input.cover);
    files.append(input.audio);
    // The plan is given the same files the input carries, and the control must be in place before
    // the input is moved into the call.
    input.control = plan.request(files);
    co_await repo->submitTrackRelease(std::move(input));
    plan.finish();
}

// Creates the album, then sends its tracks under the new identifier. The files are checked first,
// so an unreadable one fails the run before any album exists.
QCoro::Task<> albumReleaseBody(std::shared_ptr<StudioRepository> repo, AlbumReleaseRequest request,
                               UploadPlan plan) {
    QList<std::optional<StudioFile>> check{request.cover};
    for (const StudioFile &f : request.audio)
        check.append(f);
    requireReadable(check);
    AlbumTracksInput tracks;
    tracks.audio = request.audio;
    if (present(request.cover))
        tracks.cover = request.cover;
    tracks.tracksMeta = request.tracksMeta;
    // A copy, so putting the cover in front leaves tracks.audio in release order. A cover and two
    // songs give three files to the plan and two to audio.
    QList<StudioFile> files = tracks.audio;
    if (tracks.cover)
        files.prepend(*tracks.cover);
    tracks.control = plan.request(files);

    AlbumInput album;
    album.artistId = request.artistId;
    album.bandId = request.bandId;
    album.genreId = request.genreId;
    album.releaseDate = request.releaseDate;
    album.title = request.title;
    const JsonValue created = co_await repo->createAlbum(std::move(album));
    // Only a text identifier is accepted: an answer that is not an object, or an id that is the
    // number 42, ends in AlbumIdTypeError.
    const JsonValue id = created.isObject() ? created["id"] : JsonValue();
    if (!id.isString())
        throw AlbumIdTypeError();
    // createAlbum carries no upload control, so a cancel made during it takes effect here, before
    // the tracks are sent. The album itself has been created by then.
    plan.checkNotCancelled();
    tracks.albumId = id.toString();
    co_await repo->submitAlbumTracks(std::move(tracks));
    plan.finish();
}

QCoro::Task<> resubmitBody(std::shared_ptr<StudioRepository> repo, TrackResubmitRequest request,
                           UploadPlan plan) {
    requireReadable({request.audio, request.cover});
    TrackResubmitInput input;
    QList<StudioFile> files;
    if (present(request.cover)) {
        input.cover = request.cover;
        files.append(*request.cover);
    }
    if (present(request.audio)) {
        input.audio = request.audio;
        files.append(*request.audio);
    }
    input.genreId = request.genreId;
    input.isExplicit = request.isExplicit;
    input.lyrics = request.lyrics;
    input.title = request.title;
    input.trackId = request.trackId;
    // A change of texts alone asks the plan for nothing, and the input keeps its default control.
    if (!files.isEmpty())
        input.control = plan.request(files);
    co_await repo->resubmitTrack(std::move(input));
    plan.finish();
}

QCoro::Task<> pendingEditBody(std::shared_ptr<StudioRepository> repo, PendingEditRequest request,
                              UploadPlan plan) {
    requireReadable({request.image});
    PendingEditInput input;
    // The changes pass through as the caller built them; only the image is looked at here.
    input.changes = request.changes;
    input.entityId = request.entityId;
    input.entityType = request.entityType;
    if (present(request.image)) {
        input.image = request.image;
        input.control = plan.request({*request.image});
    }
    co_await repo->createPendingEdit(std::move(input));
    plan.finish();
}

} // namespace

AiArtistCreateController::AiArtistCreateController(RepositoryGetter repository,
                                                   Invalidator invalidate, QObject *parent)
    : StudioController(std::move(repository), std::move(invalidate), studiokeys::myArtists,
                       parent) {}

QCoro::Task<> AiArtistCreateController::createArtistProfile(ArtistProfileRequest request) {
    return run(
        [request = std::move(request)](std::shared_ptr<StudioRepository> repo, UploadPlan plan) {
            // This lambda is not a coroutine itself: it copies the captured request into the
            // body's parameters, so the body's frame owns its data and does not depend on the
            // lambda.
            return createArtistBody(std::move(repo), request, std::move(plan));
        });
}

BandCreateController::BandCreateController(RepositoryGetter repository, Invalidator invalidate,
                                           QObject *parent)
    : StudioController(std::move(repository), std::move(invalidate), studiokeys::myBands, parent) {}

QCoro::Task<> BandCreateController::createBand(BandRequest request) {
    return run(
        [request = std::move(request)](std::shared_ptr<StudioRepository> repo, UploadPlan plan) {
            return createBandBody(std::move(repo), request, std::move(plan));
        });
}

TrackReleaseController::TrackReleaseController(RepositoryGetter repository, Invalidator invalidate,
                                               QObject *parent)
    : StudioController(std::move(repository), std::move(invalidate), studiokeys::myTracks, parent) {
}

// What the body throws does not come out of the returned task, because run catches it. Callers
// learn the outcome from the state or the signals.
QCoro::Task<> TrackReleaseController::submit(TrackReleaseRequest request) {
    return run(
        [request = std::move(request)](std::shared_ptr<StudioRepository> repo, UploadPlan plan) {
            return trackReleaseBody(std::move(repo), request, std::move(plan));
        });
}

// Shares its key with the single release and the resubmission, so all three invalidate the same
// thing.
AlbumReleaseController::AlbumReleaseController(RepositoryGetter repository, Invalidator invalidate,
                                               QObject *parent)
    : StudioController(std::move(repository), std::move(invalidate), studiokeys::myTracks, parent) {
}

QCoro::Task<> AlbumReleaseController::submit(AlbumReleaseRequest request) {
    return run(
        [request = std::move(request)](std::shared_ptr<StudioRepository> repo, UploadPlan plan) {
            return albumReleaseBody(std::move(repo), request, std::move(plan));
        });
}

TrackResubmitController::TrackResubmitController(RepositoryGetter repository,
                                                 Invalidator invalidate, QObject *parent)
    : StudioController(std::move(repository), std::move(invalidate), studiokeys::myTracks, parent) {
}

QCoro::Task<> TrackResubmitController::resubmit(TrackResubmitRequest request) {
    return run(
        [request = std::move(request)](std::shared_ptr<StudioRepository> repo, UploadPlan plan) {
            return resubmitBody(std::move(repo), request, std::move(plan));
        });
}

PendingEditController::PendingEditController(RepositoryGetter repository, Invalidator invalidate,
                                             QObject *parent)
    : StudioController(std::move(repository), std::move(invalidate), studiokeys::myPendingEdits,
                       parent) {}

// As with the other controllers, a call made while an edit is still being sent returns at once,
// and its request is dropped.
QCoro::Task<> PendingEditController::submitEdit(PendingEditRequest request) {
    return run(
        [request = std::move(request)](std::shared_ptr<StudioRepository> repo, UploadPlan plan) {
            return pendingEditBody(std::move(repo), request, std::move(plan));
        });
}

} // namespace orvane
