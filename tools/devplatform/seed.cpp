/*
 * Fills the database with a demo catalogue of genres, artists, bands, albums, tracks and
 * playlists, all drawn from one seeded random generator. The steps run in a fixed order inside one
 * transaction, since later ones build on earlier ones: bands pick artists, albums use each band's
 * lead, tracks follow the remembered albums, and playlists draw from the stored tracks. Ids are
 * handed out from 1 by the code itself, so rows can refer to each other by arithmetic. As each
 * draw moves the generator on, adding or removing one changes what comes after it.
 */
#include "seed.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlError>
#include <QStringList>

#include <stdexcept>

namespace orvane::platform {

namespace {

// A genre's id is its place in this list plus one. Other rows draw their genre as 1 to the length
// of the list, so they follow when it grows.
const QStringList kGenres{QStringLiteral("Electronic"), QStringLiteral("Hip Hop"),
                          QStringLiteral("Ambient"),    QStringLiteral("Rock"),
                          QStringLiteral("Pop"),        QStringLiteral("Cinematic"),
                          QStringLiteral("Classical"),  QStringLiteral("Jazz")};

// Must hold at least as many names as there are artists, because each is used once: 22 names serve
// 20 artists.
const QStringList kArtistFirst{
    QStringLiteral("Nova"),   QStringLiteral("Echo"),    QStringLiteral("Lumen"),
    QStringLiteral("Vanta"),  QStringLiteral("Aurora"),  QStringLiteral("Kairo"),
    QStringLiteral("Sable"),  QStringLiteral("Mira"),    QStringLiteral("Orbit"),
    QStringLiteral("Zephyr"), QStringLiteral("Halcyon"), QStringLiteral("Neon"),
    QStringLiteral("Cobalt"), QStringLiteral("Velvet"),  QStringLiteral("Ion"),
    QStringLiteral("Solace"), QStringLiteral("Atlas"),   QStringLiteral("Juno"),
    QStringLiteral("Pixel"),  QStringLiteral("Ember"),   QStringLiteral("Quill"),
    QStringLiteral("Rune")};
const QStringList kArtistLast{QStringLiteral("Vale"),    QStringLiteral("Drift"),
                              QStringLiteral("Circuit"), QStringLiteral("Bloom"),
                              QStringLiteral("Harbor"),  QStringLiteral("Static"),
                              QStringLiteral("Reverie"), QStringLiteral("Prism")};
// The album step counts on exactly five bands: its last five albums go to bands 1 to 5.
const QStringList kBandNames{QStringLiteral("The Midnight Engines"), QStringLiteral("Glass Arcade"),
                             QStringLiteral("Paper Satellites"),
                             QStringLiteral("Velour Collective"),
                             QStringLiteral("Northern Signal")};
const QStringList kAdjectives{
    QStringLiteral("Midnight"), QStringLiteral("Golden"),  QStringLiteral("Electric"),
    QStringLiteral("Silent"),   QStringLiteral("Crystal"), QStringLiteral("Velvet"),
    QStringLiteral("Neon"),     QStringLiteral("Distant"), QStringLiteral("Hidden"),
    QStringLiteral("Endless"),  QStringLiteral("Paper"),   QStringLiteral("Solar"),
    QStringLiteral("Lunar"),    QStringLiteral("Broken"),  QStringLiteral("Wild")};
const QStringList kNouns{
    QStringLiteral("Skyline"), QStringLiteral("Signal"), QStringLiteral("Garden"),
    QStringLiteral("Horizon"), QStringLiteral("Echoes"), QStringLiteral("Rain"),
    QStringLiteral("Avenue"),  QStringLiteral("Dreams"), QStringLiteral("Waves"),
    QStringLiteral("Machine"), QStringLiteral("Lights"), QStringLiteral("River"),
    QStringLiteral("Harbour"), QStringLiteral("Motion"), QStringLiteral("Frequencies")};
// Runs in parallel with kCountries: one index picks both, so index 1 gives Tokyo and Japan. Change
// the two lists together.
const QStringList kCities{QStringLiteral("Berlin"),    QStringLiteral("Tokyo"),
                          QStringLiteral("Lisbon"),    QStringLiteral("Montreal"),
                          QStringLiteral("Oslo"),      QStringLiteral("Seoul"),
                          QStringLiteral("Melbourne"), QStringLiteral("Austin")};
const QStringList kCountries{QStringLiteral("Germany"),   QStringLiteral("Japan"),
                             QStringLiteral("Portugal"),  QStringLiteral("Canada"),
                             QStringLiteral("Norway"),    QStringLiteral("South Korea"),
                             QStringLiteral("Australia"), QStringLiteral("USA")};
const QStringList kRoles{QStringLiteral("Vocals"), QStringLiteral("Synths"),
                         QStringLiteral("Drums"),  QStringLiteral("Bass"),
                         QStringLiteral("Guitar"), QStringLiteral("Producer")};
const QStringList kLyricLines{
    QStringLiteral("City lights are humming low"), QStringLiteral("We drift where the signals go"),
    QStringLiteral("Hold the echo, let it glow"),  QStringLiteral("Every heartbeat, stereo"),
    QStringLiteral("Under skies of silver rain"),  QStringLiteral("Run the melody again"),
    QStringLiteral("Static fading into gold"),     QStringLiteral("Stories that the wires told")};

// Holds the state of one seeding run: the generator, the day that dates are measured from, and
// what the band and album steps leave for later steps.
class Seeder {
public:
    // The generator takes 32 bits, so the upper half of the seed is folded into the lower. Seeds
    // above 32 bits still count in full, but two can meet: 1 and 4294967297 (2^32 + 1) fold to 1
    // and 0.
    Seeder(Database &db, quint64 seed)
        : db_(db)
        , rng_(static_cast<quint32>(seed ^ (seed >> 32))) {
        // Release dates start from midnight UTC, not from the current second, so two runs on the
        // same day with the same seed give the same dates. The exact time goes only into
        // seeded_at.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        todayStart_ = QDateTime(now.date(), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
        now_ = now.toSecsSinceEpoch();
    }

