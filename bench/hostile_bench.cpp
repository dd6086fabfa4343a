// Resident memory of the client's own code against bad answers served on loopback:
// endless and oversize bodies, deflate bombs and a huge error body, through the API client and
// the catalogue data source, the update check and QML images loaded through the engine's
// cached network factory.
//   cmake --build build --target hostile_bench && build/bench/hostile_bench
// Options: --only case,case  --time-limit S (60)  --rss-limit-mb N (1536)  --target-mb N (300)
// Each case runs in a child process of its own (this program with --case NAME), which the
// parent watches: a child whose resident memory passes the RSS limit, or that runs past the
// time limit, is killed and its case fails. A case passes when the client finished with the
// bad answer (either way) and its resident memory afterwards is under the target.
// The "list-200k-*" cases answer every API request with a list of 200,000 short items and show
// a page of the real root view over them (the server then runs on a thread of its own): they
// pass when the window kept repainting (no gap between two frames over 100 ms while the page
// loaded) and the resident memory never reached 400 MiB. "list-200k-library" is signed in (a
// stored token), so the library's own lists are asked for too.
// Runs with QT_QPA_PLATFORM=offscreen and QT_QUICK_BACKEND=software (set here when unset).
#include "app/app_scope.h"
#include "app/routes/app_router.h"
#include "core/async/query_base.h"
#include "data/datasources/catalog_remote_data_source.h"
#include "data/utils/storage_path_resolver.h"
#include "fixtures/await.h"
#include "fixtures/qml_harness.h"
#include "fixtures/tokens.h"
#include "presentation/library/followed_artists_controller.h"
#include "presentation/library/library_playlists_controller.h"
#include "presentation/library/liked_tracks_controller.h"
#include "process_memory.h"
#include "services/api/api_client.h"
#include "services/auth/memory_token_store.h"
#include "services/network/cached_network_factory.h"
#include "services/system/heap_trimmer.h"
#include "services/update/update_service.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QImage>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <atomic>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <optional>

using namespace orvane;

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// --- resident memory ---------------------------------------------------------------------

using bench::selfKiB;
using bench::statusKiB;

QString mib(qint64 kib) {
    return kib < 0 ? QStringLiteral("-") : QString::number(double(kib) / 1024, 'f', 0);
}

QString size(qint64 bytes) {
    if (bytes >= kMiB)
        return QStringLiteral("%1 MiB").arg(double(bytes) / double(kMiB), 0, 'f', 1);
    return QStringLiteral("%1 KiB").arg(double(bytes) / 1024, 0, 'f', 1);
}

// --- a zlib stream made by hand ----------------------------------------------------------
// Fixed-Huffman deflate is simple enough to write directly: a long run of one byte is a
// literal and then matches of length 258 at distance 1 (13 bits each, about 159:1).

class BitWriter {
public:
    void bits(quint32 value, int count) { // least significant bit first
        acc_ |= quint64(value) << fill_;
        fill_ += count;
        while (fill_ >= 8) {
            out_.append(char(acc_ & 0xff));
            acc_ >>= 8;
            fill_ -= 8;
        }
    }
    void code(quint32 code, int length) { // Huffman codes go most significant bit first
        quint32 reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed |= ((code >> i) & 1u) << (length - 1 - i);
        bits(reversed, length);
    }
    void literal(uchar byte) {
        if (byte < 144)
            code(0x30u + byte, 8);
        else
            code(0x190u + (byte - 144u), 9);
    }
    void match258() {
        code(0xc5, 8); // length symbol 285: 258 bytes, no extra bits
        code(0, 5);    // distance symbol 0: distance 1
    }
    QByteArray finish() {
        if (fill_ > 0)
            bits(0, 8 - fill_);
        return std::move(out_);
    }
    void reserve(qsizetype n) { out_.reserve(n); }

private:
    QByteArray out_;
    quint64 acc_ = 0;
    int fill_ = 0;
};

constexpr quint32 kAdlerBase = 65521;

quint32 adler32Of(const QByteArray &bytes) {
    quint32 a = 1;
    quint32 b = 0;
    for (const char c : bytes) {
        a = (a + uchar(c)) % kAdlerBase;
        b = (b + a) % kAdlerBase;
    }
    return (b << 16) | a;
}

// The checksum of two pieces from theirs: A = A1 + A2 - 1, B = B1 + B2 + n2 * (A1 - 1).
quint32 adler32Join(quint32 first, quint32 second, qint64 secondLength) {
    const quint64 a1 = first & 0xffff;
    const quint64 b1 = first >> 16;
    const quint64 a2 = second & 0xffff;
    const quint64 b2 = second >> 16;
    const quint64 n = quint64(secondLength) % kAdlerBase;
    const quint64 a = (a1 + a2 + kAdlerBase - 1) % kAdlerBase;
    const quint64 b = (b1 + b2 + n * ((a1 + kAdlerBase - 1) % kAdlerBase)) % kAdlerBase;
    return quint32((b << 16) | a);
}

