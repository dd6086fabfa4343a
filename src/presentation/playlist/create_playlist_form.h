#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace orvane {

// The create-playlist dialogs' form: checks the title, creates the playlist and refreshes the
// library's playlists. Lives as long as its dialog; an answer that arrives after the dialog
// closed changes nothing.
class CreatePlaylistForm : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CreatePlaylistFormModel)
    Q_PROPERTY(bool isPublic READ isPublic WRITE setIsPublic NOTIFY formChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY formChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY formChanged)

public:
    explicit CreatePlaylistForm(QObject *parent = nullptr);

    bool isPublic() const { return isPublic_; }
    void setIsPublic(bool value);
    bool submitting() const { return submitting_; }
    QString errorMessage() const { return errorMessage_; }

    // Trims the title and description (a blank description is sent as absent). Answers false
    // when nothing was sent (blank title, or already submitting).
    Q_INVOKABLE bool submit(const QString &title, const QString &description);

signals:
    void formChanged();
    // The playlist exists; the dialog closes with its id.
    void created(const QString &playlistId);

private:
    QCoro::Task<> create(QString title, std::optional<QString> description, bool isPublic);

    bool isPublic_ = false;
    bool submitting_ = false;
    QString errorMessage_;
};

} // namespace orvane