    void run(int trackCount) {
        // The commit comes last: if a step throws, it is never reached, and seeded_at is not
        // committed without the catalogue it stands for.
        Transaction tx(db_);
        genres();
        artists();
        bands();
        albums();
        tracks(trackCount);
        playlists();
        db_.exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('seeded_at', ?)"),
                 {QDateTime::fromSecsSinceEpoch(now_, Qt::UTC).toString(Qt::ISODate)});
        tx.commit();
    }

private:
    // Gives 0 to n - 1, so callers add 1 where they need an id.
    int pick(int n) { return static_cast<int>(rng_.bounded(n)); }
    template <typename T>
    const T &pickFrom(const QList<T> &list) {
        // The list must not be empty, as there would be no element to refer to.
        return list[pick(int(list.size()))];
    }
    QString date(qint64 secs) {
        return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).toString(Qt::ISODate);
    }
    // Goes back 5 to 704 days from today's midnight, then forward by less than a day (at most
    // 79999 of 86400 seconds). The result is therefore always before today.
    QString pastDate() { return date(todayStart_ - (5 + pick(700)) * 86400 + pick(80000)); }

    void genres() {
        for (qsizetype i = 0; i < kGenres.size(); ++i) {
            const qint64 id = i + 1;
            // Every second genre gets a cover: genre 1 has null, genre 2 has one. Clients thus
            // meet both cases.
            db_.exec(
                QStringLiteral("INSERT INTO genres (id, name, description, image, cover) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {id, kGenres[i],
                 QStringLiteral("The best of AI-made %1.").arg(kGenres[i].toLower()),
                 QStringLiteral("genres/genre_%1.png").arg(id),
                 i % 2 ? QVariant(QStringLiteral("genres/genre_%1.png").arg(id)) : QVariant()});
        }
    }

