/*
 * Keeps the edits to one track and sends them through a controller. Setting a track seeds the
 * fields and drops earlier picks. Picked files pass through pickTask to the offer methods, which
 * store the file or leave a refusal in message_. Submitting builds a request from the fields as
 * they stand; the outcome comes back through the signals connected in setController.
 */
#include "presentation/ai_studio/resubmit_form.h"

#include "data/utils/storage_path_resolver.h"
#include "presentation/ai_studio/studio_rules.h"

#include <QPointer>

namespace orvane {

ResubmitForm::ResubmitForm(QObject *parent)
    : StudioForm(parent) {}

void ResubmitForm::setController(TrackResubmitController *controller) {
    if (controller == controller_)
        return;
    // Drops all connections from the old controller to this form, so its late outcomes no longer
    // reach the form.
    if (controller_)
        disconnect(controller_, nullptr, this, nullptr);
    controller_ = controller;
    if (controller_) {
        connect(controller_, &StudioController::stateChanged, this, &ResubmitForm::busyChanged);
        connect(controller_, &StudioController::succeeded, this, &ResubmitForm::succeeded);
        connect(controller_, &StudioController::failed, this, [this](const QString &text) {
            message_ = studio::errorMessage(text);
            emit changed();
        });
    }
    emit controllerChanged();
    // busy() reads the controller, so a swap can change it without any stateChanged.
    emit busyChanged();
}

void ResubmitForm::setTrack(const Track &track) {
    track_ = track;
    title_ = track.title;
    lyrics_ = track.lyrics.value_or(QString());
    genreId_ = track.genreId;
    isExplicit_ = track.isExplicit;
    cover_.reset();
    audio_.reset();
    message_.clear();
    // Both signals are needed: the rejection reason follows trackChanged, while the fields and
    // file names follow changed.
    emit trackChanged();
    emit changed();
}

void ResubmitForm::setGenreId(const QString &id) {
    // An unset genre is not equal to an empty one, so setting "" on an unset genre is stored and
    // reported.
    if (genreId_ && *genreId_ == id)
        return;
    genreId_ = id;
    emit changed();
}

QUrl ResubmitForm::coverUrl() const {
    if (cover_)
        return studio::previewUrl(cover_);
    const auto url = StoragePathResolver::trackImage(track_.imageUrl, ImageSize::md);
    return url ? QUrl(*url) : QUrl();
}

StudioController *ResubmitForm::submitter() const {
    return controller_;
}

bool ResubmitForm::busy() const {
    return controller_ && controller_->loading();
}

void ResubmitForm::offerCover(const PickedFile &file) {
    const QString tooLarge =
        studio::tooLarge(QStringLiteral("Image must be "), file, studio::kImageUploadCap);
    if (!tooLarge.isEmpty()) {
        message_ = tooLarge; // a cover accepted earlier stays chosen
        emit changed();
        return;
    }
    const std::optional<PickedImage> image = studio::measure(file);
    if (!image)
        return;
    const QSize s = image->size;
    // Both sides must reach 1500: 1500 x 1500 passes, 1499 x 2000 is refused. A refusal leaves
    // cover_ as it was.
    if (s.width() < 1500 || s.height() < 1500) {
        message_ = studio::sizeRefusal(QStringLiteral("Image must be at least "), 1500, 1500,
                                       s.width(), s.height(), QStringLiteral("x"));
    } else {
        cover_ = image;
        message_.clear();
    }
    emit changed();
}

void ResubmitForm::offerAudio(const PickedFile &file) {
    const QString tooLarge =
        studio::tooLarge(QStringLiteral("Audio must be "), file, studio::kAudioUploadCap);
    if (!tooLarge.isEmpty()) {
        message_ = tooLarge; // audio picked earlier stays chosen
        emit changed();
        return;
    }
    audio_ = file; // otherwise taken as it is: the service checks the audio
    message_.clear();
    emit changed();
}

QCoro::Task<> ResubmitForm::pickTask(bool cover) {
    // The form can be destroyed while the picker is open, so self is tested after each co_await
    // before any member is touched.
    QPointer<ResubmitForm> self(this);
    try {
        std::shared_ptr<FilePicker> picker = filePicker();
        if (cover) {
            const std::optional<PickedFile> file = co_await studio::pickImageFile(picker);
            if (self && file)
                offerCover(*file);
        } else {
            const QList<PickedFile> files = co_await studio::pickWavs(picker, false);
            if (self && !files.isEmpty())
                offerAudio(files.first());
        }
    } catch (...) {
    }
}

void ResubmitForm::pickCover() {
    if (!busy())
        pickTask(true);
}
void ResubmitForm::pickAudio() {
    if (!busy())
        pickTask(false);
}

TrackResubmitRequest ResubmitForm::request() const {
    TrackResubmitRequest r;
    // A file is filled in only when a new one was picked; otherwise the request keeps its default
    // for it.
    if (audio_)
        r.audio = studio::toStudioFile(*audio_);
    if (cover_)
        r.cover = studio::toStudioFile(cover_->file);
    r.genreId = genreId_;
    r.isExplicit = isExplicit_;
    r.lyrics = lyrics_.trimmed();
    r.title = title_.trimmed();
    r.trackId = track_.id;
    return r;
}

bool ResubmitForm::submit() {
    if (!controller_ || controller_->loading())
        return false;
    // Cleared before the call, so a failure reported during resubmit() is not wiped.
    message_.clear();
    emit changed();
    controller_->resubmit(request());
    return true;
}

} // namespace orvane
