/*
 * Serves the public, read-only side of the catalogue: genres, artists, bands, albums and tracks. A
 * handler joins a shared SELECT with its own conditions, runs it and passes the rows to the
 * matching write function to become JSON. Lists hold approved records alone, while the
 * single-record routes for artists, bands, albums and tracks also show signed-in creators their
 * own unapproved ones. Track lists go through one helper that takes the extra conditions, binds,
 * order and limit, and the full track list is kept in memory until the data version changes.
 */
#include "platform.h"
#include "records.h"

#include <memory>

namespace orvane::platform {

namespace {

// Has no table alias of its own: callers put one straight in front, as in "WHERE ar." followed by
// this text.
const QString kVisible = QStringLiteral("moderation_status = 'APPROVED'");

// A limit above max is lowered to it without an error, but zero, negative numbers and text that is
// no number give a 422. With a max of 500, 9999 becomes 500.
int limitParam(const Request &req, int fallback, int max) {
    const QString text = req.queryValue(QStringLiteral("limit"));
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 1)
        throw HttpError(422, QStringLiteral("\"limit\" must be a positive whole number"));
    return qMin(v, max);
}

// An empty result means that the client did not ask for this filter, so callers add no condition.
// Text that is no whole number gives a 422 and does not count as absent.
std::optional<qint64> idParam(const Request &req, const QString &key) {
    const QString text = req.queryValue(key);
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok)
        throw HttpError(422, QStringLiteral("\"%1\" must be an identifier").arg(key));
    return v;
}

// Approved records for everyone; a creator also sees their own submissions.
QString visibleTo(const QString &alias, const Request &req) {
    // The brackets matter because callers put "id = ? AND" in front: without them the OR would let
    // in the caller's other records whatever their id. The first arg() fills both places of %1 and
    // the second puts the numeric user id into %2.
    return req.userId ? QStringLiteral("(%1.moderation_status = 'APPROVED' OR %1.owner_id = %2)")
                            .arg(alias)
                            .arg(*req.userId)
                      : QStringLiteral("%1.moderation_status = 'APPROVED'").arg(alias);
}

} // namespace