    void artists() {
        // A copy to take names out of. Since no first name comes twice, no two artists share a
        // full name, even when their last names match.
        QStringList first = kArtistFirst;
        for (int i = 0; i < 20; ++i) {
            const QString name =
                first.takeAt(pick(int(first.size()))) + u' ' + pickFrom(kArtistLast);
            const qint64 id = i + 1;
            // Groups are artists 6, 12 and 18; the next line makes 4, 11 and 18 human. These
            // follow from the index, not from the generator, so they are the same for each seed.
            const bool group = i % 6 == 5;
            const bool ai = i % 7 != 3;
            // Drawn once and used for the city, the country and the bio, so that the three agree.
            const int c = pick(int(kCities.size()));
            // Optional columns are null in a fixed pattern. Artist 1 (i = 0) has a label and a
            // fanbase name but no cover or website; artist 2 (i = 1) has a cover and a website but
            // neither of the others.
            db_.exec(
                QStringLiteral(
                    "INSERT INTO artists (id, name, is_ai, is_group, is_generated, image, cover, "
                    "genre_id, bio, origin_city, origin_country, active_from, label, "
                    "fanbase_name, website, followers, monthly_listeners, moderation_status) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'APPROVED')"),
                {id, name, ai ? 1 : 0, group ? 1 : 0, i % 3 == 0 ? 1 : 0,
                 QStringLiteral("artists/artist_%1.png").arg(id),
                 i % 2 ? QVariant(QStringLiteral("artists/artist_%1.png").arg(id)) : QVariant(),
                 1 + pick(int(kGenres.size())),
                 QStringLiteral("%1 makes %2 music from %3.")
                     .arg(name, ai ? QStringLiteral("AI-generated") : QStringLiteral("human"),
                          kCities[c]),
                 kCities[c], kCountries[c], 2015 + pick(10),
                 i % 4 == 0 ? QVariant(QStringLiteral("Orbit Records")) : QVariant(),
                 i % 5 == 0 ? QVariant(QStringLiteral("The Signals")) : QVariant(),
                 i % 3 == 1 ? QVariant(QStringLiteral("https://example.org/artist/%1").arg(id))
                            : QVariant(),
                 pick(250000), pick(900000)});
        }
    }

    void bands() {
        for (qsizetype i = 0; i < kBandNames.size(); ++i) {
            const qint64 id = i + 1;
            const int c = pick(int(kCities.size()));
            db_.exec(QStringLiteral(
                         "INSERT INTO bands (id, name, image, cover, genre_id, bio, origin_city, "
                         "origin_state, origin_country, active_from, label, fanbase_name, website, "
                         "followers, monthly_listeners, moderation_status) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'APPROVED')"),
                     {id, kBandNames[i], QStringLiteral("bands/band_%1.png").arg(id),
                      QStringLiteral("bands/band_%1.png").arg(id), 1 + pick(int(kGenres.size())),
                      QStringLiteral("%1 is a band of AI artists.").arg(kBandNames[i]), kCities[c],
                      i % 2 ? QVariant(QStringLiteral("North")) : QVariant(), kCountries[c],
                      2018 + pick(6), QStringLiteral("Glasshouse"), QStringLiteral("Engineers"),
                      QVariant(), pick(90000),
                      // --- catalogue pages: one band without a monthly-listener figure ---
                      // The column is NOT NULL, so band 2 stores an empty text, which its
                      // record sends as "" (no figure). The draw stays, so the rest of the
                      // catalogue is unchanged.
                      [i](int listeners) {
                          return i == 1 ? QVariant(QStringLiteral("")) : QVariant(listeners);
                      }(pick(400000))});
            QList<int> used;
            const int members = 2 + pick(3);
            // Draws 2 to 4 different artists, trying again on a repeat. This ends because 20
            // artists are far more than 4; the 20 must match the number that artists() inserts.
            for (int m = 0; m < members; ++m) {
                int artist = 1 + pick(20);
                while (used.contains(artist))
                    artist = 1 + pick(20);
                used.append(artist);
                // Roles move on with both member and band: band 1 starts at Vocals, band 5 at
                // Guitar. Only a fourth member gets an end year, and 2024 lies after the latest
                // possible start, 2021.
                db_.exec(
                    QStringLiteral("INSERT INTO band_members (band_id, artist_id, role, "
                                   "nickname, start_year, end_year) VALUES (?, ?, ?, ?, ?, ?)"),
                    {id, artist, kRoles[(m + i) % kRoles.size()],
                     m == 0 ? QVariant(QStringLiteral("The Spark")) : QVariant(), 2018 + pick(4),
                     m == 3 ? QVariant(2024) : QVariant()});
            }
            // The first member drawn stands as the artist of the band's album.
            bandLead_.append(used.first());
        }
    }

