/*
 * Builds tracks, artists, bands and members with just the fields a rule test needs, leaving the
 * rest at their defaults. The list builder goes through the single-track one, and the member
 * builder through the artist one.
 */
#pragma once

// Small record builders for the catalogue page rule tests.
#include "domain/entities/artist.h"
#include "domain/entities/band.h"
#include "domain/entities/track.h"

#include <initializer_list>

// Lets Qt Test carry these optionals as column types; the declarations must stay outside the
// namespace and come before their first use.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace orvane::test {

inline Track trackWithPlays(qint64 plays, const QString &id = QStringLiteral("t")) {
    Track t;
    t.id = id;
    t.title = QStringLiteral("Song ") + id;
    t.playCount = plays;
    return t;
}

// Ids count from "1" in the given order, so tests can check which tracks were kept.
inline QList<Track> tracksWithPlays(std::initializer_list<qint64> plays) {
    QList<Track> out;
    int i = 0;
    for (qint64 p : plays)
        out.append(trackWithPlays(p, QString::number(++i)));
    return out;
}

inline ArtistSummary artistSummary(const QString &id, const QString &name, bool group = false) {
    ArtistSummary a;
    a.id = id;
    a.name = name;
    a.isGroup = group;
    return a;
}

inline BandSummary bandSummary(const QString &id, const QString &name) {
    BandSummary b;
    b.id = id;
    b.name = name;
    return b;
}

inline ArtistMember member(const QString &id, const QString &name, std::optional<QString> role) {
    ArtistMember m;
    m.artist = artistSummary(id, name);
    m.role = std::move(role);
    return m;
}

} // namespace orvane::test