// `prefix`, then fill bytes up to `inflatedBytes`, as a zlib stream. maxRatio > 0 puts noise
// at the start of every MiB so that inflated/sent stays near it.
QByteArray deflateBomb(const QByteArray &prefix, char fill, qint64 inflatedBytes,
                       int maxRatio = 0) {
    constexpr qint64 kUnit = kMiB;
    qint64 noise = 0;
    if (maxRatio > 0) // bits: 8.5 per noise byte, 13 per 258 fill bytes
        noise = qBound<qint64>(
            0, qint64((8.0 * kUnit / maxRatio - 13.0 * kUnit / 258) / (8.5 - 13.0 / 258)),
            kUnit / 2);
    QByteArray unit(kUnit, fill);
    quint32 rng = 12345;
    for (qint64 i = 0; i < noise; ++i) {
        rng = rng * 1664525u + 1013904223u;
        unit[i] = char(rng >> 24);
    }
    // The first `length` bytes of a unit: noise as literals, then one literal of fill and
    // runs of 258 copies of the byte before.
    const auto put = [&](BitWriter &w, qint64 length) {
        qint64 i = 0;
        for (; i < length && i < noise; ++i)
            w.literal(uchar(unit[i]));
        if (i < length) {
            w.literal(uchar(fill));
            ++i;
        }
        for (; length - i >= 258; i += 258)
            w.match258();
        for (; i < length; ++i)
            w.literal(uchar(fill));
    };

    const qint64 fillBytes = qMax<qint64>(0, inflatedBytes - prefix.size());
    BitWriter w;
    w.reserve(prefix.size() + fillBytes / qMax(1, maxRatio > 0 ? maxRatio : 150) + 1024);
    w.bits(1, 1); // the last block
    w.bits(1, 2); // fixed Huffman codes
    for (const char c : prefix)
        w.literal(uchar(c));
    quint32 adler = adler32Of(prefix);
    const quint32 unitAdler = adler32Of(unit);
    for (qint64 k = 0; k < fillBytes / kUnit; ++k) {
        put(w, kUnit);
        adler = adler32Join(adler, unitAdler, kUnit);
    }
    const qint64 rest = fillBytes % kUnit;
    put(w, rest);
    adler = adler32Join(adler, adler32Of(unit.left(rest)), rest);
    w.code(0, 7); // end of block
    QByteArray out("\x78\x01", 2);
    out += w.finish();
    char trailer[4];
    qToBigEndian(adler, trailer);
    out.append(trailer, 4);
    return out;
}

bool bombInflatesRight() {
    const QByteArray prefix = "prefix \x89\xff";
    for (const int ratio : {0, 20}) {
        const qint64 total = 3 * kMiB + 777;
        const QByteArray bomb = deflateBomb(prefix, '\0', total, ratio);
        char length[4];
        qToBigEndian(quint32(total), length);
        const QByteArray inflated = qUncompress(QByteArray(length, 4) + bomb);
        if (inflated.size() != total || !inflated.startsWith(prefix))
            return false;
    }
    return true;
}

// --- the bad platform --------------------------------------------------------------------

// One answer for every request: `body`, then `repeat` `count` times (count < 0: until the
// client goes, without a length), then `tail`. Written while the client reads, so the server
// holds only the pieces.
struct Answer {
    int status = 200;
    QByteArray headers; // "Name: value\r\n" lines
    QByteArray body;
    QByteArray repeat;
    qint64 count = 0;
    QByteArray tail;
};

class HostileServer : public QTcpServer {
public:
    explicit HostileServer(Answer answer)
        : answer_(std::move(answer)) {
        QByteArray batch = answer_.repeat;
        while (!answer_.repeat.isEmpty() && batch.size() < 64 * 1024)
            batch += answer_.repeat;
        batch_ = batch;
        batchCount_ = answer_.repeat.isEmpty() ? 1 : batch.size() / answer_.repeat.size();
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection())
                serve(s);
        });
    }
    QString url(const QString &path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }
    qint64 served() const { return served_.load(); }

