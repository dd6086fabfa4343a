/*
 * Wraps one SQLite connection and makes sure its tables and indexes exist before a caller can run
 * a query. Statements go through exec(), which scalar(), insert() and exists() build on, and a
 * statement that cannot be prepared or run surfaces as std::runtime_error. To group statements,
 * call begin(), then commit() or rollback(). exec() does not roll back when it throws, so a caller
 * inside a transaction has to do that.
 */
#include "database.h"

#include <QSqlError>
#include <QUuid>

#include <stdexcept>

namespace orvane::platform {

namespace {

// These run in order at each opening, so an index must come after its table. IF NOT EXISTS leaves
// existing tables as they are: a column added here does not appear in a database file that already
// has the table. Several rules live in the keys: e-mail addresses differing only in ASCII case
// collide, a user has at most one subscription row, and the two-column keys stop a user from
// liking the same track twice.
const char *const kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE COLLATE NOCASE, name TEXT,
        password_hash TEXT NOT NULL, created_at TEXT NOT NULL,
        plan_code TEXT NOT NULL DEFAULT 'free', credits INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE TABLE IF NOT EXISTS refresh_tokens (
        token_hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL, expires_at INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS genres (
        id INTEGER PRIMARY KEY, name TEXT NOT NULL, description TEXT, image TEXT, cover TEXT))",
    R"(CREATE TABLE IF NOT EXISTS artists (
        id INTEGER PRIMARY KEY, name TEXT NOT NULL, is_ai INTEGER NOT NULL, is_group INTEGER NOT NULL,
        is_generated INTEGER NOT NULL DEFAULT 0, image TEXT, cover TEXT, genre_id INTEGER, bio TEXT,
        origin_city TEXT, origin_state TEXT, origin_country TEXT, active_from INTEGER,
        active_to INTEGER, label TEXT, fanbase_name TEXT, website TEXT,
        followers INTEGER NOT NULL DEFAULT 0, monthly_listeners INTEGER NOT NULL DEFAULT 0,
        owner_id INTEGER, moderation_status TEXT NOT NULL, moderation_notes TEXT,
        submitted_at INTEGER, scheduled_release TEXT))",
    R"(CREATE TABLE IF NOT EXISTS bands (
        id INTEGER PRIMARY KEY, name TEXT NOT NULL, image TEXT, cover TEXT, genre_id INTEGER,
        bio TEXT, origin_city TEXT, origin_state TEXT, origin_country TEXT, active_from INTEGER,
        active_to INTEGER, label TEXT, fanbase_name TEXT, website TEXT,
        followers INTEGER NOT NULL DEFAULT 0, monthly_listeners INTEGER NOT NULL DEFAULT 0,
        owner_id INTEGER, moderation_status TEXT NOT NULL, moderation_notes TEXT,
        submitted_at INTEGER))",
    R"(CREATE TABLE IF NOT EXISTS band_members (
        band_id INTEGER NOT NULL, artist_id INTEGER NOT NULL, role TEXT, nickname TEXT,
        start_year INTEGER, end_year INTEGER, PRIMARY KEY (band_id, artist_id)))",
    R"(CREATE TABLE IF NOT EXISTS albums (
        id INTEGER PRIMARY KEY, title TEXT NOT NULL, artist_id INTEGER, band_id INTEGER,
        genre_id INTEGER, image TEXT, release_date TEXT, description TEXT, owner_id INTEGER,
        moderation_status TEXT NOT NULL, moderation_notes TEXT, submitted_at INTEGER))",
    R"(CREATE TABLE IF NOT EXISTS tracks (
        id INTEGER PRIMARY KEY, title TEXT NOT NULL, duration INTEGER NOT NULL,
        play_count INTEGER NOT NULL DEFAULT 0, audio TEXT, image TEXT, release_date TEXT,
        artist_id INTEGER, album_id INTEGER, band_id INTEGER, genre_id INTEGER,
        track_number INTEGER, is_lead_single INTEGER NOT NULL DEFAULT 0, bpm INTEGER, tuning TEXT,
        lyrics TEXT, is_explicit INTEGER NOT NULL DEFAULT 0, music_author TEXT, lyrics_author TEXT,
        owner_id INTEGER, moderation_status TEXT NOT NULL, moderation_notes TEXT,
        submitted_at INTEGER))",
    "CREATE INDEX IF NOT EXISTS tracks_status ON tracks (moderation_status)",
    "CREATE INDEX IF NOT EXISTS tracks_album ON tracks (album_id)",
    "CREATE INDEX IF NOT EXISTS tracks_artist ON tracks (artist_id)",
    "CREATE INDEX IF NOT EXISTS tracks_owner ON tracks (owner_id)",
    "CREATE INDEX IF NOT EXISTS tracks_status_plays ON tracks (moderation_status, play_count)",
    R"(CREATE TABLE IF NOT EXISTS playlists (
        id INTEGER PRIMARY KEY, title TEXT NOT NULL, description TEXT, image TEXT,
        is_public INTEGER NOT NULL DEFAULT 1, is_platform INTEGER NOT NULL DEFAULT 0,
        user_id INTEGER, created_at TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS playlist_tracks (
        playlist_id INTEGER NOT NULL, track_id INTEGER NOT NULL, position INTEGER NOT NULL,
        PRIMARY KEY (playlist_id, track_id)))",
    R"(CREATE TABLE IF NOT EXISTS track_likes (
        user_id INTEGER NOT NULL, track_id INTEGER NOT NULL, created_at TEXT NOT NULL,
        PRIMARY KEY (user_id, track_id)))",
    R"(CREATE TABLE IF NOT EXISTS artist_follows (
        user_id INTEGER NOT NULL, artist_id INTEGER NOT NULL, created_at TEXT NOT NULL,
        PRIMARY KEY (user_id, artist_id)))",
    R"(CREATE TABLE IF NOT EXISTS playlist_saves (
        user_id INTEGER NOT NULL, playlist_id INTEGER NOT NULL, created_at TEXT NOT NULL,
        PRIMARY KEY (user_id, playlist_id)))",
    R"(CREATE TABLE IF NOT EXISTS plays (
        id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, track_id INTEGER NOT NULL,
        played_at TEXT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS plays_user ON plays (user_id, id)",
    R"(CREATE TABLE IF NOT EXISTS pending_edits (
        id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, entity_type TEXT NOT NULL,
        entity_id INTEGER NOT NULL, changes_json TEXT NOT NULL, image TEXT,
        status TEXT NOT NULL, admin_notes TEXT, created_at TEXT NOT NULL,
        submitted_at INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS uploads (
        name TEXT PRIMARY KEY, folder TEXT NOT NULL, kind TEXT NOT NULL, user_id INTEGER,
        width INTEGER, height INTEGER, created_at TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS payments (
        order_id TEXT PRIMARY KEY, user_id INTEGER NOT NULL, kind TEXT NOT NULL,
        status TEXT NOT NULL, target_code TEXT NOT NULL, credits_amount INTEGER,
        amount_cents INTEGER NOT NULL, currency TEXT NOT NULL, invoice_uuid TEXT NOT NULL,
        created_at TEXT NOT NULL, paid_at TEXT))",
    R"(CREATE TABLE IF NOT EXISTS subscriptions (
        id TEXT PRIMARY KEY, user_id INTEGER NOT NULL UNIQUE, plan_code TEXT NOT NULL,
        status TEXT NOT NULL, started_at TEXT NOT NULL, expires_at TEXT NOT NULL,
        auto_renew INTEGER NOT NULL, last_payment_id TEXT))",
    R"(CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT))",
};

