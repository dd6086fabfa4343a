#pragma once

#include "core/json/json_writer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace orvane {

// Named arguments of the creator studio's calls.

struct UploadFileInput {
    QByteArray bytes;
    QString filename;
    QString folder;
    int minHeight = 0;
    int minWidth = 0;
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
    QByteArray audioBytes;
    QString audioFileName;
    std::optional<QByteArray> coverBytes;
    std::optional<QString> coverFileName;
    int duration = 0; // whole seconds
    std::optional<QString> genreId;
    bool isExplicit = false;
    std::optional<QString> lyrics;
    std::optional<QString> lyricsAuthor;
    std::optional<QString> musicAuthor;
    std::optional<QString> releaseDate;
    QString title;
};

struct AlbumTracksInput {
    QString albumId;
    QList<QString> audioFileNames;
    QList<QByteArray> audioBytes;
    std::optional<QByteArray> coverBytes;
    std::optional<QString> coverFileName;
    QString tracksMeta; // JSON text describing the tracks
};

struct TrackResubmitInput {
    std::optional<QByteArray> audioBytes;
    std::optional<QString> audioFileName;
    std::optional<QByteArray> coverBytes;
    std::optional<QString> coverFileName;
    std::optional<QString> genreId;
    bool isExplicit = false;
    QString lyrics;
    QString title;
    QString trackId;
};

struct PendingEditInput {
    JsonOut changes = JsonOut::object();
    QString entityId;
    QString entityType;
    std::optional<QByteArray> imageBytes;
    std::optional<QString> imageFileName;
};

} // namespace orvane