private:
    void serve(QTcpSocket *s) {
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        auto request = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::readyRead, s, [this, s, request] {
            if (s->property("answered").toBool()) {
                s->readAll();
                return;
            }
            *request += s->readAll();
            const qsizetype end = request->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // The whole request first: closing on unread bytes would reset the connection.
            qint64 length = 0;
            for (const QByteArray &line : request->left(end).split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
            if (request->size() < end + 4 + length)
                return;
            s->setProperty("answered", true);
            respond(s);
        });
    }

    void respond(QTcpSocket *s) {
        const Answer &a = answer_;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) +
                          (a.status == 200 ? " OK" : " Status") + "\r\n" + a.headers;
        if (a.repeat.isEmpty() || a.count >= 0)
            head += "Content-Length: " +
                    QByteArray::number(a.body.size() + a.repeat.size() * qMax<qint64>(0, a.count) +
                                       a.tail.size()) +
                    "\r\n";
        head += "Connection: close\r\n\r\n";
        write(s, head);
        write(s, a.body);
        auto left = std::make_shared<qint64>(a.repeat.isEmpty() ? 0 : a.count);
        auto done = std::make_shared<bool>(false);
        auto pump = [this, s, left, done] {
            while (!*done && s->state() == QAbstractSocket::ConnectedState &&
                   s->bytesToWrite() < 256 * 1024) {
                if (*left == 0) {
                    write(s, answer_.tail);
                    s->disconnectFromHost();
                    *done = true;
                    return;
                }
                const qint64 n = *left < 0 ? batchCount_ : qMin<qint64>(*left, batchCount_);
                write(s, n == batchCount_ ? batch_ : answer_.repeat.repeated(n));
                if (*left > 0)
                    *left -= n;
            }
        };
        connect(s, &QTcpSocket::bytesWritten, s, pump);
        pump();
    }

    void write(QTcpSocket *s, const QByteArray &bytes) {
        if (!bytes.isEmpty() && s->write(bytes) > 0)
            served_ += bytes.size();
    }

    Answer answer_;
    QByteArray batch_;
    qint64 batchCount_ = 1;
    std::atomic<qint64> served_ = 0;
};

// The server on a thread of its own, so that what the client's thread does shows alone in the
// frame times.
class ServerThread {
public:
    explicit ServerThread(Answer answer) {
        thread_.start();
        context_ = new QObject;
        context_->moveToThread(&thread_);
        QMetaObject::invokeMethod(
            context_, [&] { server_ = new HostileServer(std::move(answer)); },
            Qt::BlockingQueuedConnection);
    }
    ~ServerThread() {
        server_->deleteLater();
        context_->deleteLater();
        thread_.quit();
        thread_.wait();
    }
    HostileServer &server() { return *server_; }

private:
    QThread thread_;
    QObject *context_ = nullptr;
    HostileServer *server_ = nullptr;
};

QByteArray png(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return out;
}

// A track as the service sends it, about 560 bytes.
QByteArray trackJson(qint64 i) {
    const QByteArray n = QByteArray::number(i);
    return "{\"id\":" + n + ",\"title\":\"Velvet orbit " + n +
           "\",\"duration\":214,\"play_count\":" + QByteArray::number(i * 7919 % 100000) +
           ",\"audio_url\":\"songs/track_" + n + ".mp3\",\"image_url\":\"songs/cover_" + n +
           ".png\",\"release_date\":\"2024-03-1" + QByteArray::number(i % 10) +
           "T10:00:00Z\",\"album_id\":" + QByteArray::number(i % 5000 + 1) +
           ",\"album_title\":\"Neon drift\",\"artist\":{\"id\":" + QByteArray::number(i % 900 + 1) +
           ",\"name\":\"Solar echo " + QByteArray::number(i % 900) +
           "\",\"is_ai\":true,\"is_group\":false,\"image_url\":\"artists/a1.png\",\"genre_id\":3},"
           "\"artist_id\":" +
           QByteArray::number(i % 900 + 1) +
           ",\"genre_id\":3,\"moderation_status\":\"APPROVED\",\"is_explicit\":false,\"lyrics\":"
           "\"glass river la la la, storm and ember all night long\",\"bpm\":120,\"tuning\":"
           "\"A440\",\"is_lead_single\":false,\"created_at\":\"2023-12-01T00:00:00Z\"}";
}

QByteArray manifestHead() {
    return R"({"version":"9.9.9","url":"/download/orvane-setup.exe","notes":")";
}

// --- the cases ---------------------------------------------------------------------------

struct Outcome {
    QString text; // what the client made of it
};

Answer jsonAnswer() {
    Answer a;
    a.headers = "Content-Type: application/json\r\n";
    return a;
}

// A list of `bytes` of elements made by `element` (count < 0: endless).
Answer jsonList(QByteArray (*element)(qint64), qint64 bytes) {
    Answer a = jsonAnswer();
    a.body = '[' + element(0);
    for (qint64 i = 1; i <= 200; ++i)
        a.repeat += ',' + element(i);
    a.count = bytes < 0 ? -1 : qMax<qint64>(1, bytes / a.repeat.size());
    a.tail = "]";
    return a;
}

QByteArray genreJson(qint64 i) {
    return "{\"id\":" + QByteArray::number(i % 24 + 1) +
           ",\"name\":\"Synthwave\",\"description\":\"Night drives and neon.\"}";
}

// The last error's text, kept as a view keeps it to show it.
QString g_errorText;