void registerCatalogueRoutes(Platform &p) {
    Router &r = p.router();
    // Handlers copy this lambda, as the local one is gone once registration returns. It holds p by
    // reference, so the platform must outlive the routes.
    auto opts = [&p] {
        return WireOptions{p.baseUrl(), false, false};
    };

    r.add("GET", QStringLiteral("/api/v1/genres"), Access::Public, [&p](Request &) {
        QSqlQuery q = p.db().exec(kGenreSelect + QStringLiteral("ORDER BY id"));
        return Response::json(
            writeList(q, [](JsonWriter &w, const QSqlQuery &row) { writeGenre(w, row); }));
    });
    r.add("GET", QStringLiteral("/api/v1/genres/{}"), Access::Public, [&p](Request &req) {
        QSqlQuery q =
            p.db().exec(kGenreSelect + QStringLiteral("WHERE id = ?"), {parseId(req.params[0])});
        if (!q.next())
            throw HttpError(404, QStringLiteral("Genre not found"));
        JsonWriter w;
        writeGenre(w, q);
        return Response::json(w.take());
    });

    r.add("GET", QStringLiteral("/api/v1/artists"), Access::Public, [&p, opts](Request &) {
        QSqlQuery q = p.db().exec(kArtistSelect + QStringLiteral("WHERE ar.") + kVisible +
                                  QStringLiteral(" ORDER BY ar.id"));
        // Built once before the rows are written, so the base URL is not fetched again for each
        // artist.
        const WireOptions o = opts();
        return Response::json(
            writeList(q, [&o](JsonWriter &w, const QSqlQuery &row) { writeArtist(w, row, o); }));
    });
    r.add("GET", QStringLiteral("/api/v1/artists/{}"), Access::Public, [&p, opts](Request &req) {
        QSqlQuery q = p.db().exec(kArtistSelect + QStringLiteral("WHERE ar.id = ? AND ") +
                                      visibleTo(QStringLiteral("ar"), req),
                                  {parseId(req.params[0])});
        // A record that is hidden from the caller gives the same 404 as one that does not exist,
        // so the answer does not tell them apart.
        if (!q.next())
            throw HttpError(404, QStringLiteral("Artist not found"));
        JsonWriter w;
        writeArtist(w, q, opts());
        return Response::json(w.take());
    });

    r.add("GET", QStringLiteral("/api/v1/bands"), Access::Public, [&p, opts](Request &) {
        QSqlQuery q = p.db().exec(kBandSelect + QStringLiteral("WHERE bd.") + kVisible +
                                  QStringLiteral(" ORDER BY bd.id"));
        const WireOptions o = opts();
        return Response::json(
            writeList(q, [&o](JsonWriter &w, const QSqlQuery &row) { writeBand(w, row, o); }));
    });
    r.add("GET", QStringLiteral("/api/v1/bands/{}"), Access::Public, [&p, opts](Request &req) {
        QSqlQuery q = p.db().exec(kBandSelect + QStringLiteral("WHERE bd.id = ? AND ") +
                                      visibleTo(QStringLiteral("bd"), req),
                                  {parseId(req.params[0])});
        if (!q.next())
            throw HttpError(404, QStringLiteral("Band not found"));
        JsonWriter w;
        writeBand(w, q, opts());
        return Response::json(w.take());
    });
    r.add("GET", QStringLiteral("/api/v1/bands/{}/members"), Access::Public, [&p](Request &req) {
        const qint64 band = parseId(req.params[0]);
        // Without this check an unknown band would look the same as a band with no members, since
        // both give an empty list.
        if (!p.db().exists(QStringLiteral("SELECT 1 FROM bands WHERE id = ?"), {band}))
            throw HttpError(404, QStringLiteral("Band not found"));
        // The LEFT JOIN keeps a member whose artist row is gone; the name is then NULL.
        QSqlQuery q = p.db().exec(
            QStringLiteral("SELECT m.artist_id, a.name, m.role, m.nickname, m.start_year, "
                           "m.end_year FROM band_members m LEFT JOIN artists a ON a.id = "
                           "m.artist_id WHERE m.band_id = ? ORDER BY m.rowid"),
            {band});
        return Response::json(writeList(q, [](JsonWriter &w, const QSqlQuery &row) {
            const qint64 artist = row.value(0).toLongLong();
            w.beginObject();
            // The key and type of the id depend on whether it is odd or even, and clients must
            // take both forms: artist 7 is sent as "artist_id": 7, artist 8 as "artistId": "8".
            // The start year switches its key in the same way, while end_year keeps one spelling.
            if (artist % 2)
                w.field("artist_id", artist);
            else
                w.field("artistId", QString::number(artist));
            w.optional("artist_name", row.value(1)).optional("role", row.value(2));
            w.optional("nickname", row.value(3));
            w.optional(artist % 2 ? "start_year" : "startYear", row.value(4));
            w.optional("end_year", row.value(5));
            w.endObject();
        }));
    });

    r.add("GET", QStringLiteral("/api/v1/albums"), Access::Public, [&p, opts](Request &) {
        QSqlQuery q = p.db().exec(kAlbumSelect + QStringLiteral("WHERE al.") + kVisible +
                                  QStringLiteral(" ORDER BY al.release_date DESC, al.id"));
        const WireOptions o = opts();
        return Response::json(
            writeList(q, [&o](JsonWriter &w, const QSqlQuery &row) { writeAlbum(w, row, o); }));
    });
    r.add("GET", QStringLiteral("/api/v1/albums/{}"), Access::Public, [&p, opts](Request &req) {
        QSqlQuery q = p.db().exec(kAlbumSelect + QStringLiteral("WHERE al.id = ? AND ") +
                                      visibleTo(QStringLiteral("al"), req),
                                  {parseId(req.params[0])});
        if (!q.next())
            throw HttpError(404, QStringLiteral("Album not found"));
        JsonWriter w;
        writeAlbum(w, q, opts());
        return Response::json(w.take());
    });

    // The where text follows the visibility condition directly, so it must be empty or begin with
    // " AND", and binds must be in the order of its question marks. The order text becomes part of
    // the SQL, so it has to come from code and not from the request. A limit of 0 means no limit.
    auto trackList = [&p, opts](const QString &where, const QVariantList &binds,
                                const QString &order, int limit) {
        QString sql = kTrackSelect + QStringLiteral("WHERE t.") + kVisible + where +
                      QStringLiteral(" ORDER BY ") + order;
        if (limit > 0)
            sql += QStringLiteral(" LIMIT %1").arg(limit);
        // One buffer of about the final size: a track takes some 360 bytes.
        const qint64 expected =
            limit > 0 ? limit
                      : p.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tracks")).toLongLong();
        QSqlQuery q = p.db().exec(sql, binds);
        const WireOptions o = opts();
        return Response::json(writeList(
            q, [&o](JsonWriter &w, const QSqlQuery &row) { writeTrack(w, row, o); },
            expected * 400 + 1024));
    };

    // The whole list is large (100k tracks in benchmarks): it is built once per data version.
    struct Cached {
        // The largest possible number stands for "not built yet", so the first request fills the
        // cache.
        quint64 version = ~0ull;
        QByteArray body;
    };
    // Shared ownership keeps the cache alive after registration returns, and copies of the handler
    // all use the same one.
    auto cache = std::make_shared<Cached>();
    r.add("GET", QStringLiteral("/api/v1/tracks"), Access::Public,
          [&p, trackList, cache](Request &) {
              // One body can serve every caller because this list does not depend on who asks. A
              // change that alters the list has to move dataVersion(), or the old body goes on
              // being sent.
              if (cache->version != p.dataVersion()) {
                  cache->body = trackList(QString(), {}, QStringLiteral("t.id"), 0).body;
                  cache->version = p.dataVersion();
              }
              return Response::json(cache->body);
          });
    r.add(
        "GET", QStringLiteral("/api/v1/tracks/popular"), Access::Public, [trackList](Request &req) {
            // A track without a release date counts as released here, unlike in the "new" and
            // "upcoming" lists.
            QString where = QStringLiteral(" AND (t.release_date IS NULL OR t.release_date <= ?)");
            QVariantList binds{isoNow()};
            const QList<QPair<QString, QString>> filters{
                {QStringLiteral("artist_id"), QStringLiteral("t.artist_id")},
                {QStringLiteral("band_id"), QStringLiteral("t.band_id")},
                {QStringLiteral("genre_id"), QStringLiteral("t.genre_id")}};
            // Column names come from the fixed list above and the ids go through binds, added in
            // the same order as the conditions. With artist_id=5 and genre_id=2 the binds are the
            // current time, 5 and 2.
            for (const auto &[param, column] : filters) {
                if (const auto id = idParam(req, param)) {
                    where += QStringLiteral(" AND %1 = ?").arg(column);
                    binds.append(*id);
                }
            }
            return trackList(where, binds, QStringLiteral("t.play_count DESC, t.id"),
                             limitParam(req, 20, 500));
        });
    r.add("GET", QStringLiteral("/api/v1/tracks/new"), Access::Public, [trackList](Request &req) {
        return trackList(QStringLiteral(" AND t.release_date IS NOT NULL AND t.release_date <= ?"),
                         {isoNow()}, QStringLiteral("t.release_date DESC, t.id DESC"),
                         limitParam(req, 20, 500));
    });
    r.add("GET", QStringLiteral("/api/v1/tracks/upcoming"), Access::Public,
          [trackList](Request &req) {
              // Undated tracks drop out without a test of their own, because comparing NULL with a
              // time is never true in SQL. The order puts the nearest release first.
              QString where = QStringLiteral(" AND t.release_date > ?");
              QVariantList binds{isoNow()};
              if (const auto id = idParam(req, QStringLiteral("artist_id"))) {
                  where += QStringLiteral(" AND t.artist_id = ?");
                  binds.append(*id);
              }
              return trackList(where, binds, QStringLiteral("t.release_date, t.id"),
                               limitParam(req, 50, 500));
          });
    r.add("GET", QStringLiteral("/api/v1/tracks/{}"), Access::Public, [&p](Request &req) {
        QSqlQuery q = p.db().exec(kTrackSelect + QStringLiteral("WHERE t.id = ? AND ") +
                                      visibleTo(QStringLiteral("t"), req),
                                  {parseId(req.params[0])});
        if (!q.next())
            throw HttpError(404, QStringLiteral("Track not found"));
        JsonWriter w;
        // The second option is true here, while the lists in this file pass false.
        writeTrack(w, q, WireOptions{p.baseUrl(), true, false});
        return Response::json(w.take());
    });
}

} // namespace orvane::platform
