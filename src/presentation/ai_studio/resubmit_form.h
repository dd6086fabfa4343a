/*
 * State behind a dialog that edits one track and sends it again. QML binds to the fields and calls
 * the pick and submit methods, while the controller does the sending and reports back through
 * signals. The set track stays as it was given: edits live in separate fields, and both meet again
 * in the request.
 */
#pragma once

#include "domain/entities/track.h"
#include "presentation/ai_studio/studio_files.h"
#include "presentation/ai_studio/studio_form.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The resubmission dialog's state for one rejected track.
class ResubmitForm : public StudioForm {
    Q_OBJECT
    QML_ELEMENT
    // The scope's controller that sends the track.
    Q_PROPERTY(orvane::TrackResubmitController *controller READ controller WRITE setController
                   NOTIFY controllerChanged REQUIRED)
    Q_PROPERTY(orvane::Track track READ track WRITE setTrack NOTIFY trackChanged)
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QString lyrics MEMBER lyrics_ NOTIFY changed)
    Q_PROPERTY(QString genreId READ genreId WRITE setGenreId NOTIFY changed)
    Q_PROPERTY(bool isExplicit MEMBER isExplicit_ NOTIFY changed)
    Q_PROPERTY(QString rejectionReason READ rejectionReason NOTIFY trackChanged)
    Q_PROPERTY(QUrl coverUrl READ coverUrl NOTIFY changed)
    Q_PROPERTY(QString coverFileName READ coverFileName NOTIFY changed)
    Q_PROPERTY(QString audioFileName READ audioFileName NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The controller that sends the track: its upload progress and cancel.
    Q_PROPERTY(orvane::StudioController *submitter READ submitter NOTIFY controllerChanged)

public:
    explicit ResubmitForm(QObject *parent = nullptr);

    TrackResubmitController *controller() const { return controller_; }
    void setController(TrackResubmitController *controller);

    Track track() const { return track_; }
    void setTrack(const Track &track);
    // Reads "" for an unset genre too; request() passes the optional itself and so keeps the
    // difference.
    QString genreId() const { return genreId_.value_or(QString()); }
    void setGenreId(const QString &id);
    QString rejectionReason() const { return track_.moderationNotes.value_or(QString()); }
    // The new cover when one was accepted, else the track's own image at medium size.
    QUrl coverUrl() const;
    QString coverFileName() const { return cover_ ? cover_->file.name : QString(); }
    QString audioFileName() const { return audio_ ? audio_->name : QString(); }
    QString message() const { return message_; }
    bool busy() const;
    StudioController *submitter() const;

    Q_INVOKABLE void pickCover();
    // Takes a file without opening a picker; pickTask ends here too, so the size rules hold for
    // both routes.
    void offerCover(const PickedFile &file);
    Q_INVOKABLE void pickAudio();
    void offerAudio(const PickedFile &file);
    TrackResubmitRequest request() const;
    // True means only that the request was handed to the controller; the result follows as
    // succeeded or as a new message.
    Q_INVOKABLE bool submit();

signals:
    void controllerChanged();
    void changed();
    void trackChanged();
    void busyChanged();
    void succeeded();

private:
    QCoro::Task<> pickTask(bool cover);

    // Not owned: the pointer turns null when the controller is destroyed, after which busy() is
    // false and submit() refuses.
    QPointer<TrackResubmitController> controller_;
    Track track_;
    QString title_, lyrics_, message_;
    std::optional<QString> genreId_;
    bool isExplicit_ = false;
    // Empty until a new file is accepted, and emptied again by setTrack.
    std::optional<PickedImage> cover_;
    std::optional<PickedFile> audio_;
};

} // namespace orvane
