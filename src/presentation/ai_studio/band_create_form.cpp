/*
 * Gathers the texts, photo and member rows of a new band and turns them into a single BandRequest
 * for the controller. Setters and the photo check store their result and emit changed, while row
 * edits go through MemberEntryModel, which holds the rows that choicesFor and request later read.
 * Whatever can alter the offered artists ends in choicesChanged, so each dropdown asks choicesFor
 * again. submit checks the name, builds the request and hands it over; the outcome comes back
 * through the controller's signals, which setController forwards.
 */
#include "presentation/ai_studio/band_create_form.h"

#include "presentation/ai_studio/studio_rules.h"

#include <QPointer>

namespace orvane {

int MemberEntryModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant MemberEntryModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= entries_.size())
        return {};
    const MemberEntry &e = entries_[index.row()];
    switch (role) {
    case ArtistIdRole:
        return e.artistId;
    case RoleTextRole:
        return e.role;
    case ImageUrlRole:
        // The image is looked up by artist id on each read, so it follows both a new choice and a
        // new artist list. An empty or unknown id gives an empty string.
        for (const ArtistSummary &a : artists_) {
            if (a.id == e.artistId && !e.artistId.isEmpty())
                return a.qmlImageUrl();
        }
        return QString();
    }
    return {};
}

QHash<int, QByteArray> MemberEntryModel::roleNames() const {
    return {{ArtistIdRole, "artistId"}, {RoleTextRole, "roleText"}, {ImageUrlRole, "imageUrl"}};
}

void MemberEntryModel::append() {
    // The new row's index equals the size before the append: with two entries, row 2 is announced
    // first and filled afterwards. Qt requires the change to sit between the begin and end calls.
    beginInsertRows({}, int(entries_.size()), int(entries_.size()));
    entries_.append(MemberEntry{});
    endInsertRows();
}

void MemberEntryModel::remove(int row) {
    if (row < 0 || row >= entries_.size())
        return;
    beginRemoveRows({}, row, row);
    entries_.removeAt(row);
    endRemoveRows();
}

void MemberEntryModel::setArtistId(int row, const QString &id) {
    if (row < 0 || row >= entries_.size() || entries_[row].artistId == id)
        return;
    entries_[row].artistId = id;
    // The image is derived from the artist id, so both roles have to be announced together.
    emit dataChanged(index(row), index(row), {ArtistIdRole, ImageUrlRole});
}

void MemberEntryModel::setRole(int row, const QString &role) {
    if (row < 0 || row >= entries_.size() || entries_[row].role == role)
        return;
    entries_[row].role = role;
    // No dataChanged: the row's own field already shows the text it typed.
}

void MemberEntryModel::setArtists(const QList<ArtistSummary> &artists) {
    artists_ = artists;
    // Without this guard an empty model would ask for index(-1) as the end of the range.
    if (!entries_.isEmpty())
        emit dataChanged(index(0), index(int(entries_.size()) - 1), {ImageUrlRole});
}

BandCreateForm::BandCreateForm(QObject *parent)
    : StudioForm(parent) {
    // A removed row frees its artist for the other rows, so row changes alone must refresh the
    // choices.
    connect(&members_, &QAbstractItemModel::rowsInserted, this, &BandCreateForm::choicesChanged);
    connect(&members_, &QAbstractItemModel::rowsRemoved, this, &BandCreateForm::choicesChanged);
}

void BandCreateForm::setController(BandCreateController *controller) {
    if (controller == controller_)
        return;
    // Drops every connection from the old controller to this form, so its late results are no
    // longer forwarded.
    if (controller_)
        disconnect(controller_, nullptr, this, nullptr);
    controller_ = controller;
    if (controller_) {
        connect(controller_, &StudioController::stateChanged, this, &BandCreateForm::busyChanged);
        connect(controller_, &StudioController::succeeded, this, &BandCreateForm::succeeded);
        connect(controller_, &StudioController::failed, this, &BandCreateForm::failed);
    }
    emit controllerChanged();
    // busy is computed from the controller, so swapping the controller can change it without any
    // stateChanged.
    emit busyChanged();
}

StudioController *BandCreateForm::submitter() const {
    return controller_;
}

bool BandCreateForm::busy() const {
    return controller_ && controller_->loading();
}

void BandCreateForm::setName(const QString &v) {
    if (v == name_)
        return;
    name_ = v;
    // Typing a non-blank name clears the error, but blanking the name does not raise one; that
    // waits for submit.
    if (!name_.trimmed().isEmpty())
        nameError_.clear();
    emit changed();
}