// Call this before the query is used again, since the error text is read from it. Both texts go
// into one arg() call, so a "%1" or "%2" within them is not replaced in turn. The SQL is cut to 80
// characters, and bound values are not added to the message.
[[noreturn]] void fail(const QSqlQuery &q, const QString &sql) {
    throw std::runtime_error(QStringLiteral("SQL failed: %1 (%2)")
                                 .arg(q.lastError().text(), sql.left(80))
                                 .toStdString());
}

} // namespace

// Qt keeps connections in a process-wide registry by name, and adding a name twice replaces the
// earlier connection. A random name lets several Database objects live side by side.
Database::Database(const QString &path)
    : connection_(QUuid::createUuid().toString(QUuid::Id128)) {
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db_.setDatabaseName(path);
    // SQLite creates a missing file when it opens it, so a new path is not an error; a folder that
    // does not exist is.
    if (!db_.open())
        throw std::runtime_error("cannot open the database: " +
                                 db_.lastError().text().toStdString());
    // WAL mode lets readers go on while a write is under way. It is remembered in the database
    // file, whereas the next two settings belong to the connection and have to be made at each
    // opening.
    exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // In WAL mode this skips the disk sync at each commit. A power cut may lose the latest commits
    // but does not corrupt the file.
    exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    createSchema();
}