    void albums() {
        // The first 25 albums belong to single artists: albums 1 to 20 to artists 1 to 20, then 21
        // to 25 to artists 1 to 5 again. The last five belong to bands: i = 25 gives band 1 and
        // the lead at index 0.
        for (int i = 0; i < 30; ++i) {
            const qint64 id = i + 1;
            const bool band = i >= 25;
            const qint64 bandId = band ? i - 24 : 0;
            const qint64 artist = band ? bandLead_[i - 25] : 1 + (i % 20);
            // Drawn for album 8 as well, although its date is replaced below, so that the draws
            // after it do not shift.
            QString release = pastDate();
            if (i == 7)
                release = date(todayStart_ + 21 * 86400); // one album still to come
            // Kept for tracks(), which gives an album's songs the same artist, band and release
            // date.
            albums_.append({id, artist, bandId, release});
            db_.exec(QStringLiteral("INSERT INTO albums (id, title, artist_id, band_id, genre_id, "
                                    "image, release_date, description, moderation_status) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'APPROVED')"),
                     {id, pickFrom(kAdjectives) + u' ' + pickFrom(kNouns), artist,
                      band ? QVariant(bandId) : QVariant(), 1 + pick(int(kGenres.size())),
                      QStringLiteral("albums/album_%1.png").arg(id), release,
                      i % 3 ? QVariant(QStringLiteral("A collection of new AI-made songs."))
                            : QVariant()});
        }
    }

    QString lyrics() {
        QStringList lines;
        // Makes 4 to 7 lines; a line may come more than once.
        const int n = 4 + pick(4);
        for (int i = 0; i < n; ++i)
            lines.append(pickFrom(kLyricLines));
        return lines.join(u'\n');
    }

    void tracks(int count) {
        // Prepared once and run again for each track, which matters for large catalogues. Binding
        // starts over at the first placeholder after each exec().
        QSqlQuery q(db_.handle());
        if (!q.prepare(QStringLiteral(
                "INSERT INTO tracks (id, title, duration, play_count, image, release_date, "
                "artist_id, album_id, band_id, genre_id, track_number, is_lead_single, bpm, "
                "tuning, "
                "lyrics, is_explicit, moderation_status) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'APPROVED')")))
            throw std::runtime_error(q.lastError().text().toStdString());
        qint64 id = 0;
        // Inserts one track under the next id. The loops below stop by comparing that id with the
        // wanted count, so it must grow by one with each call.
        auto add = [&](const QString &title, qint64 artist, QVariant album, QVariant band,
                       const QString &release, QVariant number, bool lead) {
            ++id;
            const int genre = 1 + pick(int(kGenres.size()));
            // Multiplying two draws gives many small counts and few large ones, from 0 up to 999 *
            // 59 + 99 = 59040.
            const int plays = pick(1000) * pick(60) + pick(100);
            // The values must stand in the order of the columns above, as they are bound by
            // position. What is left out depends on the id: track 5 has a tempo, a tuning and
            // lyrics, track 4 has none of them.
            const QVariantList values{id,
                                      title,
                                      30 + pick(61),
                                      plays,
                                      QStringLiteral("songs/track_%1.png").arg(id),
                                      release,
                                      artist,
                                      album,
                                      band,
                                      genre,
                                      number,
                                      lead ? 1 : 0,
                                      id % 4 ? QVariant(80 + pick(80)) : QVariant(),
                                      id % 5 == 0 ? QVariant(QStringLiteral("A=440")) : QVariant(),
                                      id % 4 == 1 ? QVariant(lyrics()) : QVariant(),
                                      id % 13 == 0 ? 1 : 0};
            for (const QVariant &v : values)
                q.addBindValue(v);
            if (!q.exec())
                throw std::runtime_error(q.lastError().text().toStdString());
        };
        for (const Album &a : albums_) {
            // Each album gets 5 to 7 tracks, so 30 albums take 150 to 210. A smaller count is used
            // up on the way: with 8, the first two albums get them all and the rest stay empty.
            const int n = 5 + pick(3);
            for (int t = 0; t < n && id < count; ++t)
                add(pickFrom(kAdjectives) + u' ' + pickFrom(kNouns), a.artist, a.id,
                    a.band ? QVariant(a.band) : QVariant(), a.release, t + 1, t == 0);
        }
        int single = 0;
        // The remaining tracks are singles, with no album, band or track number.
        while (id < count) {
            QString release = pastDate();
            // The first three singles come out today at 00:00, 00:10 and 00:20 UTC. The next four
            // follow in 3, 12, 21 and 30 days, and later ones keep the past date already drawn.
            if (single < 3)
                release = date(todayStart_ + single * 600); // released today
            else if (single < 7)
                release = date(todayStart_ + (3 + (single - 3) * 9) * 86400); // still to come
            const qint64 artist = 1 + (single % 20);
            // The word lists give only 15 * 15 = 225 titles, so a catalogue of more than 1000
            // tracks adds a number to tell singles apart. The first 20 singles keep plain titles.
            const QString title = count > 1000 && single >= 20
                                      ? QStringLiteral("%1 %2 #%3")
                                            .arg(pickFrom(kAdjectives), pickFrom(kNouns))
                                            .arg(single)
                                      : pickFrom(kAdjectives) + u' ' + pickFrom(kNouns);
            add(title, artist, QVariant(), QVariant(), release, QVariant(), false);
            ++single;
        }
    }

