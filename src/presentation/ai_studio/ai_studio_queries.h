/*
 * Declares five QML query types that load one list each. They inherit value() and the changed
 * signal, and add a key, a fetch() and two getters over the same stored result. fetch() returns a
 * QVariant so that one base can serve lists of different element types. C++ code can use the typed
 * getter, while the QML property goes through the Variant getter, which converts the typed list.
 */
#pragma once

#include "core/async/query_base.h"
#include "domain/entities/artist_summary.h"
#include "domain/entities/band_summary.h"
#include "domain/entities/genre.h"
#include "domain/entities/pending_edit.h"
#include "domain/entities/track.h"

#include <QVariantList>

namespace orvane {

// The creator's own lists and the studio's genre list. The studio controllers invalidate them
// by key after a successful submission.

class MyArtistsQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList artists READ artistsVariant NOTIFY changed)
public:
    explicit MyArtistsQuery(QObject *parent = nullptr);
    QList<ArtistSummary> artists() const;
    // Converted anew on every read, with nothing cached here, so QML that loops over the items
    // does better to keep the list than to read the property at each step.
    QVariantList artistsVariant() const { return qmlview::list(artists()); }
    QString key() const override;

protected:
    QCoro::Task<QVariant> fetch() override;
};

class MyBandsQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList bands READ bandsVariant NOTIFY changed)
public:
    explicit MyBandsQuery(QObject *parent = nullptr);
    QList<BandSummary> bands() const;
    QVariantList bandsVariant() const { return qmlview::list(bands()); }
    QString key() const override;

protected:
    QCoro::Task<QVariant> fetch() override;
};

class MyTracksQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList tracks READ tracksVariant NOTIFY changed)
public:
    explicit MyTracksQuery(QObject *parent = nullptr);
    QList<Track> tracks() const;
    QVariantList tracksVariant() const { return qmlview::list(tracks()); }
    QString key() const override;

protected:
    QCoro::Task<QVariant> fetch() override;
};

class MyPendingEditsQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList edits READ editsVariant NOTIFY changed)
public:
    explicit MyPendingEditsQuery(QObject *parent = nullptr);
    // A change of element type must also reach the matching loader, since the QVariant between
    // them hides a mismatch from the compiler.
    QList<PendingEdit> edits() const;
    QVariantList editsVariant() const { return qmlview::list(edits()); }
    QString key() const override;

protected:
    QCoro::Task<QVariant> fetch() override;
};

// Up to 100 genres for the studio's dropdowns.
class LaunchpadGenresQuery : public QueryBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList genres READ genresVariant NOTIFY changed)
public:
    explicit LaunchpadGenresQuery(QObject *parent = nullptr);
    QList<Genre> genres() const;
    QVariantList genresVariant() const { return qmlview::list(genres()); }
    // Must differ from the other queries' keys, as a reload is requested by key alone.
    QString key() const override;

protected:
    QCoro::Task<QVariant> fetch() override;
};

} // namespace orvane