template <typename T>
Outcome awaited(QCoro::Task<T> &&task, int timeoutMs, const std::function<QString(T &)> &what) {
    try {
        T value = test::await(std::move(task), timeoutMs);
        return {what(value)};
    } catch (const std::exception &e) {
        g_errorText = QString::fromUtf8(e.what());
        return {QStringLiteral("error (%1 chars): %2")
                    .arg(g_errorText.size())
                    .arg(g_errorText.left(60).simplified())};
    }
}

Outcome apiList(HostileServer &server, int timeoutMs) {
    auto ds = std::make_shared<CatalogRemoteDataSource>(
        std::make_shared<ApiClient>(QUrl(server.url(QString()))),
        [] { return std::optional<QString>(); });
    return awaited<QList<GenreDto>>(ds->fetchGenres(-1), timeoutMs, [](QList<GenreDto> &list) {
        return QStringLiteral("%1 genres").arg(list.size());
    });
}

// The search keeps its track cache, as the app's data source does.
std::shared_ptr<CatalogRemoteDataSource> g_tracks;

Outcome trackList(HostileServer &server, int timeoutMs) {
    g_tracks = std::make_shared<CatalogRemoteDataSource>(
        std::make_shared<ApiClient>(QUrl(server.url(QString()))),
        [] { return std::optional<QString>(); });
    return awaited<QList<TrackDto>>(
        g_tracks->searchTracks(QStringLiteral("velvet orbit 42")), timeoutMs,
        [](QList<TrackDto> &found) { return QStringLiteral("%1 tracks found").arg(found.size()); });
}

// The update check keeps its answer for the card, as the app does.
std::optional<UpdateInfo> g_update;

Outcome updateCheck(HostileServer &server, int timeoutMs) {
    UpdateService service(QUrl(server.url(QString())), QStringLiteral("1.0.6"), nullptr, {},
                          QDir::tempPath());
    return awaited<std::optional<UpdateInfo>>(
        service.checkForUpdate(), timeoutMs, [](std::optional<UpdateInfo> &info) {
            g_update = info;
            return info ? QStringLiteral("update %1, notes of %2 chars")
                              .arg(info->version)
                              .arg(info->notes.value_or(QString()).size())
                        : QStringLiteral("no update");
        });
}

Outcome signIn(HostileServer &server, int timeoutMs) {
    auto client = std::make_shared<ApiClient>(QUrl(server.url(QString())));
    JsonOut credentials = JsonOut::object();
    credentials["email"] = "listener@example.org";
    credentials["password"] = "secret123";
    return awaited<JsonValue>(client->post(QStringLiteral("/api/v1/auth/signin"), credentials),
                              timeoutMs, [](JsonValue &) { return QStringLiteral("signed in"); });
}

// Covers shown by QML Image items in an engine with the app's cached network factory.
std::unique_ptr<QTemporaryDir> g_cacheDir;
std::unique_ptr<CachedNetworkFactory> g_factory;
std::unique_ptr<QQmlApplicationEngine> g_engine;

Outcome images(HostileServer &server, int timeoutMs, int count) {
    QObject *root = g_engine->rootObjects().value(0);
    QStringList sources;
    for (int i = 0; i < count; ++i)
        sources.append(server.url(QStringLiteral("/music-files/covers/cover_%1.png").arg(i)));
    root->setProperty("sources", sources);
    QElapsedTimer timer;
    timer.start();
    while (root->property("settled").toInt() < count && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return {QStringLiteral("%1 of %2 images: %3")
                .arg(root->property("settled").toInt())
                .arg(count)
                .arg(root->property("statuses").toString())};
}

// Short list elements: 200,000 of them make about 11 MiB.
QByteArray shortItem(qint64 i) {
    const QByteArray n = QByteArray::number(100000 + i);
    return "{\"id\":" + n + ",\"title\":\"Night drive " + n + "\",\"name\":\"Echo " + n + "\"}";
}

Answer longList(qint64 items) {
    Answer a = jsonAnswer();
    a.body = '[' + shortItem(0);
    for (qint64 i = 1; i <= 100; ++i)
        a.repeat += ',' + shortItem(i);
    a.count = (items - 1) / 100;
    a.tail = "]";
    return a;
}

// The longest time between two frames of the window while the page loads: a timer asks for a
// frame every 16 ms, so a gap is time the interface thread could not paint.
struct FrameGaps {
    explicit FrameGaps(QQuickWindow *window) {
        clock.start();
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [this] {
                const qint64 now = clock.elapsed();
                if (frames > 0 && now - last > longest) {
                    longest = now - last;
                    longestEnd = clock.msecsSinceReference() + now;
                }
                last = now;
                ++frames;
            },
            Qt::DirectConnection);
        QObject::connect(&ticker, &QTimer::timeout, window, [window] { window->update(); });
        ticker.start(16);
    }
    QElapsedTimer clock;
    QTimer ticker;
    qint64 last = 0;
    qint64 longest = 0;
    qint64 longestEnd = 0; // CLOCK_MONOTONIC ms, to find the gap in a profile
    int frames = 0;
};