    void playlists() {
        const QStringList names{
            QStringLiteral("Today's Top AI Hits"), QStringLiteral("Chill Ambient Mix"),
            QStringLiteral("Focus Flow"),          QStringLiteral("Night Drive"),
            QStringLiteral("Jazz Cafe"),           QStringLiteral("Epic Cinematic")};
        // Needs at least one stored track: without any, the maximum is null and reads as 0, and
        // the draw below would have no range.
        const qint64 maxTrack =
            db_.scalar(QStringLiteral("SELECT MAX(id) FROM tracks")).toLongLong();
        for (qsizetype i = 0; i < names.size(); ++i) {
            const qint64 id = i + 1;
            db_.exec(
                QStringLiteral("INSERT INTO playlists (id, title, description, image, "
                               "is_public, is_platform, created_at) VALUES (?, ?, ?, ?, 1, 1, ?)"),
                {id, names[i], QStringLiteral("Picked by the platform."),
                 QStringLiteral("playlists/playlist_%1.png").arg(id), pastDate()});
            const int n = 10 + pick(11);
            QList<qint64> used;
            for (int t = 0; t < n; ++t) {
                // Only the first 200 tracks can be drawn, whatever the size of the catalogue.
                const qint64 track = 1 + pick(int(qMin<qint64>(maxTrack, 200)));
                // A repeat is skipped, not drawn again, so a playlist may end up shorter than n.
                // That also lets the loop end when there are fewer tracks than n.
                if (used.contains(track))
                    continue;
                used.append(track);
                // The track is already in the list here, so positions run from 1 without gaps,
                // even after skipped repeats.
                db_.exec(QStringLiteral("INSERT INTO playlist_tracks (playlist_id, track_id, "
                                        "position) VALUES (?, ?, ?)"),
                         {id, track, used.size()});
            }
        }
    }

    // What tracks() needs to know of an album. A band of 0 means none and is stored as null.
    struct Album {
        qint64 id, artist, band;
        QString release;
    };
    Database &db_;
    QRandomGenerator rng_;
    qint64 todayStart_ = 0, now_ = 0;
    // The lead artist's id for each band, at the index of the band's id minus one.
    QList<int> bandLead_;
    QList<Album> albums_;
};

} // namespace

void seedCatalogue(Database &db, quint64 seed, int trackCount) {
    Seeder(db, seed).run(trackCount);
}

} // namespace orvane::platform
