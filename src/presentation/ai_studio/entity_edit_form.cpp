/*
 * Holds an edit of an existing profile as two maps, the initial values and a working copy, and
 * sends only the difference. Input fields write to the working copy through setValue, and changes
 * compares it with the initial map for the keys that are shown. submit trims the texts, stops when
 * neither a value nor an image is new, and otherwise passes the request to the controller.
 * Refusals and failures end up in one shared message, announced by changed.
 */
#include "presentation/ai_studio/entity_edit_form.h"

#include "core/json/json_writer.h"
#include "presentation/ai_studio/studio_rules.h"

#include <QPointer>

namespace orvane {

namespace {

// The dialog's fields in display order; only keys among the initial values are shown.
const QStringList kKeyOrder = {QStringLiteral("name"),        QStringLiteral("title"),
                               QStringLiteral("bio"),         QStringLiteral("lyrics"),
                               QStringLiteral("origin_city"), QStringLiteral("origin_country"),
                               QStringLiteral("genre_id"),    QStringLiteral("is_explicit")};

} // namespace

EntityEditForm::EntityEditForm(QObject *parent)
    : StudioForm(parent) {}

void EntityEditForm::setController(PendingEditController *controller) {
    if (controller == controller_)
        return;
    if (controller_)
        disconnect(controller_, nullptr, this, nullptr);
    controller_ = controller;
    if (controller_) {
        connect(controller_, &StudioController::stateChanged, this, &EntityEditForm::busyChanged);
        connect(controller_, &StudioController::succeeded, this, &EntityEditForm::succeeded);
        // Unlike success, a failure is not forwarded as a signal: its text is converted and kept
        // as the form's message.
        connect(controller_, &StudioController::failed, this, [this](const QString &text) {
            message_ = studio::errorMessage(text);
            emit changed();
        });
    }
    emit controllerChanged();
    emit busyChanged();
}

void EntityEditForm::setEntityType(const QString &type) {
    if (type == entityType_)
        return;
    entityType_ = type;
    emit changed();
}

void EntityEditForm::setInitialValues(const QVariantMap &values) {
    // Both maps start out equal, so changes is empty until a value is edited; setting new initial
    // values discards earlier edits.
    initial_ = values;
    working_ = values;
    emit changed();
}

QString EntityEditForm::title() const {
    const QString lower = entityType_.toLower();
    // "TRACK" becomes "track", then "Track", giving "Edit Track".
    const QString word = lower.isEmpty() ? lower : lower.left(1).toUpper() + lower.mid(1);
    return QStringLiteral("Edit ") + word;
}

QStringList EntityEditForm::keys() const {
    QStringList out;
    // Walking the fixed list gives the display order, whatever the order in the map. A key outside
    // the list is neither shown nor sent, because changes uses these keys too.
    for (const QString &k : kKeyOrder) {
        if (initial_.contains(k))
            out.append(k);
    }
    return out;
}

int EntityEditForm::minImageSide() const {
    // The match is exact and case-sensitive; any other type gets the 500 minimum.
    return entityType_ == QLatin1String("TRACK") ? 1500 : 500;
}

QString EntityEditForm::imageTitle() const {
    const QString lead = entityType_ == QLatin1String("TRACK") ? QStringLiteral("New cover (min ")
                                                               : QStringLiteral("New photo (min ");
    // For "TRACK" the result is "New cover (min 1500x1500px)".
    const QString side = QString::number(minImageSide());
    return lead + side + QLatin1Char('x') + side + QStringLiteral("px)");
}

StudioController *EntityEditForm::submitter() const {
    return controller_;
}

bool EntityEditForm::busy() const {
    return controller_ && controller_->loading();
}

void EntityEditForm::setValue(const QString &key, const QVariant &value) {
    if (working_.value(key) == value)
        return;
    working_.insert(key, value);
    emit changed();
}

void EntityEditForm::offerImage(const PickedFile &file) {
    const QString tooLarge =
        studio::tooLarge(QStringLiteral("Image must be "), file, studio::kImageUploadCap);
    if (!tooLarge.isEmpty()) {
        message_ = tooLarge; // an image accepted earlier stays chosen
        emit changed();
        return;
    }
    const std::optional<PickedImage> image = studio::measure(file);
    if (!image)
        return;
    // The minimum is read when the image is offered, so entityType has to be set before that.
    const int min = minImageSide();
    const QSize s = image->size;
    if (s.width() < min || s.height() < min) {
        // An image accepted earlier stays chosen.
        message_ = studio::sizeRefusal(QStringLiteral("Image must be at least "), min, min,
                                       s.width(), s.height(), QStringLiteral("x"));
    } else {
        image_ = image;
        message_.clear();
    }
    emit changed();
}

QCoro::Task<> EntityEditForm::pickTask() {
    // The form may be gone when the picker returns; the guarded pointer keeps offerImage from
    // running on a destroyed object.
    QPointer<EntityEditForm> self(this);
    try {
        const std::optional<PickedFile> file = co_await studio::pickImageFile(filePicker());
        if (self && file)
            offerImage(*file);
    } catch (...) {
    }
}

void EntityEditForm::pickImage() {
    if (!busy())
        pickTask();
}

nlohmann::ordered_json EntityEditForm::changes() const {
    JsonOut out = JsonOut::object();
    for (const QString &key : keys()) {
        QVariant now = working_.value(key);
        // Only the current text is trimmed, not the initial one: an initial "Ann " left untouched
        // still counts as changed to "Ann".
        if (now.typeId() == QMetaType::QString)
            now = now.toString().trimmed();
        const QVariant before = initial_.value(key);
        // If either side is a bool, type and value must both match, so a missing initial value and
        // false differ. Otherwise the texts are compared, which makes a null value and an empty
        // text equal.
        const bool same = now.typeId() == QMetaType::Bool || before.typeId() == QMetaType::Bool
                              ? now.toBool() == before.toBool() && now.typeId() == before.typeId()
                              : now.toString() == before.toString();
        if (same)
            continue;
        // A bool stays a JSON bool; any other value is written as a string, so a cleared text is
        // sent as "".
        if (now.typeId() == QMetaType::Bool)
            out[toStd(key)] = now.toBool();
        else
            out[toStd(key)] = toStd(now.toString());
    }
    return out;
}

bool EntityEditForm::submit() {
    if (busy())
        return false;
    // The trimmed texts become the working values, as the fields show them after a submit.
    for (auto it = working_.begin(); it != working_.end(); ++it) {
        if (it->typeId() == QMetaType::QString)
            *it = it->toString().trimmed();
    }
    const JsonOut edits = changes();
    // A new image is enough for a submission, even with an empty change set.
    if (edits.empty() && !image_) {
        message_ = QStringLiteral("No changes to submit");
        emit changed();
        return false;
    }
    // This comes after the comparison, so the "No changes" message appears even without a
    // controller.
    if (!controller_)
        return false;
    // Clears an earlier refusal or failure before sending, so a message seen afterwards belongs to
    // this attempt.
    message_.clear();
    emit changed();
    PendingEditRequest request;
    request.changes = edits;
    request.entityId = entityId_;
    request.entityType = entityType_;
    if (image_)
        request.image = studio::toStudioFile(image_->file);
    controller_->submitEdit(std::move(request));
    return true;
}

} // namespace orvane
