#include "presentation/ai_studio/release_wizard.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>

namespace orvane {

// --- album tracks ---

int AlbumTrackModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(tracks_.size());
}

QVariant AlbumTrackModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= tracks_.size())
        return {};
    const AlbumTrack &t = tracks_[index.row()];
    switch (role) {
    case NumberRole:
        return index.row() + 1;
    case TitleRole:
        return t.title;
    case DurationRole:
        return studio::minutesSeconds(t.durationSeconds);
    case ExplicitRole:
        return t.isExplicit;
    case LastRole:
        return index.row() == tracks_.size() - 1;
    }
    return {};
}

QHash<int, QByteArray> AlbumTrackModel::roleNames() const {
    return {{NumberRole, "number"},
            {TitleRole, "title"},
            {DurationRole, "durationText"},
            {ExplicitRole, "isExplicit"},
            {LastRole, "isLast"}};
}

void AlbumTrackModel::renumberAll() {
    if (!tracks_.isEmpty())
        emit dataChanged(index(0), index(int(tracks_.size()) - 1), {NumberRole, LastRole});
}

void AlbumTrackModel::append(const QList<AlbumTrack> &tracks) {
    if (tracks.isEmpty())
        return;
    const int first = int(tracks_.size());
    beginInsertRows({}, first, first + int(tracks.size()) - 1);
    tracks_.append(tracks);
    endInsertRows();
    renumberAll();
}

void AlbumTrackModel::remove(int row) {
    if (row < 0 || row >= tracks_.size())
        return;
    beginRemoveRows({}, row, row);
    tracks_.removeAt(row);
    endRemoveRows();
    renumberAll();
}

void AlbumTrackModel::setTitle(int row, const QString &title) {
    if (row < 0 || row >= tracks_.size() || tracks_[row].title == title)
        return;
    tracks_[row].title = title;
    emit dataChanged(index(row), index(row), {TitleRole});
}

void AlbumTrackModel::toggleExplicit(int row) {
    if (row < 0 || row >= tracks_.size())
        return;
    tracks_[row].isExplicit = !tracks_[row].isExplicit;
    emit dataChanged(index(row), index(row), {ExplicitRole});
}

void AlbumTrackModel::moveUp(int row) {
    if (row < 1 || row >= tracks_.size())
        return;
    beginMoveRows({}, row, row, {}, row - 1);
    tracks_.move(row, row - 1);
    endMoveRows();
    renumberAll();
}

void AlbumTrackModel::moveDown(int row) {
    if (row < 0 || row >= tracks_.size() - 1)
        return;
    beginMoveRows({}, row, row, {}, row + 2);
    tracks_.move(row, row + 1);
    endMoveRows();
    renumberAll();
}

// --- wizard ---

ReleaseWizard::ReleaseWizard(QObject *parent)
    : StudioForm(parent) {
    // Titles and order decide the album's guard.
    connect(&tracks_, &QAbstractItemModel::dataChanged, this, &ReleaseWizard::changed);
    connect(&tracks_, &QAbstractItemModel::rowsInserted, this, &ReleaseWizard::changed);
    connect(&tracks_, &QAbstractItemModel::rowsRemoved, this, &ReleaseWizard::changed);
}

void ReleaseWizard::setTrackReleaseController(TrackReleaseController *controller) {
    if (controller == trackController_)
        return;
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
    connect(controller, &StudioController::stateChanged, this, &ReleaseWizard::changed);
    connect(controller, &StudioController::succeeded, this, &ReleaseWizard::succeeded);
    connect(controller, &StudioController::failed, this, &ReleaseWizard::failed);
}

StudioController *ReleaseWizard::activeController() const {
    if (isAlbum())
        return albumController_;
    return trackController_;
}

bool ReleaseWizard::busy() const {
    StudioController *c = activeController();
    return c && c->loading();
}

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

QString ReleaseWizard::dayKey(const QDate &day) {
    return day.isValid() ? day.toString(Qt::ISODate) : QString();
}

QString ReleaseWizard::audioFileName() const {
    if (!audio_)
        return {};
    return audio_->name.isEmpty() ? QStringLiteral("audio.wav") : audio_->name;
}

QString ReleaseWizard::audioInfo() const {
    if (!audio_)
        return {};
    return studio::megabytes(audio_->size) + QStringLiteral(" \u2022 ") +
           studio::minutesSeconds(audioDuration_);
}

