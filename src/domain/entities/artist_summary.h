/*
 * Carries the artist fields that other records embed, such as AlbumDetail and ArtistMember, in a
 * form QML can read. Each field has a property: required ones are bound directly and optional
 * texts go through read methods.
 */
#pragma once

#include "domain/entities/entity_support.h"
#include "domain/entities/moderation_status.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// A short artist record, as lists and cards show it. Immutable by convention: built whole by
// the wire readers.
struct ArtistSummary {
    // The macro ends in a private section, which is why the public label follows the properties.
    Q_GADGET
    QML_VALUE_TYPE(artistSummary)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString imageUrl READ qmlImageUrl CONSTANT)
    Q_PROPERTY(bool isAi MEMBER isAi CONSTANT)
    Q_PROPERTY(bool isGroup MEMBER isGroup CONSTANT)
    Q_PROPERTY(QString genreName READ qmlGenreName CONSTANT)
    Q_PROPERTY(QString genreId READ qmlGenreId CONSTANT)
    Q_PROPERTY(QString bio READ qmlBio CONSTANT)
    Q_PROPERTY(QString originCity READ qmlOriginCity CONSTANT)
    Q_PROPERTY(QString originCountry READ qmlOriginCountry CONSTANT)
    Q_PROPERTY(orvane::moderation::Status moderationStatus MEMBER moderationStatus CONSTANT)

public:
    QString id;
    QString name;
    std::optional<QString> imageUrl;
    bool isAi = false;
    bool isGroup = false;
    std::optional<QString> genreName;
    // Separate from genreName, and either may be present without the other.
    std::optional<QString> genreId;
    std::optional<QString> bio;
    std::optional<QString> originCity;
    std::optional<QString> originCountry;
    // Starts as pending, so a record built without a status doesn't pass for a moderated one.
    ModerationStatus moderationStatus = ModerationStatus::Pending;

    // QML gets "" both for an absent image and for an empty address; C++ code that must tell them
    // apart should read the field.
    QString qmlImageUrl() const { return qmlview::text(imageUrl); }
    QString qmlGenreName() const { return qmlview::text(genreName); }
    QString qmlGenreId() const { return qmlview::text(genreId); }
    QString qmlBio() const { return qmlview::text(bio); }
    QString qmlOriginCity() const { return qmlview::text(originCity); }
    QString qmlOriginCountry() const { return qmlview::text(originCountry); }

    bool operator==(const ArtistSummary &) const = default;
};

} // namespace orvane
