#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace orvane::platform {

class Database;

// The media storage: generated audio and images (made on first request, then kept on disk)
// and uploaded files, which are stored under generated names only.
class MediaStore {
public:
    MediaStore(QString dir, Database &db);

    struct File {
        QByteArray bytes;
        QByteArray contentType;
    };
    // A stored or generated file by its name (the last path segment); nothing when unknown.
    std::optional<File> fetch(const QString &name);

    struct StoredImage {
        QString name;
        int width = 0;
        int height = 0;
    };
    // Decodes the bytes to check type and size; throws HttpError when refused.
    StoredImage storeImage(const QByteArray &bytes, int minWidth, int minHeight, qint64 cap);
    // Checks a PCM/float WAV file; returns its stored name and length in seconds.
    QString storeAudio(const QByteArray &bytes, qint64 cap, int *durationSeconds);

    // A generated piece for the track: a short progression with pad, bass and an arpeggio.
    static QByteArray synthesizeWav(qint64 trackId, int seconds);

private:
    std::optional<File> generatedImage(const QString &kind, qint64 id, const QString &size);
    QString newName(const QString &extension) const;

    QString dir_;
    Database &db_;
};

} // namespace orvane::platform
