#pragma once

#include "presentation/ai_studio/studio_files.h"
#include "presentation/ai_studio/studio_form.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The artist creation form: what the user entered, the image checks and the submission.
// Nothing entered is cleared by a failed submission.
class ArtistCreateForm : public StudioForm {
    Q_OBJECT
    QML_ELEMENT
    // The scope's controller that sends the form.
    Q_PROPERTY(orvane::AiArtistCreateController *controller READ controller WRITE setController
                   NOTIFY controllerChanged REQUIRED)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString bio READ bio WRITE setBio NOTIFY changed)
    Q_PROPERTY(QString genreId READ genreId WRITE setGenreId NOTIFY changed)
    Q_PROPERTY(bool isAi READ isAi WRITE setIsAi NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QUrl avatarUrl READ avatarUrl NOTIFY changed)
    Q_PROPERTY(QString avatarError READ avatarError NOTIFY changed)
    Q_PROPERTY(QUrl coverUrl READ coverUrl NOTIFY changed)
    Q_PROPERTY(QString coverError READ coverError NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The controller that sends the form: its upload progress and cancel.
    Q_PROPERTY(orvane::StudioController *submitter READ submitter NOTIFY controllerChanged)

public:
    explicit ArtistCreateForm(QObject *parent = nullptr);

    AiArtistCreateController *controller() const { return controller_; }
    void setController(AiArtistCreateController *controller);

    QString name() const { return name_; }
    void setName(const QString &v);
    QString bio() const { return bio_; }
    void setBio(const QString &v);
    QString genreId() const { return genreId_; }
    void setGenreId(const QString &v);
    bool isAi() const { return isAi_; }
    void setIsAi(bool v);
    QString nameError() const { return nameError_; }
    QUrl avatarUrl() const { return studio::previewUrl(avatar_); }
    QString avatarError() const { return avatarError_; }
    QUrl coverUrl() const { return studio::previewUrl(cover_); }
    QString coverError() const { return coverError_; }
    bool busy() const;
    StudioController *submitter() const;
    const std::optional<PickedImage> &avatar() const { return avatar_; }
    const std::optional<PickedImage> &cover() const { return cover_; }

    Q_INVOKABLE void pickAvatar();
    Q_INVOKABLE void pickCover();
    // The checks behind the pickers: a file over the image cap is refused by its size before
    // anything is read; a file that is not an image changes nothing.
    void offerAvatar(const PickedFile &file);
    void offerCover(const PickedFile &file);
    // Validates and sends; false when nothing was sent.
    Q_INVOKABLE bool submit();
    // What submit() sends.
    ArtistProfileRequest request() const;

signals:
    void controllerChanged();
    void changed();
    void busyChanged();
    void succeeded();
    void failed(const QString &message);

private:
    QCoro::Task<> pickInto(bool avatar);

    QPointer<AiArtistCreateController> controller_;
    QString name_, bio_, genreId_, nameError_, avatarError_, coverError_;
    bool isAi_ = false;
    std::optional<PickedImage> avatar_, cover_;
};

} // namespace orvane
