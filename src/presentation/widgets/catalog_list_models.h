#pragma once

#include "core/models/gadget_list_model.h"
#include "domain/entities/album_summary.h"
#include "domain/entities/artist.h"
#include "domain/entities/artist_summary.h"
#include "domain/entities/band_summary.h"
#include "domain/entities/genre.h"
#include "domain/entities/playlist.h"
#include "domain/entities/release.h"
#include "domain/entities/track.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// A list model a view fills from a list of records it already holds (an album's tracks, a
// genre's artists): each new `source` reaches the view as row edits against the rows shown,
// so an unchanged list rebuilds nothing. Elements of another type are skipped.
template <typename T>
class SourcedListModel : public GadgetListModel<T> {
public:
    SourcedListModel(QByteArray recordRole, QObject *parent,
                     typename GadgetListModel<T>::IdOf idOf = {})
        : GadgetListModel<T>(std::move(recordRole), std::move(idOf), parent) {}

    QVariantList source() const { return qmlview::list(this->all()); }

protected:
    void assignSource(const QVariantList &list) {
        QList<T> items;
        items.reserve(list.size());
        for (const QVariant &v : list) {
            if (v.metaType() == QMetaType::fromType<T>())
                items.append(v.value<T>());
        }
        this->setItems(std::move(items));
    }
};

// Tracks; the whole record is the role "track".
class TrackListModel : public SourcedListModel<Track> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit TrackListModel(QObject *parent = nullptr)
        : SourcedListModel("track", parent) {}
    void setSource(const QVariantList &list) {
        assignSource(list);
        emit sourceChanged();
    }

signals:
    void sourceChanged();
};

// Artist summaries; the role "artist".
class ArtistListModel : public SourcedListModel<ArtistSummary> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit ArtistListModel(QObject *parent = nullptr)
        : SourcedListModel("artist", parent) {}
    void setSource(const QVariantList &list) {
        assignSource(list);
        emit sourceChanged();
    }

signals:
    void sourceChanged();
};

// Album summaries; the role "album".
class AlbumListModel : public SourcedListModel<AlbumSummary> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit AlbumListModel(QObject *parent = nullptr)
        : SourcedListModel("album", parent) {}
    void setSource(const QVariantList &list) {
        assignSource(list);
        emit sourceChanged();
    }

signals:
    void sourceChanged();
};

// Band summaries; the role "band".
class BandListModel : public SourcedListModel<BandSummary> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit BandListModel(QObject *parent = nullptr)
        : SourcedListModel("band", parent) {}
    void setSource(const QVariantList &list) {
        assignSource(list);
        emit sourceChanged();
    }

signals:
    void sourceChanged();
};

// Playlist summaries; the role "playlist".
class PlaylistListModel : public SourcedListModel<PlaylistSummary> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit PlaylistListModel(QObject *parent = nullptr)
        : SourcedListModel("playlist", parent) {}
    void setSource(const QVariantList &list) {
        assignSource(list);
        emit sourceChanged();
    }

signals:
    void sourceChanged();
};

// Genres; the role "genre".
class GenreListModel : public SourcedListModel<Genre> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit GenreListModel(QObject *parent = nullptr)
        : SourcedListModel("genre", parent) {}
    void setSource(const QVariantList &list) {
        assignSource(list);
        emit sourceChanged();
    }

signals:
    void sourceChanged();
};

// Albums of the release feed; the role "release", told apart by the album's id.
class AlbumReleaseListModel : public SourcedListModel<AlbumRelease> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit AlbumReleaseListModel(QObject *parent = nullptr)
        : SourcedListModel("release", parent, [](const AlbumRelease &r) { return r.album.id; }) {}
    void setSource(const QVariantList &list) {
        assignSource(list);
        emit sourceChanged();
    }

signals:
    void sourceChanged();
};

} // namespace orvane
