#pragma once

#include "json_writer.h"

#include <QSqlQuery>
#include <QString>

namespace orvane::platform {

// The wire records. They deliberately mix the key spellings, nesting and number forms that
// client readers accept (camelCase and snake_case, nested objects and flat ids, numbers given
// as text, missing optional keys), chosen per record id so answers stay stable.

struct WireOptions {
    QString baseUrl;        // absolute media URLs for some records
    bool detail = false;    // track detail: lyrics and timed lines
    bool ownerView = false; // creator lists: moderation notes
};

// SELECT lists whose column order the writers below rely on; append WHERE/ORDER as needed.
extern const QString kTrackSelect;
extern const QString kArtistSelect;
extern const QString kBandSelect;
extern const QString kAlbumSelect;
extern const QString kGenreSelect;
extern const QString kPlaylistSelect;

void writeTrack(JsonWriter &w, const QSqlQuery &q, const WireOptions &o);
void writeArtist(JsonWriter &w, const QSqlQuery &q, const WireOptions &o);
void writeBand(JsonWriter &w, const QSqlQuery &q, const WireOptions &o);
// idAsText: the album creation answer always gives its "id" as text.
void writeAlbum(JsonWriter &w, const QSqlQuery &q, const WireOptions &o, bool idAsText = false);
void writeGenre(JsonWriter &w, const QSqlQuery &q);
// close = false leaves the object open for more keys (the playlist page adds its tracks).
void writePlaylist(JsonWriter &w, const QSqlQuery &q, bool close = true);

// Writes every row of q as an array element with the given writer.
template <typename Fn>
QByteArray writeList(QSqlQuery &q, Fn &&writeOne, qsizetype reserve = 0) {
    JsonWriter w;
    w.reserve(reserve);
    w.beginArray();
    while (q.next())
        writeOne(w, q);
    w.endArray();
    return w.take();
}

// The audio address of a track: its stored upload, or the generated piece.
QString trackAudioPath(qint64 id, const QVariant &stored);

} // namespace orvane::platform
