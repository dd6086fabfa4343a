/*
 * Decides whether a track is out by comparing its release date with a moment.
 */
#include "domain/entities/track.h"

namespace orvane {

bool Track::isReleased() const {
    return isReleasedAt(QDateTime::currentDateTime());
}

bool Track::isReleasedAt(const QDateTime &now) const {
    return !releaseDate || *releaseDate <= now;
}

} // namespace orvane
