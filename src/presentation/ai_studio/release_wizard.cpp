/*
 * Drives a step-by-step release of either a single track or an album, keeping the state of both in
 * one object. Setters and the offer methods store input, guardHolds decides whether a step is
 * complete, and next and back move between steps. Album edits all pass through showTracks, which
 * rebuilds the visible rows from tracks_. On submit the release type selects the request to build
 * and the controller that receives it; that controller's signals come back through follow.
 */
#include "presentation/ai_studio/release_wizard.h"

#include "presentation/ai_studio/month_grid.h"

#include <QDateTime>
#include <QPointer>

namespace orvane {

ReleaseWizard::ReleaseWizard(QObject *parent)
    : StudioForm(parent) {}

void ReleaseWizard::setTrackReleaseController(TrackReleaseController *controller) {
    if (controller == trackController_)
        return;
    // follow needs the previous controller to disconnect it, so it must run before the member is
    // overwritten.
    follow(trackController_, controller);
    trackController_ = controller;
    emit controllersChanged();
    emit changed();
}

void ReleaseWizard::setAlbumReleaseController(AlbumReleaseController *controller) {
    if (controller == albumController_)
        return;
    follow(albumController_, controller);
    albumController_ = controller;
    emit controllersChanged();
    emit changed();
}

void ReleaseWizard::follow(StudioController *previous, StudioController *controller) {
    if (previous)
        disconnect(previous, nullptr, this, nullptr);
    if (!controller)
        return;
    // busy depends on the controller's loading state, so a state change is passed on as the
    // general changed signal.
    connect(controller, &StudioController::stateChanged, this, &ReleaseWizard::changed);
    connect(controller, &StudioController::succeeded, this, &ReleaseWizard::succeeded);
    connect(controller, &StudioController::failed, this, &ReleaseWizard::failed);
}

// Only the controller matching the release type counts, so switching the type also switches which
// one busy and submit look at.
StudioController *ReleaseWizard::activeController() const {
    if (isAlbum())
        return albumController_;
    return trackController_;
}

bool ReleaseWizard::busy() const {
    StudioController *c = activeController();
    return c && c->loading();
}

// Generates setters that store a value and emit changed only when it differs. They do no
// validation; setReleaseDate, for example, accepts a date outside the selectable range, which only
// chooseReleaseDay checks.
#define ORVANE_SETTER(Name, member, Type)                                                          \
    void ReleaseWizard::Name(const Type &v) {                                                      \
        if (v == member)                                                                           \
            return;                                                                                \
        member = v;                                                                                \
        emit changed();                                                                            \
    }
ORVANE_SETTER(setArtistId, artistId_, QString)
ORVANE_SETTER(setBandId, bandId_, QString)
ORVANE_SETTER(setTitle, title_, QString)
ORVANE_SETTER(setGenreId, genreId_, QString)
ORVANE_SETTER(setReleaseDate, releaseDate_, QDate)
ORVANE_SETTER(setMusicAuthor, musicAuthor_, QString)
ORVANE_SETTER(setLyricsAuthor, lyricsAuthor_, QString)
ORVANE_SETTER(setLyrics, lyrics_, QString)
#undef ORVANE_SETTER

void ReleaseWizard::setReleaseType(const QString &type) {
    // Anything other than the exact text "album" becomes "single", the empty string included.
    const QString t = type == QLatin1String("album") ? type : QStringLiteral("single");
    if (t == releaseType_)
        return;
    releaseType_ = t;
    emit changed();
}

void ReleaseWizard::setIsExplicit(bool v) {
    if (v == isExplicit_)
        return;
    isExplicit_ = v;
    emit changed();
}

void ReleaseWizard::setArtists(const QList<ArtistSummary> &artists) {
    artists_ = artists;
    // The card model has its own items and must be refreshed along with the list that guardHolds
    // and artistName search.
    artistCards_.setItems(artists_);
    emit changed();
}
void ReleaseWizard::setBands(const QList<BandSummary> &bands) {
    bands_ = bands;
    emit changed();
}
void ReleaseWizard::setGenres(const QList<Genre> &genres) {
    genres_ = genres;
    emit changed();
}

namespace {
// Unpacks a QML list into typed values. An element that cannot be converted becomes a
// default-constructed T rather than being skipped, so the length stays the same.
template <typename T>
QList<T> fromVariants(const QVariantList &list) {
    QList<T> out;
    for (const QVariant &v : list)
        out.append(v.value<T>());
    return out;
}
const QString kDash = QStringLiteral("\u2014");
} // namespace

void ReleaseWizard::setArtistsVariant(const QVariantList &v) {
    setArtists(fromVariants<ArtistSummary>(v));
}
void ReleaseWizard::setBandsVariant(const QVariantList &v) {
    setBands(fromVariants<BandSummary>(v));
}
void ReleaseWizard::setGenresVariant(const QVariantList &v) {
    setGenres(fromVariants<Genre>(v));
}

// Returns the dash when nothing is chosen or the id is not in the list. The test for an empty id
// keeps an entry that has no id from matching "nothing chosen"; bandName and genreName work the
// same way.
QString ReleaseWizard::artistName() const {
    for (const ArtistSummary &a : artists_) {
        if (a.id == artistId_ && !artistId_.isEmpty())
            return a.name;
    }
    return kDash;
}
QString ReleaseWizard::bandName() const {
    for (const BandSummary &b : bands_) {
        if (b.id == bandId_ && !bandId_.isEmpty())
            return b.name;
    }
    return kDash;
}
QString ReleaseWizard::genreName() const {
    for (const Genre &g : genres_) {
        if (g.id == genreId_ && !genreId_.isEmpty())
            return g.name;
    }
    return kDash;
}

QString ReleaseWizard::releaseDateLabel() const {
    return releaseDate_.isValid() ? studio::mediumDate(releaseDate_) : QString();
}

QString ReleaseWizard::releaseDateKey() const {
    return MonthGrid::keyOf(releaseDate_);
}

QString ReleaseWizard::audioFileName() const {
    if (!audio_)
        return {};
    // The fallback is for display; trackRequest has its own fallback name for the upload.
    return audio_->name.isEmpty() ? QStringLiteral("audio.wav") : audio_->name;
}

QString ReleaseWizard::audioInfo() const {
    if (!audio_)
        return {};
    // Joins size and length with a bullet. The length is the estimate made in offerAudio, not one
    // read from the audio.
    return studio::megabytes(audio_->size) + QStringLiteral(" \u2022 ") +
           studio::minutesSeconds(audioDuration_);
}

// Tells whether the input of one step is complete: artist, then title and date, then audio, then
// authors. A step outside 0 to 3 never holds.
bool ReleaseWizard::guardHolds(int step) const {
    switch (step) {
    case 0:
        if (artistId_.isEmpty())
            return false;
        // The chosen id must be in the current list and approved, so a replaced list can make a
        // step that held before fail.
        for (const ArtistSummary &a : artists_) {
            if (a.id == artistId_)
                return a.moderationStatus == ModerationStatus::Approved;
        }
        return false;
    case 1:
        return !title_.trimmed().isEmpty() && releaseDate_.isValid();
    case 2:
        if (isAlbum()) {
            if (tracks_.isEmpty())
                return false;
            // One blank title is enough to block the album, which is why title edits have to emit
            // changed.
            for (const AlbumTrack &t : tracks_) {
                if (t.title.trimmed().isEmpty())
                    return false;
            }
            return true;
        }
        return audio_.has_value();
    case 3:
        // An album passes without authors, while a single needs both of them non-blank.
        return isAlbum() ||
               (!musicAuthor_.trimmed().isEmpty() && !lyricsAuthor_.trimmed().isEmpty());
    }
    return false;
}

void ReleaseWizard::next() {
    if (!canGoNext())
        return;
    ++step_;
    emit changed();
}

void ReleaseWizard::back() {
    // Going back is blocked at the first step and during a submission, so the step cannot change
    // under a running upload.
    if (step_ == 0 || busy())
        return;
    --step_;
    emit changed();
}

QDate ReleaseWizard::firstSelectableDate() const {
    // 604800 seconds are 7 days: on 1 March the first selectable day is 8 March. It is computed on
    // each call, so it moves with the clock.
    return QDateTime::currentDateTime().addSecs(604800).date();
}

QDate ReleaseWizard::lastSelectableDate() const {
    // 31536000 seconds are 365 days, so a leap day in between makes the last date fall one
    // calendar day earlier.
    return QDateTime::currentDateTime().addSecs(31536000).date();
}

void ReleaseWizard::chooseReleaseDay(const QString &dayKey) {
    const QDate day = QDate::fromString(dayKey, Qt::ISODate);
    // Both bounds are inclusive. A key that is malformed or out of range leaves the earlier date
    // in place.
    if (day.isValid() && day >= firstSelectableDate() && day <= lastSelectableDate())
        setReleaseDate(day);
}

QString ReleaseWizard::pickerStartKey() const {
    // Opens the picker on the chosen date's month, or on the first selectable day when no valid
    // date is set.
    return MonthGrid::keyOf(releaseDate_.isValid() ? releaseDate_ : firstSelectableDate());
}

void ReleaseWizard::offerCover(const PickedFile &file) {
    const QString tooLarge =
        studio::tooLarge(QStringLiteral("Image must be "), file, studio::kImageUploadCap);
    if (!tooLarge.isEmpty()) {
        // A cover that is too large or too small also removes the one accepted before, so an error
        // never stands beside an old cover.
        cover_.reset();
        coverError_ = tooLarge;
        emit changed();
        return;
    }
    const std::optional<PickedImage> image = studio::measure(file);
    if (!image)
        return; // not an image: cover and error stay as they were
    const QSize s = image->size;
    // Both sides count: 1500x1500 passes, 3000x1499 is refused.
    if (s.width() < 1500 || s.height() < 1500) {
        cover_.reset();
        coverError_ = studio::sizeRefusal(QStringLiteral("Image must be at least "), 1500, 1500,
                                          s.width(), s.height());
    } else {
        cover_ = image;
        coverError_.clear();
    }
    emit changed();
}

void ReleaseWizard::offerAudio(const PickedFile &file) {
    // The result doubles as the error text, and empty means accepted. A refused file leaves the
    // earlier audio and its duration untouched.
    audioError_ = studio::tooLarge(QStringLiteral("Audio must be "), file, studio::kAudioUploadCap);
    if (audioError_.isEmpty()) {
        audio_ = file;
        // The duration is derived from the byte count alone, so it must be set together with the
        // file it belongs to.
        audioDuration_ = studio::estimateWavDuration(file.size);
    }
    emit changed();
}

void ReleaseWizard::clearAudio() {
    audio_.reset();
    audioDuration_ = 0;
    audioError_.clear();
    emit changed();
}

// Judges each file by itself: those within the cap are added even when others in the same batch
// are refused. The refusals are joined one per line and replace the previous batch's error.
void ReleaseWizard::offerAlbumFiles(const QList<PickedFile> &files) {
    QList<AlbumTrack> added;
    QStringList refused;
    for (const PickedFile &f : files) {
        const QString tooLarge = studio::tooLarge(
            QStringLiteral("\u201c%1\u201d must be ").arg(f.name), f, studio::kAudioUploadCap);
        if (!tooLarge.isEmpty()) {
            refused.append(tooLarge);
            continue;
        }
        // The key comes from a running counter, not from the path, so picking the same file twice
        // gives two rows with different keys. The title is prefilled from the file name.
        added.append(AlbumTrack{QString::number(++tracksPicked_), f.path, f.size, f.name,
                                studio::estimateWavDuration(f.size),
                                studio::titleFromFileName(f.name), false});
    }
    const QString error = refused.join(QLatin1Char('\n'));
    // Compared before the overwrite because showTracks already emits changed; the separate signal
    // is needed only when no track was added.
    const bool errorChanged = error != audioError_;
    audioError_ = error;
    if (!added.isEmpty()) {
        tracks_.append(added);
        showTracks();
    } else if (errorChanged) {
        emit changed();
    }
}

// The argument selects the target: 0 for the cover, 1 for a single's audio, 2 for several album
// files.
QCoro::Task<> ReleaseWizard::pickTask(int what) {
    // The wizard may be destroyed while the dialog is open, so this pointer is tested after each
    // await before a member is used.
    QPointer<ReleaseWizard> self(this);
    try {
        std::shared_ptr<FilePicker> picker = filePicker();
        if (what == 0) {
            const std::optional<PickedFile> file = co_await studio::pickImageFile(picker);
            if (self && file)
                offerCover(*file);
        } else {
            const QList<PickedFile> files = co_await studio::pickWavs(picker, what == 2);
            // An empty list means nothing was picked; returning here also keeps files.first()
            // valid below.
            if (!self || files.isEmpty())
                co_return;
            if (what == 2)
                offerAlbumFiles(files);
            else
                offerAudio(files.first());
        }
    } catch (...) {
    }
}

void ReleaseWizard::pickCover() {
    pickTask(0);
}
void ReleaseWizard::pickAudio() {
    pickTask(1);
}
void ReleaseWizard::pickAlbumFiles() {
    pickTask(2);
}

// Rebuilds all rows instead of patching one, because numbers and the last-row flag depend on
// position. Each change to tracks_ has to end here, or the list and the guard go stale.
void ReleaseWizard::showTracks() {
    QList<AlbumTrackRow> rows;
    rows.reserve(tracks_.size());
    for (qsizetype i = 0; i < tracks_.size(); ++i) {
        const AlbumTrack &t = tracks_.at(i);
        AlbumTrackRow row;
        row.id = t.key;
        // Numbers start at 1: with three tracks, index 2 becomes number 3 and is the one marked
        // last.
        row.number = int(i) + 1;
        row.title = t.title;
        row.durationText = studio::minutesSeconds(t.durationSeconds);
        row.isExplicit = t.isExplicit;
        row.isLast = i == tracks_.size() - 1;
        rows.append(std::move(row));
    }
    trackRows_.setItems(std::move(rows));
    // Titles and order decide the album's guard.
    emit changed();
}

void ReleaseWizard::setTrackTitle(int row, const QString &title) {
    // An unchanged title returns early, so an edit that changes nothing does not rebuild the rows.
    if (row < 0 || row >= tracks_.size() || tracks_[row].title == title)
        return;
    tracks_[row].title = title;
    showTracks();
}
void ReleaseWizard::toggleTrackExplicit(int row) {
    if (row < 0 || row >= tracks_.size())
        return;
    tracks_[row].isExplicit = !tracks_[row].isExplicit;
    showTracks();
}
void ReleaseWizard::moveTrackUp(int row) {
    // Row 0 has nothing above it, so the lowest row that can move up is 1.
    if (row < 1 || row >= tracks_.size())
        return;
    tracks_.move(row, row - 1);
    showTracks();
}
void ReleaseWizard::moveTrackDown(int row) {
    // The last row cannot move down: with three tracks row 2 is refused. For an empty list the
    // limit is -1, so row 0 is refused too.
    if (row < 0 || row >= tracks_.size() - 1)
        return;
    tracks_.move(row, row + 1);
    showTracks();
}
void ReleaseWizard::removeTrack(int row) {
    if (row < 0 || row >= tracks_.size())
        return;
    tracks_.removeAt(row);
    showTracks();
}

QString ReleaseWizard::tracksMeta() const {
    QList<studio::AlbumTrackMeta> meta;
    // Follows the order of tracks_, the same order in which albumRequest lists the audio files, so
    // the two lists match by position.
    for (const AlbumTrack &t : tracks_)
        meta.append(studio::AlbumTrackMeta{t.title, t.durationSeconds, t.isExplicit});
    return studio::albumTracksMeta(meta, musicAuthor_, lyricsAuthor_);
}

std::optional<QString> ReleaseWizard::releaseDateWire() const {
    if (!releaseDate_.isValid())
        return std::nullopt;
    return studio::releaseDateText(releaseDate_);
}

TrackReleaseRequest ReleaseWizard::trackRequest() const {
    auto optionalText = [](const QString &s) -> std::optional<QString> {
        const QString t = s.trimmed();
        return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
    };
    TrackReleaseRequest r;
    r.artistId = artistId_;
    if (audio_) {
        r.audio.path = audio_->path;
        // A picked file without a name still gets one for the upload.
        r.audio.name = audio_->name.isEmpty() ? QStringLiteral("track.wav") : audio_->name;
    }
    if (cover_)
        r.cover = studio::toStudioFile(cover_->file);
    r.duration = audioDuration_;
    // An id that was not chosen stays unset in the request instead of being sent as an empty
    // string.
    if (!genreId_.isEmpty())
        r.genreId = genreId_;
    r.isExplicit = isExplicit_;
    // Blank optional texts become unset values; other texts are sent trimmed.
    r.lyrics = optionalText(lyrics_);
    r.lyricsAuthor = optionalText(lyricsAuthor_);
    r.musicAuthor = optionalText(musicAuthor_);
    r.releaseDate = releaseDateWire();
    r.title = title_.trimmed();
    return r;
}

// Builds the album request. The authors travel inside tracksMeta, and explicit flags come from the
// individual tracks, so the single's own lyrics and explicit flag are not used here.
AlbumReleaseRequest ReleaseWizard::albumRequest() const {
    AlbumReleaseRequest r;
    r.artistId = artistId_;
    for (const AlbumTrack &t : tracks_)
        r.audio.append(StudioFile{t.path, t.fileName});
    if (!bandId_.isEmpty())
        r.bandId = bandId_;
    if (cover_)
        r.cover = studio::toStudioFile(cover_->file);
    if (!genreId_.isEmpty())
        r.genreId = genreId_;
    r.releaseDate = releaseDateWire();
    r.title = title_.trimmed();
    r.tracksMeta = tracksMeta();
    return r;
}

// Returns true once the request is handed to the matching controller; that says nothing about the
// outcome, which arrives later as succeeded or failed. False means nothing was sent.
bool ReleaseWizard::submit() {
    if (artistId_.isEmpty() || busy())
        return false;
    if (isAlbum()) {
        // Only the controller for the chosen type has to be set; a missing one for the other type
        // does not matter.
        if (tracks_.isEmpty() || !albumController_)
            return false;
        albumController_->submit(albumRequest());
        return true;
    }
    if (!audio_ || !trackController_)
        return false;
    trackController_->submit(trackRequest());
    return true;
}

} // namespace orvane
