/*
 * Holds the entries of the artist form, checks picked images and passes the result to the
 * controller. A pick runs from pickAvatar() or pickCover() through pickInto() to the matching
 * offer method, which stores either an image or an error text. submit() builds a request from the
 * stored values, and the outcome comes back later through the controller's signals, which
 * setController() relays. A controller must be set before submit() can send anything.
 */
#include "presentation/ai_studio/artist_create_form.h"

#include "presentation/ai_studio/studio_rules.h"

#include <QPointer>

namespace orvane {

ArtistCreateForm::ArtistCreateForm(QObject *parent)
    : StudioForm(parent) {}

void ArtistCreateForm::setController(AiArtistCreateController *controller) {
    if (controller == controller_)
        return;
    // Drops every connection from the old controller to this form; otherwise its later results
    // would still be relayed as this form's own.
    if (controller_)
        disconnect(controller_, nullptr, this, nullptr);
    controller_ = controller;
    if (controller_) {
        connect(controller_, &StudioController::stateChanged, this, &ArtistCreateForm::busyChanged);
        connect(controller_, &StudioController::succeeded, this, &ArtistCreateForm::succeeded);
        connect(controller_, &StudioController::failed, this, &ArtistCreateForm::failed);
    }
    emit controllerChanged();
    emit busyChanged();
}

StudioController *ArtistCreateForm::submitter() const {
    return controller_;
}

bool ArtistCreateForm::busy() const {
    // The QPointer turns null when the controller is destroyed, and the form then counts as idle.
    return controller_ && controller_->loading();
}

void ArtistCreateForm::setName(const QString &v) {
    if (v == name_)
        return;
    name_ = v;
    // Typing only spaces leaves "Required" in place, matching the trimmed check in submit().
    if (!name_.trimmed().isEmpty())
        nameError_.clear();
    emit changed();
}
void ArtistCreateForm::setBio(const QString &v) {
    if (v != bio_) {
        bio_ = v;
        emit changed();
    }
}
void ArtistCreateForm::setGenreId(const QString &v) {
    if (v != genreId_) {
        genreId_ = v;
        emit changed();
    }
}
void ArtistCreateForm::setIsAi(bool v) {
    if (v != isAi_) {
        isAi_ = v;
        emit changed();
    }
}

void ArtistCreateForm::offerAvatar(const PickedFile &file) {
    const QString tooLarge =
        studio::tooLarge(QStringLiteral("Avatar must be "), file, studio::kImageUploadCap);
    if (!tooLarge.isEmpty()) {
        avatar_.reset();
        avatarError_ = tooLarge;
        emit changed();
        return;
    }
    const std::optional<PickedImage> image = studio::measure(file);
    if (!image)
        return;
    const QSize s = image->size;
    // One short side is enough to refuse: 800 x 499 fails, 500 x 500 passes. A refusal also drops
    // the earlier avatar, so an image and an error are not kept together.
    if (s.width() < 500 || s.height() < 500) {
        avatar_.reset();
        avatarError_ = studio::sizeRefusal(QStringLiteral("Avatar must be at least "), 500, 500,
                                           s.width(), s.height());
    } else {
        avatar_ = image;
        avatarError_.clear();
    }
    emit changed();
}

void ArtistCreateForm::offerCover(const PickedFile &file) {
    const QString tooLarge =
        studio::tooLarge(QStringLiteral("Cover must be "), file, studio::kImageUploadCap);
    if (!tooLarge.isEmpty()) {
        cover_.reset();
        coverError_ = tooLarge;
        emit changed();
        return;
    }
    const std::optional<PickedImage> image = studio::measure(file);
    if (!image)
        return;
    const QSize s = image->size;
    // The limits are inclusive and not tied to a ratio: 1600 x 420 passes, 4000 x 419 fails.
    if (s.width() < 1600 || s.height() < 420) {
        cover_.reset();
        coverError_ = studio::sizeRefusal(QStringLiteral("Cover must be at least "), 1600, 420,
                                          s.width(), s.height());
    } else {
        cover_ = image;
        coverError_.clear();
    }
    emit changed();
}

QCoro::Task<> ArtistCreateForm::pickInto(bool avatar) {
    // The form may be destroyed while the picker is open, so self is tested after the wait, before
    // any member is touched. The callers do not await this task, so an exception would have no one
    // to handle it and ends here, leaving the form as it was.
    QPointer<ArtistCreateForm> self(this);
    try {
        const std::optional<PickedFile> file = co_await studio::pickImageFile(filePicker());
        if (!self || !file)
            co_return;
        avatar ? offerAvatar(*file) : offerCover(*file);
    } catch (...) {
    }
}

void ArtistCreateForm::pickAvatar() {
    if (!busy())
        pickInto(true);
}
void ArtistCreateForm::pickCover() {
    if (!busy())
        pickInto(false);
}

// Blank optional fields stay unset instead of being sent as empty text: a bio of two spaces trims
// to nothing, so r.bio has no value.
ArtistProfileRequest ArtistCreateForm::request() const {
    ArtistProfileRequest r;
    const QString bio = bio_.trimmed();
    if (!bio.isEmpty())
        r.bio = bio;
    if (cover_)
        r.cover = studio::toStudioFile(cover_->file);
    if (!genreId_.isEmpty())
        r.genreId = genreId_;
    r.isAi = isAi_;
    r.name = name_.trimmed();
    if (avatar_)
        r.photo = studio::toStudioFile(avatar_->file);
    return r;
}

bool ArtistCreateForm::submit() {
    // Checked before the controller, so a missing name is reported even while an operation runs.
    if (name_.trimmed().isEmpty()) {
        nameError_ = QStringLiteral("Required");
        emit changed();
        return false;
    }
    if (!controller_ || controller_->loading())
        return false;
    // The task is not awaited, so true means only that the request was handed over. The request
    // holds its own copies of the text, so later typing does not alter it.
    controller_->createArtistProfile(request());
    return true;
}

} // namespace orvane
