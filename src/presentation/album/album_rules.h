#pragma once

#include "domain/entities/album.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The album page's texts: durations, hero chips, the sidebar's text, rows and credits.
class AlbumRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A row's duration: 3:05, 65:00.
    Q_INVOKABLE static QString formatTrackDuration(qint64 seconds);
    // The album's length: "0 min", "42 min 7 sec", "1 hr 2 min 3 sec".
    Q_INVOKABLE static QString formatAlbumDuration(qint64 seconds);
    // The hero's three chips: release date ("yMMMd", as read) or "Unknown date", "<n> songs",
    // and the album's length.
    Q_INVOKABLE static QStringList heroChips(const orvane::AlbumDetail &album);
    // The sidebar's text: the description, or a line made of title and artist.
    Q_INVOKABLE static QString aboutText(const orvane::AlbumDetail &album);
    // The sidebar's meta rows ({label, value}): Artist, and Release date when known.
    Q_INVOKABLE static QVariantList metaRows(const orvane::AlbumDetail &album);
    // The credits card's entries ({name, imageUrl (small), role, initial, route}).
    Q_INVOKABLE static QVariantList credits(const orvane::AlbumDetail &album);
    // What "Save" reports once the picker has taken the first track.
    Q_INVOKABLE static QString savedMessage(int trackCount);
};

} // namespace orvane
