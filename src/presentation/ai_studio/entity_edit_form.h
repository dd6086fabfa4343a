#pragma once

#include "presentation/ai_studio/studio_files.h"
#include "presentation/ai_studio/studio_form.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The profile edit dialog's state: a working copy of the initial values, an optional new image,
// and the change set sent for review (only keys whose value differs from the initial one).
class EntityEditForm : public StudioForm {
    Q_OBJECT
    QML_ELEMENT
    // The scope's controller that sends the edit.
    Q_PROPERTY(orvane::PendingEditController *controller READ controller WRITE setController NOTIFY
                   controllerChanged REQUIRED)
    Q_PROPERTY(QString entityType READ entityType WRITE setEntityType NOTIFY changed)
    Q_PROPERTY(QString entityId MEMBER entityId_ NOTIFY changed)
    Q_PROPERTY(QVariantMap initialValues READ initialValues WRITE setInitialValues NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QStringList keys READ keys NOTIFY changed)
    Q_PROPERTY(QString imageTitle READ imageTitle NOTIFY changed)
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY changed)
    Q_PROPERTY(QString imageFileName READ imageFileName NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The controller that sends the edit: its upload progress and cancel.
    Q_PROPERTY(orvane::StudioController *submitter READ submitter NOTIFY controllerChanged)

public:
    explicit EntityEditForm(QObject *parent = nullptr);

    PendingEditController *controller() const { return controller_; }
    void setController(PendingEditController *controller);

    QString entityType() const { return entityType_; }
    void setEntityType(const QString &type);
    QString entityId() const { return entityId_; }
    void setEntityId(const QString &id) { entityId_ = id; }
    QVariantMap initialValues() const { return initial_; }
    void setInitialValues(const QVariantMap &values);
    // "Edit Artist", "Edit Band", "Edit Track".
    QString title() const;
    // The keys shown, in the dialog's order.
    QStringList keys() const;
    QString imageTitle() const;
    int minImageSide() const;
    QUrl imageUrl() const { return studio::previewUrl(image_); }
    QString imageFileName() const { return image_ ? image_->file.name : QString(); }
    QString message() const { return message_; }
    bool busy() const;
    StudioController *submitter() const;

    Q_INVOKABLE QVariant value(const QString &key) const { return working_.value(key); }
    Q_INVOKABLE void setValue(const QString &key, const QVariant &value);
    Q_INVOKABLE void pickImage();
    void offerImage(const PickedFile &file);
    // The keys whose current value differs from the initial one, in the dialog's order.
    nlohmann::ordered_json changes() const;
    Q_INVOKABLE bool submit();

signals:
    void controllerChanged();
    void changed();
    void busyChanged();
    void succeeded();

private:
    QCoro::Task<> pickTask();

    QPointer<PendingEditController> controller_;
    QString entityType_, entityId_, message_;
    QVariantMap initial_, working_;
    std::optional<PickedImage> image_;
};

} // namespace orvane