qint64 g_frameGapMs = -1;

// A page of the real root view at 1280 x 800 over the server; done when every query of the
// page has finished loading (a value or an error), then one more second on screen.
Outcome uiPage(HostileServer &server, int timeoutMs, const QString &path,
               const QStringList &countNames, const QString &search = {}, bool signedIn = false) {
    StoragePathResolver::setBaseUrl(server.url(QStringLiteral("/music-files")));
    auto scope = std::make_unique<AppScope>();
    AppScope::SessionOptions options;
    options.tokenStore = std::make_shared<MemoryTokenStore>(
        signedIn ? test::signedInStore(test::tokenFor(QStringLiteral("listener")))
                 : QHash<QString, QString>());
    options.apiBaseUrl = QUrl(server.url(QString()));
    options.settingsFile = QDir::temp().filePath(QStringLiteral("orvane-hostile-bench.ini"));
    scope->setSessionOptions(std::move(options));
    test::QmlHarness qml;
    QQuickWindow *window = qml.loadMain();
    if (!window)
        return {QStringLiteral("the root view did not load")};
    window->resize(1280, 800);
    FrameGaps gaps(window);
    QElapsedTimer timer;
    timer.start();
    scope->router()->go(path);
    const auto page = [&]() -> QQuickItem * {
        QQuickItem *host =
            test::firstItemNamed(window->contentItem(), QStringLiteral("shellPageHost"));
        return host ? host->property("currentPage").value<QQuickItem *>() : nullptr;
    };
    const auto settled = [&] {
        QQuickItem *p = page();
        if (!p)
            return false;
        if (signedIn) { // the library's lists are the scope's, not the page's
            const QList<LibraryStateController *> lists = {
                scope->likedTracks(), scope->followedArtists(), scope->libraryPlaylists()};
            if (std::any_of(lists.begin(), lists.end(),
                            [](LibraryStateController *l) { return l->loading(); }))
                return false;
        }
        const QList<QueryBase *> queries = p->findChildren<QueryBase *>();
        if (signedIn && queries.isEmpty())
            return true;
        return !queries.isEmpty() && std::all_of(queries.begin(), queries.end(), [](QueryBase *q) {
            return !q->loading() && (q->hasValue() || q->hasError());
        });
    };
    if (!search.isEmpty()) { // typed into the page's search field once it is there
        QQuickItem *field = nullptr;
        while (!(field = page() ? test::itemsNamed(page(), QStringLiteral("searchField")).value(0)
                                : nullptr) &&
               timer.elapsed() < timeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // As typed: the field's text, then its edit handed to the page's debouncer.
        if (field) {
            field->setProperty("text", search);
            if (auto *debouncer = page()->property("debouncer").value<QObject *>())
                QMetaObject::invokeMethod(debouncer, "textEdited", Q_ARG(QString, search));
        }
    }
    while (!settled() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const bool done = settled();
    const qint64 loadMs = timer.elapsed();
    QElapsedTimer more;
    more.start();
    while (more.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    g_frameGapMs = gaps.longest;
    QStringList what;
    if (!page()) {
        QQuickItem *host =
            test::firstItemNamed(window->contentItem(), QStringLiteral("shellPageHost"));
        what << QStringLiteral("no page on screen (at %1, %2)")
                    .arg(scope->router()->location(),
                         host ? QStringLiteral("page host shown") : QStringLiteral("no page host"));
    }
    if (QQuickItem *p = page()) {
        QStringList errors;
        for (QueryBase *q : p->findChildren<QueryBase *>()) {
            if (q->hasError())
                errors << q->error().left(40).simplified();
        }
        for (const QString &name : countNames)
            what << QStringLiteral("%1 %2").arg(test::itemsNamed(p, name, false).size()).arg(name);
        if (!errors.isEmpty())
            what << QStringLiteral("errors: ") + errors.join(QStringLiteral("; "));
        // Which queries kept the page from settling: loading, or never started.
        QStringList open;
        for (QueryBase *q : p->findChildren<QueryBase *>()) {
            if (q->loading() || !(q->hasValue() || q->hasError()))
                open << QStringLiteral("%1 (%2)").arg(QLatin1String(q->metaObject()->className()),
                                                      q->loading() ? QStringLiteral("loading")
                                                                   : QStringLiteral("not started"));
        }
        if (!open.isEmpty())
            what << QStringLiteral("unsettled: ") + open.join(QStringLiteral(", "));
        if (p->findChildren<QueryBase *>().isEmpty())
            what << QStringLiteral("no query on the page");
    }
    if (qEnvironmentVariableIsSet("ORVANE_BENCH_GAP_CLOCK"))
        std::printf("gap-ends-at=%lld\n", gaps.longestEnd);
    return {QStringLiteral("%1 in %2 ms, %3 frames, longest gap %4 ms; %5")
                .arg(done ? QStringLiteral("loaded") : QStringLiteral("still loading"))
                .arg(loadMs)
                .arg(gaps.frames)
                .arg(gaps.longest)
                .arg(what.join(QStringLiteral(", ")))};
}

const char *const kImagesQml = R"(
import QtQuick
Window {
    id: root
    width: 640; height: 160; visible: true
    property var sources: []
    property int settled: 0
    property string statuses: ""
    Row {
        Repeater {
            model: root.sources
            Image {
                width: 100; height: 100
                asynchronous: true
                source: modelData
                onStatusChanged: {
                    if (status === Image.Ready || status === Image.Error) {
                        root.settled += 1
                        root.statuses += (status === Image.Ready ? "ready " : "error ")
                    }
                }
            }
        }
    }
}
)";

struct Case {
    const char *name;
    const char *what;
    bool qml;
    std::function<Answer()> answer;
    std::function<Outcome(HostileServer &, int)> run;
    // A page on screen: the server runs on its own thread, and the case passes on the
    // longest frame gap and the peak resident memory instead of the memory afterwards.
    bool ui = false;
};

constexpr qint64 kMaxFrameGapMs = 100;
constexpr qint64 kUiPeakLimitMiB = 400;

QList<Case> cases() {
    return {
        {"api-endless-list", "endless JSON list, ApiClient::get (genres)", false,
         [] { return jsonList(genreJson, -1); }, apiList},
        {"tracks-endless", "endless full track list (track cache fill)", false,
         [] { return jsonList(trackJson, -1); }, trackList},
        {"tracks-oversize", "full track list of 384 MiB, valid JSON", false,
         [] { return jsonList(trackJson, 384 * kMiB); }, trackList},
        {"manifest-endless", "update manifest whose notes never end", false,
         [] {
             Answer a = jsonAnswer();
             a.body = manifestHead();
             a.repeat = "Bigger, better, faster. ";
             a.count = -1;
             return a;
         },
         updateCheck},
        {"manifest-oversize", "update manifest of 256 MiB, valid JSON", false,
         [] {
             Answer a = jsonAnswer();
             a.body = manifestHead();
             a.repeat = "Bigger, better, faster. ";
             a.count = 256 * kMiB / a.repeat.size();
             a.tail = "\"}";
             return a;
         },
         updateCheck},
        {"error-huge-body", "401 with a 20 MiB text body (sign-in)", false,
         [] {
             Answer a;
             a.status = 401;
             a.headers = "Content-Type: text/plain\r\n";
             a.repeat = "Unauthorized. ";
             a.count = 20 * kMiB / a.repeat.size();
             return a;
         },
         signIn},
        {"image-endless", "6 covers that never end (PNG, then zeros)", true,
         [] {
             Answer a;
             a.headers = "Content-Type: image/png\r\n";
             a.body = png(160);
             a.repeat = QByteArray(64 * 1024, '\0');
             a.count = -1;
             return a;
         },
         [](HostileServer &s, int ms) {
             return images(s, ms, 6);
         }},
        {"image-bomb", "6 covers, deflate bomb to 1 GiB each (~160:1)", true,
         [] {
             Answer a;
             a.headers = "Content-Type: image/png\r\nContent-Encoding: deflate\r\n";
             a.body = deflateBomb(png(160), '\0', 1024 * kMiB);
             return a;
         },
         [](HostileServer &s, int ms) {
             return images(s, ms, 6);
         }},
        {"image-inflate", "6 covers, deflate to 512 MiB each at 20:1", true,
         [] {
             Answer a;
             a.headers = "Content-Type: image/png\r\nContent-Encoding: deflate\r\n";
             a.body = deflateBomb(png(160), '\0', 512 * kMiB, 20);
             return a;
         },
         [](HostileServer &s, int ms) {
             return images(s, ms, 6);
         }},
        {"list-200k-feed", "200,000 items to every list request, release feed on screen", false,
         [] { return longList(200000); },
         [](HostileServer &s, int ms) {
             return uiPage(
                 s, ms, QStringLiteral("/releases"),
                 {QStringLiteral("ReleaseGroupView"), QStringLiteral("ReleaseTrackCard")});
         },
         true},
        {"list-200k-search", "200,000 items to every list request, search on screen", false,
         [] { return longList(200000); },
         [](HostileServer &s, int ms) {
             return uiPage(s, ms, QStringLiteral("/search"),
                           {QStringLiteral("TrackListTile"), QStringLiteral("ArtistCard")},
                           QStringLiteral("Night"));
         },
         true},
        {"list-200k-genres", "200,000 items to every list request, browse page on screen", false,
         [] { return longList(200000); },
         [](HostileServer &s, int ms) {
             return uiPage(s, ms, QStringLiteral("/genres"),
                           {QStringLiteral("GenreTile"), QStringLiteral("ArtistCard")});
         },
         true},
        {"list-200k-library", "200,000 items to every list request, signed in, library on screen",
         false, [] { return longList(200000); },
         [](HostileServer &s, int ms) {
             return uiPage(s, ms, QStringLiteral("/library"), {QStringLiteral("TrackListTile")}, {},
                           true);
         },
         true},
    };
}

void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// The child: one case, its figures as "key=value" lines on standard output.
int runCase(const QString &name, int timeoutMs) {
    const QList<Case> all = cases();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const Case &c) { return name == QLatin1String(c.name); });
    if (it == all.end()) {
        std::fprintf(stderr, "unknown case %s\n", qPrintable(name));
        return 2;
    }
    if (it->qml) {
        g_cacheDir = std::make_unique<QTemporaryDir>();
        g_factory = std::make_unique<CachedNetworkFactory>(g_cacheDir->path());
        g_engine = std::make_unique<QQmlApplicationEngine>();
        g_engine->setNetworkAccessManagerFactory(g_factory.get());
        g_engine->loadData(kImagesQml);
        if (g_engine->rootObjects().isEmpty())
            return 3;
    }
    std::unique_ptr<HostileServer> local;
    std::unique_ptr<ServerThread> remote;
    if (it->ui)
        remote = std::make_unique<ServerThread>(it->answer());
    else
        local = std::make_unique<HostileServer>(it->answer());
    HostileServer &server = it->ui ? remote->server() : *local;
    settle(300);
    const qint64 before = selfKiB("VmRSS");
    std::printf("before=%lld\n", before);
    std::fflush(stdout);
    QTimer progress;
    QObject::connect(&progress, &QTimer::timeout, [&server] {
        std::printf("served=%lld\n", server.served());
        std::fflush(stdout);
    });
    progress.start(100);

    QElapsedTimer timer;
    timer.start();
    const Outcome outcome = it->run(server, timeoutMs);
    const qint64 ms = timer.elapsed();
    settle(500);
    const qint64 after = selfKiB("VmRSS");
    malloc_trim(0);
    std::printf("served=%lld\nms=%lld\nafter=%lld\ntrimmed=%lld\npeak=%lld\ngap=%lld\noutcome=%s\n"
                "end=1\n",
                server.served(), ms, after, selfKiB("VmRSS"), selfKiB("VmHWM"), g_frameGapMs,
                qPrintable(outcome.text));
    std::fflush(stdout);
    // Leave without tearing down: what matters has been measured.
    std::_Exit(0);
}

