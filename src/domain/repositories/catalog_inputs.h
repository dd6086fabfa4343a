#pragma once

#include "core/async/cancel_token.h"
#include "core/json/json_writer.h"

#include <QList>
#include <QString>
#include <optional>

namespace orvane {

// Named arguments of the creator studio's calls. Files travel as paths: the request reads
// them as it goes out, so an album of large files is never held in memory. Every call that
// carries files takes an UploadControl to follow and cancel its upload.

// A file to send: where it is, and the name the service is given for it.
struct UploadFile {
    QString path;
    QString name;
};

struct UploadFileInput {
    UploadFile file;
    QString folder;
    int minHeight = 0;
    int minWidth = 0;
    UploadControl control;
};

struct ArtistProfileInput {
    std::optional<QString> bio;
    std::optional<QString> coverUrl;
    std::optional<QString> genreId;
    std::optional<QString> imageUrl;
    bool isAi = true;
    QString name;
};

struct BandProfileInput {
    std::optional<int> activeFrom;
    std::optional<QString> bio;
    std::optional<QString> genreId;
    std::optional<QString> imageUrl;
    QString name;
    std::optional<QString> originCity;
    std::optional<QString> originCountry;
};

struct BandMemberInput {
    QString artistId;
    QString bandId;
    std::optional<QString> role;
};

struct AlbumInput {
    QString artistId;
    std::optional<QString> bandId;
    std::optional<QString> genreId;
    std::optional<QString> releaseDate; // as the caller formatted it
    QString title;
};

struct TrackReleaseInput {
    QString artistId;
    UploadFile audio;
    std::optional<UploadFile> cover;
    int duration = 0; // whole seconds
    std::optional<QString> genreId;
    bool isExplicit = false;
    std::optional<QString> lyrics;
    std::optional<QString> lyricsAuthor;
    std::optional<QString> musicAuthor;
    std::optional<QString> releaseDate;
    QString title;
    UploadControl control;
};

struct AlbumTracksInput {
    QString albumId;
    QList<UploadFile> audio; // in release order
    std::optional<UploadFile> cover;
    QString tracksMeta; // JSON text describing the tracks
    UploadControl control;
};

struct TrackResubmitInput {
    std::optional<UploadFile> audio;
    std::optional<UploadFile> cover;
    std::optional<QString> genreId;
    bool isExplicit = false;
    QString lyrics;
    QString title;
    QString trackId;
    UploadControl control;
};

struct PendingEditInput {
    JsonOut changes = JsonOut::object();
    QString entityId;
    QString entityType;
    std::optional<UploadFile> image;
    UploadControl control;
};

} // namespace orvane
