/*
 * Describes an artist's full page and the people in a group, as values QML can read. ArtistDetail
 * gathers tracks, albums and members by value, so a copy stands on its own. Absent optionals are
 * turned into QML-friendly values by the read methods, and lists become variant lists. Some fields
 * are for C++ code alone, because no property exposes them.
 */
#pragma once

#include "domain/entities/album_summary.h"
#include "domain/entities/artist_summary.h"
#include "domain/entities/track.h"

namespace orvane {

// Ties an artist's summary to a place in a group. BandDetail holds a list of these too, so a
// change here also affects bands.
struct ArtistMember {
    Q_GADGET
    QML_VALUE_TYPE(artistMember)
    Q_PROPERTY(orvane::ArtistSummary artist MEMBER artist CONSTANT)
    Q_PROPERTY(QString role READ qmlRole CONSTANT)
    Q_PROPERTY(QString nickname READ qmlNickname CONSTANT)
    Q_PROPERTY(QVariant startYear READ qmlStartYear CONSTANT)
    Q_PROPERTY(QVariant endYear READ qmlEndYear CONSTANT)

public:
    ArtistSummary artist;
    std::optional<QString> role;
    std::optional<QString> nickname;
    // Kept optional so that an unknown year stays distinct from 0: QML sees undefined for the
    // first and a number for the second.
    std::optional<qint64> startYear;
    std::optional<qint64> endYear;

    QString qmlRole() const { return qmlview::text(role); }
    QString qmlNickname() const { return qmlview::text(nickname); }
    QVariant qmlStartYear() const { return qmlview::number(startYear); }
    QVariant qmlEndYear() const { return qmlview::number(endYear); }

    bool operator==(const ArtistMember &) const = default;
};

// Nothing fills band memberships yet.
struct BandMembership {
    Q_GADGET
public:
    // With no fields, any two are equal, so comparing two lists of them comes down to their
    // lengths.
    bool operator==(const BandMembership &) const = default;
};

// The properties are CONSTANT and a gadget has no change signals, so QML bindings don't follow
// later edits to a record; supply a new value instead.
struct ArtistDetail {
    Q_GADGET
    QML_VALUE_TYPE(artistDetail)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(bool isAi MEMBER isAi CONSTANT)
    Q_PROPERTY(bool isGroup MEMBER isGroup CONSTANT)
    Q_PROPERTY(QVariantList popularTracks READ qmlPopularTracks CONSTANT)
    Q_PROPERTY(QVariantList upcomingTracks READ qmlUpcomingTracks CONSTANT)
    Q_PROPERTY(QVariantList albums READ qmlAlbums CONSTANT)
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
    Q_PROPERTY(QString fanbaseName READ qmlFanbaseName CONSTANT)
    Q_PROPERTY(QString website READ qmlWebsite CONSTANT)
    Q_PROPERTY(bool isGenerated MEMBER isGenerated CONSTANT)
    Q_PROPERTY(orvane::moderation::Status moderationStatus MEMBER moderationStatus CONSTANT)
    Q_PROPERTY(QDateTime scheduledRelease READ qmlScheduledRelease CONSTANT)
    Q_PROPERTY(QVariant followersCount READ qmlFollowersCount CONSTANT)
    Q_PROPERTY(QVariant monthlyListeners READ qmlMonthlyListeners CONSTANT)

public:
    QString id;
    QString name;
    bool isAi = false;
    bool isGroup = false;
    QList<Track> popularTracks;
    QList<Track> upcomingTracks;
    QList<AlbumSummary> albums;
    // Has no property, so QML can't read it; popularTracks and upcomingTracks are the track lists
    // it sees.
    QList<Track> tracks;
    std::optional<QString> bio;
    std::optional<QString> imageUrl;
    std::optional<QString> coverUrl;
    std::optional<QString> genreName;
    std::optional<QString> originCity;
    std::optional<QString> originState;
    std::optional<QString> originCountry;
    // Both ends of the span are independent optionals: nothing here checks that activeFrom comes
    // before activeTo, or that one is present when the other is.
    std::optional<qint64> activeFrom;
    std::optional<qint64> activeTo;
    std::optional<QString> label;
    std::optional<QString> fanbaseName;
    std::optional<QString> website;
    // Not exposed to QML here, unlike the members of BandDetail; the same holds for
    // bandMemberships.
    QList<ArtistMember> members;
    QList<BandMembership> bandMemberships;
    bool isGenerated = false;
    // A record whose status was never filled in reads as pending, not as approved.
    ModerationStatus moderationStatus = ModerationStatus::Pending;
    std::optional<QDateTime> scheduledRelease;
    std::optional<qint64> followersCount;
    std::optional<qint64> monthlyListeners;

    // Builds a new variant list on each read, copying every track, so QML code that loops over it
    // should keep the result in a variable.
    QVariantList qmlPopularTracks() const { return qmlview::list(popularTracks); }
    QVariantList qmlUpcomingTracks() const { return qmlview::list(upcomingTracks); }
    QVariantList qmlAlbums() const { return qmlview::list(albums); }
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
    QString qmlFanbaseName() const { return qmlview::text(fanbaseName); }
    QString qmlWebsite() const { return qmlview::text(website); }
    // Without a scheduled date this is an invalid QDateTime, so test its validity before
    // formatting it.
    QDateTime qmlScheduledRelease() const { return qmlview::date(scheduledRelease); }
    // An absent count is undefined and a real count of zero is 0, which lets a view hide the
    // unknown one.
    QVariant qmlFollowersCount() const { return qmlview::number(followersCount); }
    QVariant qmlMonthlyListeners() const { return qmlview::number(monthlyListeners); }

    // Compares all fields, including the tracks, members and memberships QML can't see, so two
    // records that look the same on screen may still differ.
    bool operator==(const ArtistDetail &) const = default;
};

} // namespace orvane