bool ReleaseWizard::guardHolds(int step) const {
    switch (step) {
    case 0:
        if (artistId_.isEmpty())
            return false;
        for (const ArtistSummary &a : artists_) {
            if (a.id == artistId_)
                return a.moderationStatus == ModerationStatus::Approved;
        }
        return false;
    case 1:
        return !title_.trimmed().isEmpty() && releaseDate_.isValid();
    case 2:
        if (isAlbum()) {
            if (tracks_.tracks().isEmpty())
                return false;
            for (const AlbumTrack &t : tracks_.tracks()) {
                if (t.title.trimmed().isEmpty())
                    return false;
            }
            return true;
        }
        return audio_.has_value();
    case 3:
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
    if (step_ == 0 || busy())
        return;
    --step_;
    emit changed();
}

QDate ReleaseWizard::firstSelectableDate() const {
    return QDateTime::currentDateTime().addSecs(604800).date();
}

QDate ReleaseWizard::lastSelectableDate() const {
    return QDateTime::currentDateTime().addSecs(31536000).date();
}

QVariantList ReleaseWizard::monthCells(int year, int month) const {
    QVariantList cells;
    const QDate first(year, month, 1);
    if (!first.isValid())
        return cells;
    const QDate from = firstSelectableDate();
    const QDate to = lastSelectableDate();
    const int offset = first.dayOfWeek() - 1; // weeks start on Monday
    for (int i = 0; i < offset; ++i)
        cells.append(QVariantMap{{QStringLiteral("day"), 0}});
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        const QDate date(year, month, d);
        cells.append(QVariantMap{{QStringLiteral("day"), d},
                                 {QStringLiteral("date"), date},
                                 {QStringLiteral("key"), dayKey(date)},
                                 {QStringLiteral("selectable"), date >= from && date <= to}});
    }
    return cells;
}

void ReleaseWizard::chooseReleaseDay(const QString &dayKey) {
    const QDate day = QDate::fromString(dayKey, Qt::ISODate);
    if (day.isValid() && day >= firstSelectableDate() && day <= lastSelectableDate())
        setReleaseDate(day);
}

QString ReleaseWizard::pickerStartKey() const {
    return dayKey(releaseDate_.isValid() ? releaseDate_ : firstSelectableDate());
}

QString ReleaseWizard::monthTitle(int year, int month) const {
    return QLocale().toString(QDate(year, month, 1), QStringLiteral("MMMM yyyy"));
}

void ReleaseWizard::offerCover(const PickedFile &file) {
    const QString tooLarge =
        studio::tooLarge(QStringLiteral("Image must be "), file, studio::kImageUploadCap);
    if (!tooLarge.isEmpty()) {
        cover_.reset();
        coverError_ = tooLarge;
        emit changed();
        return;
    }
    const std::optional<PickedImage> image = studio::measure(file);
    if (!image)
        return; // not an image: cover and error stay as they were
    const QSize s = image->size;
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
    audioError_ = studio::tooLarge(QStringLiteral("Audio must be "), file, studio::kAudioUploadCap);
    if (audioError_.isEmpty()) {
        audio_ = file;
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
        added.append(AlbumTrack{f.path, f.size, f.name, studio::estimateWavDuration(f.size),
                                studio::titleFromFileName(f.name), false});
    }
    const QString error = refused.join(QLatin1Char('\n'));
    const bool errorChanged = error != audioError_;
    audioError_ = error;
    tracks_.append(added); // emits changed() when it adds
    if (errorChanged)
        emit changed();
}

QCoro::Task<> ReleaseWizard::pickTask(int what) {
    QPointer<ReleaseWizard> self(this);
    try {
        std::shared_ptr<FilePicker> picker = filePicker();
        if (what == 0) {
            const std::optional<PickedFile> file = co_await studio::pickImageFile(picker);
            if (self && file)
                offerCover(*file);
        } else {
            const QList<PickedFile> files = co_await studio::pickWavs(picker, what == 2);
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

void ReleaseWizard::setTrackTitle(int row, const QString &title) {
    tracks_.setTitle(row, title);
}
void ReleaseWizard::toggleTrackExplicit(int row) {
    tracks_.toggleExplicit(row);
}
void ReleaseWizard::moveTrackUp(int row) {
    tracks_.moveUp(row);
}
void ReleaseWizard::moveTrackDown(int row) {
    tracks_.moveDown(row);
}
void ReleaseWizard::removeTrack(int row) {
    tracks_.remove(row);
}

QString ReleaseWizard::tracksMeta() const {
    QList<studio::AlbumTrackMeta> meta;
    for (const AlbumTrack &t : tracks_.tracks())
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
        r.audio.name = audio_->name.isEmpty() ? QStringLiteral("track.wav") : audio_->name;
    }
    if (cover_)
        r.cover = studio::toStudioFile(cover_->file);
    r.duration = audioDuration_;
    if (!genreId_.isEmpty())
        r.genreId = genreId_;
    r.isExplicit = isExplicit_;
    r.lyrics = optionalText(lyrics_);
    r.lyricsAuthor = optionalText(lyricsAuthor_);
    r.musicAuthor = optionalText(musicAuthor_);
    r.releaseDate = releaseDateWire();
    r.title = title_.trimmed();
    return r;
}

AlbumReleaseRequest ReleaseWizard::albumRequest() const {
    AlbumReleaseRequest r;
    r.artistId = artistId_;
    for (const AlbumTrack &t : tracks_.tracks())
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

bool ReleaseWizard::submit() {
    if (artistId_.isEmpty() || busy())
        return false;
    if (isAlbum()) {
        if (tracks_.tracks().isEmpty() || !albumController_)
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
