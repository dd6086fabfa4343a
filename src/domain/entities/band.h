/*
 * Describes a band's full page as one value that QML can read. It reuses ArtistMember from the
 * artist records for its line-up and AlbumSummary for its albums, so those types must be complete
 * before this one. Each field has a matching property, through a read method where the stored type
 * is optional or a list.
 */
#pragma once

#include "domain/entities/album_summary.h"
#include "domain/entities/artist.h"
#include "domain/entities/band_summary.h"
#include "domain/entities/track.h"

namespace orvane {

// A new field needs its own property, and a read method if it is optional or a list; otherwise C++
// code sees it and QML does not.
struct BandDetail {
    Q_GADGET
    QML_VALUE_TYPE(bandDetail)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QVariantList popularTracks READ qmlPopularTracks CONSTANT)
    Q_PROPERTY(QVariantList albums READ qmlAlbums CONSTANT)
    Q_PROPERTY(QVariantList members READ qmlMembers CONSTANT)
    Q_PROPERTY(QString bio READ qmlBio CONSTANT)
    Q_PROPERTY(QString imageUrl READ qmlImageUrl CONSTANT)
    Q_PROPERTY(QString coverUrl READ qmlCoverUrl CONSTANT)
    Q_PROPERTY(QString genreName READ qmlGenreName CONSTANT)
    Q_PROPERTY(QString originCity READ qmlOriginCity CONSTANT)
    Q_PROPERTY(QString originState READ qmlOriginState CONSTANT)
    Q_PROPERTY(QString originCountry READ qmlOriginCountry CONSTANT)
    Q_PROPERTY(QVariant activeFrom READ qmlActiveFrom CONSTANT)
    Q_PROPERTY(QVariant activeTo READ qmlActiveTo CONSTANT)
    Q_PROPERTY(QString label READ qmlLabel CONSTANT)
    Q_PROPERTY(QString website READ qmlWebsite CONSTANT)
    Q_PROPERTY(QVariant monthlyListeners READ qmlMonthlyListeners CONSTANT)

public:
    QString id;
    QString name;
    QList<Track> popularTracks;
    QList<AlbumSummary> albums;
    // Each entry holds a full ArtistSummary by value plus role and years, so showing the line-up
    // needs no further lookup.
    QList<ArtistMember> members;
    std::optional<QString> bio;
    std::optional<QString> imageUrl;
    std::optional<QString> coverUrl;
    std::optional<QString> genreName;
    std::optional<QString> originCity;
    std::optional<QString> originState;
    std::optional<QString> originCountry;
    // Absent years stay distinct from numbers: a band with activeFrom 1998 and no activeTo gives
    // QML 1998 and undefined.
    std::optional<qint64> activeFrom;
    std::optional<qint64> activeTo;
    std::optional<QString> label;
    std::optional<QString> website;
    std::optional<qint64> monthlyListeners;

    QVariantList qmlPopularTracks() const { return qmlview::list(popularTracks); }
    QVariantList qmlAlbums() const { return qmlview::list(albums); }
    // Wraps each member as an artistMember value, whose own properties QML can then read; the list
    // is rebuilt on every read.
    QVariantList qmlMembers() const { return qmlview::list(members); }
    QString qmlBio() const { return qmlview::text(bio); }
    QString qmlImageUrl() const { return qmlview::text(imageUrl); }
    QString qmlCoverUrl() const { return qmlview::text(coverUrl); }
    QString qmlGenreName() const { return qmlview::text(genreName); }
    QString qmlOriginCity() const { return qmlview::text(originCity); }
    QString qmlOriginState() const { return qmlview::text(originState); }
    QString qmlOriginCountry() const { return qmlview::text(originCountry); }
    QVariant qmlActiveFrom() const { return qmlview::number(activeFrom); }
    QVariant qmlActiveTo() const { return qmlview::number(activeTo); }
    QString qmlLabel() const { return qmlview::text(label); }
    QString qmlWebsite() const { return qmlview::text(website); }
    QVariant qmlMonthlyListeners() const { return qmlview::number(monthlyListeners); }

    // Compares lists element by element and in order, so the same members in another order make
    // two records unequal.
    bool operator==(const BandDetail &) const = default;
};

} // namespace orvane