void BandCreateForm::setArtistsVariant(const QVariantList &artists) {
    QList<ArtistSummary> list;
    for (const QVariant &v : artists)
        list.append(v.value<ArtistSummary>());
    setArtists(list);
}

void BandCreateForm::setArtists(const QList<ArtistSummary> &artists) {
    artists_ = artists;
    // The model keeps its own list to resolve image URLs, so both lists have to be set together.
    members_.setArtists(artists);
    emit artistsChanged();
    emit choicesChanged();
}

QList<ArtistSummary> BandCreateForm::approvedArtists() const {
    QList<ArtistSummary> out;
    for (const ArtistSummary &a : artists_) {
        if (a.moderationStatus == ModerationStatus::Approved)
            out.append(a);
    }
    return out;
}

void BandCreateForm::setMemberArtist(int row, const QString &artistId) {
    members_.setArtistId(row, artistId);
    // Changing an artist inserts or removes no row, so the constructor's connections do not cover
    // it and the signal is emitted here.
    emit choicesChanged();
}

QVariantList BandCreateForm::choicesFor(int row) const {
    const QList<MemberEntry> &entries = members_.entries();
    QVariantList out;
    for (const ArtistSummary &a : approvedArtists()) {
        bool takenElsewhere = false;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // With rows A, B and an empty one, row 0 is offered A but not B, while row 2 is
            // offered neither.
            if (i != row && entries[i].artistId == a.id)
                takenElsewhere = true;
        }
        if (!takenElsewhere)
            out.append(QVariant::fromValue(a));
    }
    return out;
}

void BandCreateForm::offerPhoto(const PickedFile &file) {
    const QString tooLarge =
        studio::tooLarge(QStringLiteral("Photo must be "), file, studio::kImageUploadCap);
    if (!tooLarge.isEmpty()) {
        // A refused photo also discards the one accepted before, unlike the image in
        // EntityEditForm.
        photo_.reset();
        photoError_ = tooLarge;
        emit changed();
        return;
    }
    const std::optional<PickedImage> image = studio::measure(file);
    // Without a measurement there is nothing to judge, so the earlier photo and error stay and no
    // signal is sent.
    if (!image)
        return;
    const QSize s = image->size;
    // Both sides must reach the minimum: 500x500 passes, 800x499 is refused.
    if (s.width() < 500 || s.height() < 500) {
        photo_.reset();
        photoError_ = studio::sizeRefusal(QStringLiteral("Photo must be at least "), 500, 500,
                                          s.width(), s.height());
    } else {
        photo_ = image;
        photoError_.clear();
    }
    emit changed();
}

QCoro::Task<> BandCreateForm::pickPhotoTask() {
    // The form may be destroyed while the picker is open, so the pointer is tested after the
    // await, before any member is touched.
    QPointer<BandCreateForm> self(this);
    try {
        const std::optional<PickedFile> file = co_await studio::pickImageFile(filePicker());
        if (self && file)
            offerPhoto(*file);
    } catch (...) {
    }
}

void BandCreateForm::pickPhoto() {
    if (!busy())
        pickPhotoTask();
}

BandRequest BandCreateForm::request() const {
    auto optionalText = [](const QString &s) -> std::optional<QString> {
        const QString t = s.trimmed();
        return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
    };
    BandRequest r;
    bool ok = false;
    // toInt reports failure for empty or non-numeric text, which leaves activeFrom unset: " 1998 "
    // gives 1998, "199x" gives nothing.
    const int year = yearText_.trimmed().toInt(&ok);
    if (ok)
        r.activeFrom = year;
    r.bio = optionalText(bio_);
    if (!genreId_.isEmpty())
        r.genreId = genreId_;
    for (const MemberEntry &e : members_.entries()) {
        // A row without a chosen artist is left out, even when a role was typed.
        if (!e.artistId.isEmpty())
            r.members.append(BandMemberEntry{e.artistId, optionalText(e.role)});
    }
    r.name = name_.trimmed();
    r.originCity = optionalText(city_);
    r.originCountry = optionalText(country_);
    if (photo_)
        r.photo = studio::toStudioFile(photo_->file);
    return r;
}

bool BandCreateForm::submit() {
    // The name is checked before the controller, so the error shows even when nothing could be
    // sent.
    if (name_.trimmed().isEmpty()) {
        nameError_ = QStringLiteral("Required");
        emit changed();
        return false;
    }
    if (!controller_ || controller_->loading())
        return false;
    controller_->createBand(request());
    return true;
}

} // namespace orvane
