/*
 * A playlist in two sizes: a summary for lists, and a detail that carries its tracks. Absent texts
 * stay std::optional in C++, where absent and empty differ, and reach QML as plain strings through
 * the qml getters.
 */
#pragma once

#include "domain/entities/track.h"

namespace orvane {

struct PlaylistSummary {
    Q_GADGET
    QML_VALUE_TYPE(playlistSummary)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString imageUrl READ qmlImageUrl CONSTANT)

public:
    QString id;
    QString title;
    std::optional<QString> imageUrl;

    QString qmlImageUrl() const { return qmlview::text(imageUrl); }

    bool operator==(const PlaylistSummary &) const = default;
};

struct PlaylistDetail {
    Q_GADGET
    QML_VALUE_TYPE(playlistDetail)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool isPublic MEMBER isPublic CONSTANT)
    Q_PROPERTY(QVariantList tracks READ qmlTracks CONSTANT)
    Q_PROPERTY(QString description READ qmlDescription CONSTANT)
    Q_PROPERTY(QString imageUrl READ qmlImageUrl CONSTANT)
    Q_PROPERTY(QString ownerName READ qmlOwnerName CONSTANT)
    Q_PROPERTY(QString userId READ qmlUserId CONSTANT)
    Q_PROPERTY(int trackCount MEMBER trackCount CONSTANT)
    Q_PROPERTY(int totalDuration READ totalDurationSeconds CONSTANT)

public:
    QString id;
    QString title;
    bool isPublic = true;
    QList<Track> tracks;
    std::optional<QString> description;
    std::optional<QString> imageUrl;
    std::optional<QString> ownerName;
    std::optional<QString> userId;
    // Held apart from tracks.size(). Nothing here keeps the two equal, so the code that fills the
    // detail sets both.
    int trackCount = 0;
    std::chrono::seconds totalDuration{0};

    // Converts again at each read, so a script that loops over the tracks does well to keep the
    // list in a variable.
    QVariantList qmlTracks() const { return qmlview::list(tracks); }
    QString qmlDescription() const { return qmlview::text(description); }
    QString qmlImageUrl() const { return qmlview::text(imageUrl); }
    QString qmlOwnerName() const { return qmlview::text(ownerName); }
    QString qmlUserId() const { return qmlview::text(userId); }
    // Narrows the count to the int QML reads: 3 min 20 s gives 200.
    int totalDurationSeconds() const { return int(totalDuration.count()); }

    // Lists compare in order, so the same tracks rearranged make a different detail.
    bool operator==(const PlaylistDetail &) const = default;
};

} // namespace orvane