struct Row {
    QString name;
    QString served;
    QString before;
    QString peak;
    QString after;
    QString trimmed;
    QString seconds;
    QString outcome;
    QString verdict;
};

// The parent: every case in a watched child, then the table.
int runAll(const QStringList &only, int timeLimitS, qint64 rssLimitMiB, qint64 targetMiB) {
    if (!bombInflatesRight()) {
        std::fprintf(stderr, "hostile_bench: the deflate bomb does not inflate right\n");
        return 1;
    }
    QList<Row> rows;
    for (const Case &c : cases()) {
        if (!only.isEmpty() && !only.contains(QLatin1String(c.name)))
            continue;
        std::printf("%-18s %s ...\n", c.name, c.what);
        std::fflush(stdout);
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--case"), QLatin1String(c.name),
                     QStringLiteral("--time-limit"), QString::number(timeLimitS)});
        if (!child.waitForStarted(10000)) {
            rows.append({QLatin1String(c.name), {}, {}, {}, {}, {}, {}, "did not start", "FAIL"});
            continue;
        }
        const QString pid = QString::number(child.processId());
        QHash<QByteArray, QByteArray> values;
        QByteArray pending;
        qint64 watchedPeak = 0;
        QString killed;
        QElapsedTimer timer;
        timer.start();
        // The child's own limit plus time to start and to measure.
        const qint64 deadline = qint64(timeLimitS) * 1000 + 15000;
        // The child prints every 100 ms from its interface thread: a long silence is a stall.
        qint64 lastOutput = 0;
        qint64 longestSilence = 0;
        while (child.state() != QProcess::NotRunning) {
            child.waitForReadyRead(20);
            const QByteArray out = child.readAllStandardOutput();
            if (!out.isEmpty())
                lastOutput = timer.elapsed();
            longestSilence = qMax(longestSilence, timer.elapsed() - lastOutput);
            pending += out;
            child.readAllStandardError(); // the client's log lines, not needed here
            qsizetype nl;
            while ((nl = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(nl);
                pending.remove(0, nl + 1);
                const qsizetype eq = line.indexOf('=');
                if (eq > 0)
                    values[line.left(eq)] = line.mid(eq + 1);
            }
            const qint64 rss = statusKiB(pid, "VmRSS");
            watchedPeak = qMax(watchedPeak, rss);
            if (killed.isEmpty() && rss > rssLimitMiB * 1024)
                killed = QStringLiteral("killed: RSS passed %1 MiB").arg(rssLimitMiB);
            else if (killed.isEmpty() && timer.elapsed() > deadline)
                killed = QStringLiteral("killed: time limit");
            if (!killed.isEmpty()) {
                child.kill();
                child.waitForFinished(5000);
            }
        }
        pending += child.readAllStandardOutput();
        for (const QByteArray &line : pending.split('\n')) {
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                values[line.left(eq)] = line.mid(eq + 1);
        }
        Row row;
        row.name = QLatin1String(c.name);
        row.served = size(values.value("served").toLongLong());
        row.before = mib(values.value("before", "-1").toLongLong());
        const qint64 peak = qMax(watchedPeak, values.value("peak", "0").toLongLong());
        row.peak = mib(peak);
        const bool finished = killed.isEmpty() && values.contains("end");
        row.after = finished ? mib(values.value("after").toLongLong()) : QStringLiteral("-");
        row.trimmed = finished ? mib(values.value("trimmed").toLongLong()) : QStringLiteral("-");
        row.seconds = QString::number(double(timer.elapsed()) / 1000, 'f', 1);
        const qint64 limitMs = qint64(timeLimitS) * 1000;
        const bool timedOut = values.value("ms").toLongLong() >= limitMs;
        if (!killed.isEmpty())
            row.outcome =
                killed + (c.ui ? QStringLiteral(" (interface thread silent for up to %1 ms)")
                                     .arg(longestSilence)
                               : QString());
        else if (!finished)
            row.outcome =
                QStringLiteral("child ended without figures (exit %1)").arg(child.exitCode());
        else
            row.outcome =
                (timedOut ? QStringLiteral("still loading at the time limit; ") : QString()) +
                QString::fromUtf8(values.value("outcome"));
        const bool pass = finished && !timedOut &&
                          (c.ui ? values.value("gap", "-1").toLongLong() >= 0 &&
                                      values.value("gap").toLongLong() <= kMaxFrameGapMs &&
                                      peak < kUiPeakLimitMiB * 1024
                                : values.value("after").toLongLong() < targetMiB * 1024);
        row.verdict = pass ? QStringLiteral("pass") : QStringLiteral("FAIL");
        rows.append(row);
        std::printf("  %s\n", qPrintable(row.outcome));
        std::fflush(stdout);
    }

    std::printf("\nRSS in MiB (VmRSS; \"after\" once the client is done with the answer and "
                "idle, \"trim\" after malloc_trim); target: after < %lld MiB; list-200k-*: no "
                "frame gap over %lld ms and peak < %lld MiB\n\n",
                targetMiB, kMaxFrameGapMs, kUiPeakLimitMiB);
    std::printf("| case | served | RSS before | peak | after | trim | s | verdict | what the "
                "client made of it |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const Row &r : rows)
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", qPrintable(r.name),
                    qPrintable(r.served), qPrintable(r.before), qPrintable(r.peak),
                    qPrintable(r.after), qPrintable(r.trimmed), qPrintable(r.seconds),
                    qPrintable(r.verdict), qPrintable(r.outcome));
    return std::all_of(rows.begin(), rows.end(),
                       [](const Row &r) { return r.verdict == QLatin1String("pass"); })
               ? 0
               : 1;
}

} // namespace

