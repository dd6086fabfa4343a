/*
 * Holds a genre and the content of its page as values QML can read. GenreDetail embeds a Genre and
 * adds lists of tracks, artists, albums and bands, which its read methods turn into variant lists.
 */
#pragma once

#include "domain/entities/album_summary.h"
#include "domain/entities/artist_summary.h"
#include "domain/entities/band_summary.h"
#include "domain/entities/track.h"

namespace orvane {

// Must stay above GenreDetail, which holds one by value and so needs the complete type.
struct Genre {
    Q_GADGET
    QML_VALUE_TYPE(genre)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString description READ qmlDescription CONSTANT)
    Q_PROPERTY(QString imageUrl READ qmlImageUrl CONSTANT)
    Q_PROPERTY(QString coverUrl READ qmlCoverUrl CONSTANT)

public:
    QString id;
    QString name;
    std::optional<QString> description;
    std::optional<QString> imageUrl;
    std::optional<QString> coverUrl;

    // An absent description becomes "", so QML can bind it to a text without a check.
    QString qmlDescription() const { return qmlview::text(description); }
    QString qmlImageUrl() const { return qmlview::text(imageUrl); }
    QString qmlCoverUrl() const { return qmlview::text(coverUrl); }

    bool operator==(const Genre &) const = default;
};

// QML reaches the genre's own fields through the nested value, as in detail.genre.name.
struct GenreDetail {
    Q_GADGET
    QML_VALUE_TYPE(genreDetail)
    Q_PROPERTY(orvane::Genre genre MEMBER genre CONSTANT)
    Q_PROPERTY(QVariantList topTracks READ qmlTopTracks CONSTANT)
    Q_PROPERTY(QVariantList artists READ qmlArtists CONSTANT)
    Q_PROPERTY(QVariantList albums READ qmlAlbums CONSTANT)
    Q_PROPERTY(QVariantList bands READ qmlBands CONSTANT)

public:
    Genre genre;
    QList<Track> topTracks;
    QList<ArtistSummary> artists;
    QList<AlbumSummary> albums;
    QList<BandSummary> bands; // the catalogue's first bands, not narrowed to the genre

    // Copies the tracks into a new variant list on each read; an empty list stays an empty list,
    // never undefined.
    QVariantList qmlTopTracks() const { return qmlview::list(topTracks); }
    QVariantList qmlArtists() const { return qmlview::list(artists); }
    QVariantList qmlAlbums() const { return qmlview::list(albums); }
    QVariantList qmlBands() const { return qmlview::list(bands); }

    bool operator==(const GenreDetail &) const = default;
};

} // namespace orvane