// The order matters: Qt wants no QSqlDatabase handle left when a connection is removed, so db_ is
// replaced by an empty one first. Queries returned by exec() use the connection too and must be
// gone before this object is.
Database::~Database() {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

void Database::createSchema() {
    // The statements are read as Latin-1, so schema text should stay within ASCII.
    for (const char *sql : kSchema)
        exec(QString::fromLatin1(sql));
}

// Values are bound by position, the first to the first "?" and so on. Qt's SQLite driver accepts
// one statement per call, which is why the schema is a list and not one script. The result stands
// before its first row, so callers need next() before reading a value.
QSqlQuery Database::exec(const QString &sql, const QVariantList &binds) {
    QSqlQuery q(db_);
    // Has to be set before the query runs. Rows are then not cached, which keeps large results
    // cheap, but the caller can only step forward through them.
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        fail(q, sql);
    for (const QVariant &b : binds)
        q.addBindValue(b);
    if (!q.exec())
        fail(q, sql);
    // A SELECT that has not been read to its end can keep its statement open on the connection, so
    // do not hold the query longer than needed.
    return q;
}

// Takes the first column of the first row. No row gives an invalid QVariant, while a stored NULL
// gives a valid but null one; toInt() turns both into 0, so use isValid() where the difference
// matters.
QVariant Database::scalar(const QString &sql, const QVariantList &binds) {
    QSqlQuery q = exec(sql, binds);
    return q.next() ? q.value(0) : QVariant();
}

// Returns SQLite's row id, which equals the id column in tables with an INTEGER PRIMARY KEY. For a
// table keyed by text, such as payments, it is the hidden row number and not the key. If the
// statement adds no row, as INSERT OR IGNORE may do, the value is left over from an earlier
// insert.
qint64 Database::insert(const QString &sql, const QVariantList &binds) {
    return exec(sql, binds).lastInsertId().toLongLong();
}

// Tests for a row, not for its value: SELECT COUNT(*) yields a row even when the count is 0 and
// would give true here.
bool Database::exists(const QString &sql, const QVariantList &binds) {
    return exec(sql, binds).next();
}

// SQLite transactions do not nest, so a second begin() before commit() or rollback() throws.
void Database::begin() {
    if (!db_.transaction())
        throw std::runtime_error("cannot begin a transaction");
}

// When this throws, for example because the database is busy, the transaction may still be open
// and the caller should roll it back.
void Database::commit() {
    if (!db_.commit())
        throw std::runtime_error("cannot commit: " + db_.lastError().text().toStdString());
}

// The result is not checked and nothing is thrown, so this can be called while another error is
// being handled.
void Database::rollback() {
    db_.rollback();
}

} // namespace orvane::platform