int main(int argc, char **argv) {
    // As the client's main does, before any thread starts: large blocks are mapped apart and
    // go back to the system when freed.
    HeapTrimmer::keepLargeBlocksApart();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const bool child = args.contains(QStringLiteral("--case"));
    std::unique_ptr<QCoreApplication> app;
    if (child)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);

    QCommandLineParser p;
    const QCommandLineOption caseOpt(QStringLiteral("case"), QStringLiteral("Run one case"),
                                     QStringLiteral("name"));
    const QCommandLineOption only(QStringLiteral("only"), QStringLiteral("Cases to run"),
                                  QStringLiteral("a,b"));
    const QCommandLineOption time(QStringLiteral("time-limit"), QStringLiteral("Seconds per case"),
                                  QStringLiteral("s"), QStringLiteral("60"));
    const QCommandLineOption limit(QStringLiteral("rss-limit-mb"),
                                   QStringLiteral("Kill a case above this RSS"),
                                   QStringLiteral("MiB"), QStringLiteral("1536"));
    const QCommandLineOption target(QStringLiteral("target-mb"),
                                    QStringLiteral("RSS after a case must stay below"),
                                    QStringLiteral("MiB"), QStringLiteral("300"));
    p.addOptions({caseOpt, only, time, limit, target});
    p.addHelpOption();
    p.process(*app);
    const int timeLimitS = qMax(1, p.value(time).toInt());
    if (child)
        return runCase(p.value(caseOpt), timeLimitS * 1000);
    return runAll(p.value(only).split(u',', Qt::SkipEmptyParts), timeLimitS,
                  p.value(limit).toLongLong(), p.value(target).toLongLong());
}
