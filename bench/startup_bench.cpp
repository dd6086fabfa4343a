// Start-up and memory of the real program (`orvane`), against the stand-in platform on loopback.
//
//  - Start-up: the client is started N times (after one warm-up run that is not counted) with
//    the start-up trace on; each trace point (milliseconds since the process was created) is
//    reported as median, min and max, with the resident memory (RSS and private dirty, from
//    /proc/<pid>/smaps_rollup) 5 s after the start.
//  - Memory walk: one more run visits ten pages (home, search with a query, album, artist,
//    track, genres, releases, library, recent, studio) and plays a track, then changes page
//    200 times; the client reports its memory after the walk and after the changes.
//
// The client runs under Xvfb when it is installed (QT_QPA_PLATFORM=offscreen otherwise, or with
// --offscreen), always with QT_QUICK_BACKEND=software and the null audio output, in throw-away
// HOME and XDG directories so the user's settings, caches and credential store are untouched.
// Without a session bus the client keeps tokens in memory; under tests/scripts/with-keyring.sh
// it talks to that throw-away keyring instead. The session is signed out (no stored session).
//
// It needs a build configured with -DORVANE_DEV_OVERRIDES=ON: only such a client takes the
// platform's address (a free port) from the environment and runs a walk script. Build the
// client and the platform first; their paths default to this build tree's.
//
//   startup_bench [--runs=N] [--changes=N] [--no-walk] [--offscreen] [--cold] [--verbose]
//                 [--client=PATH] [--platform=PATH]
//
// --cold gives every run a fresh HOME (first start on a machine: empty image cache); by default
// the runs share one, warmed by the uncounted first run.
#include "app/build_config.h"
#include "core/utils/process_stats.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

using orvane::ProcessStats;

namespace {

struct Options {
    int runs = 10;
    int changes = 200;
    bool walk = true;
    bool offscreen = false;
    bool cold = false;
    bool verbose = false;
    QString client;
    QString platform;
};

// The trace points in the order they happen, with the names the table shows.
const std::vector<std::pair<QString, QString>> kPoints = {
    {"main", "main entered"},
    {"window-manager", "window manager ready"},
    {"audio-engine", "audio engine configured"},
    {"tray", "tray ready"},
    {"bootstrap", "bootstrap done"},
    {"scope", "AppScope built"},
    {"engine", "QML engine loaded"},
    {"first-frame", "first frame presented"},
    {"audio-ready", "libmpv ready (worker)"},
    {"splash-end", "splash handed over"},
    {"home-data", "home page with trending data"},
    {"session", "session restored"},
};

void say(const QString &text) {
    std::fprintf(stdout, "%s\n", qPrintable(text));
    std::fflush(stdout);
}

// Ends the benchmark; thrown so that the children (platform, Xvfb, client) are stopped.
struct BenchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
[[noreturn]] void fail(const QString &text) {
    throw BenchError(text.toStdString());
}

// Runs the event loop until `done` holds or the time is up; answers `done()`.
bool waitUntil(const std::function<bool()> &done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

// A child process whose output is read line by line.
class Child {
public:
    explicit Child(QString name)
        : name_(std::move(name)) {
        QObject::connect(&process_, &QProcess::readyReadStandardOutput,
                         [this] { feed(out_, process_.readAllStandardOutput()); });
        QObject::connect(&process_, &QProcess::readyReadStandardError,
                         [this] { feed(err_, process_.readAllStandardError()); });
    }
    ~Child() { stop(); }

    QProcess &process() { return process_; }
    const QStringList &lines() const { return lines_; }
    std::function<void(const QString &)> onLine;

    void stop() {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(2000);
        }
    }

    QString lastLines(int n) const {
        return lines_.mid(std::max<qsizetype>(0, lines_.size() - n)).join('\n');
    }

private:
    void feed(QByteArray &buffer, const QByteArray &data) {
        buffer += data;
        qsizetype end;
        while ((end = buffer.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(buffer.left(end));
            buffer.remove(0, end + 1);
            lines_ << line;
            if (onLine)
                onLine(line);
        }
    }

    QString name_;
    QProcess process_;
    QByteArray out_, err_;
    QStringList lines_;
};

// The stand-in platform on a free port, seeded in a throw-away data directory.
class Platform {
public:
    Platform(const QString &program, const QString &dataDir) {
        std::optional<QString> base;
        static const QRegularExpression re(
            QStringLiteral("listening on (http://127\\.0\\.0\\.1:\\d+)"));
        child_.onLine = [&base](const QString &line) {
            const auto m = re.match(line);
            if (m.hasMatch())
                base = m.captured(1);
        };
        child_.process().start(program, {QStringLiteral("--port"), QStringLiteral("0"),
                                         QStringLiteral("--data-dir"), dataDir});
        if (!waitUntil(
                [&] {
                    return base.has_value() || child_.process().state() == QProcess::NotRunning;
                },
                120000) ||
            !base)
            fail(QStringLiteral("the platform did not start:\n") + child_.lastLines(20));
        child_.onLine = nullptr;
        baseUrl_ = *base;
    }
    QString baseUrl() const { return baseUrl_; }

    // GET of an API path, read as JSON.
    QJsonDocument get(const QString &path) {
        QNetworkReply *reply = nam_.get(QNetworkRequest(QUrl(baseUrl_ + path)));
        waitUntil([reply] { return reply->isFinished(); }, 30000);
        const QByteArray body = reply->readAll();
        const bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError;
        reply->deleteLater();
        if (!ok)
            fail(QStringLiteral("GET %1 failed").arg(path));
        return QJsonDocument::fromJson(body);
    }

private:
    Child child_{QStringLiteral("platform")};
    QString baseUrl_;
    QNetworkAccessManager nam_;
};

// Xvfb on a display of its choosing, when it is installed.
class Display {
public:
    explicit Display(bool offscreen) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (offscreen || xvfb.isEmpty())
            return;
        std::optional<QString> number;
        static const QRegularExpression digits(QStringLiteral("^\\s*(\\d+)\\s*$"));
        child_.onLine = [&number](const QString &line) {
            const auto m = digits.match(line); // the display number, from -displayfd
            if (m.hasMatch() && !number)
                number = m.captured(1);
        };
        child_.process().start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                      QStringLiteral("-screen"), QStringLiteral("0"),
                                      QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                                      QStringLiteral("tcp")});
        if (!waitUntil(
                [&] {
                    return number.has_value() || child_.process().state() == QProcess::NotRunning;
                },
                20000) ||
            !number)
            fail(QStringLiteral("Xvfb did not start:\n") + child_.lastLines(20));
        child_.onLine = nullptr;
        display_ = QStringLiteral(":") + *number;
    }
    // Empty when the client runs offscreen.
    QString display() const { return display_; }

private:
    Child child_{QStringLiteral("Xvfb")};
    QString display_;
};

// Throw-away HOME and XDG directories for the client.
struct Home {
    explicit Home(const QString &path)
        : path(path) {
        for (const char *sub : {"config", "data", "cache", "state", "runtime"})
            QDir().mkpath(path + "/" + sub);
        QFile::setPermissions(path + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner);
    }
    QString path;
};

struct Run {
    std::map<QString, double> points; // trace point -> ms since process start
    std::optional<ProcessStats::Memory> memoryAt5s;
    QStringList walkMarks; // the "walk-mark" lines' details
    QStringList walkErrors;
    QStringList otherLines; // everything else the client printed
    bool walkEnded = false;
};

class Bench {
public:
    explicit Bench(Options options)
        : o_(std::move(options))
        , display_(o_.offscreen)
        , platform_(o_.platform, scratch_.path() + "/platform") {}

    int main() {
        say(QStringLiteral(
                "client: %1\nplatform: %2 at %3\ndisplay: %4, QT_QUICK_BACKEND=software, "
                "ORVANE_AUDIO_OUTPUT=null; credential store: %5; %6 HOME")
                .arg(o_.client, o_.platform, platform_.baseUrl(),
                     display_.display().isEmpty() ? QStringLiteral("offscreen")
                                                  : QStringLiteral("Xvfb ") + display_.display(),
                     keyring() ? QStringLiteral("throw-away keyring")
                               : QStringLiteral("none (tokens in memory)"),
                     o_.cold ? QStringLiteral("a fresh") : QStringLiteral("one warmed")));
        startupRuns();
        if (o_.walk)
            memoryWalk();
        return 0;
    }

private:
    static bool keyring() {
        return qEnvironmentVariable("ORVANE_TEST_KEYRING") == QLatin1String("1");
    }

    QProcessEnvironment clientEnvironment(const Home &home, const QString &walkScript) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path);
        env.insert("XDG_CONFIG_HOME", home.path + "/config");
        env.insert("XDG_DATA_HOME", home.path + "/data");
        env.insert("XDG_CACHE_HOME", home.path + "/cache");
        env.insert("XDG_STATE_HOME", home.path + "/state");
        env.insert("XDG_RUNTIME_DIR", home.path + "/runtime");
        if (!keyring()) // never the user's own session bus, hence never their keyring
            env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.path + "/runtime/no-bus");
        if (display_.display().isEmpty()) {
            env.insert("QT_QPA_PLATFORM", "offscreen");
            env.remove("DISPLAY");
        } else {
            env.insert("QT_QPA_PLATFORM", "xcb");
            env.insert("DISPLAY", display_.display());
        }
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QUICK_BACKEND", "software");
        env.insert("ORVANE_AUDIO_OUTPUT", "null");
        env.insert("ORVANE_STARTUP_TRACE", "1");
        env.insert("ORVANE_DEV_API_BASE_URL", platform_.baseUrl());
        env.insert("ORVANE_DEV_STORAGE_BASE_URL", platform_.baseUrl() + "/music-files");
        env.insert("ORVANE_DEV_WEB_BASE_URL", platform_.baseUrl());
        if (walkScript.isEmpty())
            env.remove("ORVANE_DEV_WALK");
        else
            env.insert("ORVANE_DEV_WALK", walkScript);
        return env;
    }

    // One run of the client; `until` says when it may be stopped (checked as lines arrive).
    Run runClient(const Home &home, const QString &walkScript, int timeoutMs,
                  const std::function<bool(const Run &, qint64 elapsedMs)> &until) {
        static const QRegularExpression re(
            QStringLiteral("^orvane\\.startup: ([0-9.]+) ms (\\S+) \\((.*)\\)$"));
        Run run;
        Child child(QStringLiteral("client"));
        child.onLine = [&run, this](const QString &line) {
            const auto m = re.match(line);
            if (!m.hasMatch()) {
                run.otherLines << line;
                if (o_.verbose)
                    say(QStringLiteral("  | ") + line);
                return;
            }
            const QString point = m.captured(2);
            if (point == QLatin1String("walk-mark"))
                run.walkMarks << m.captured(3);
            else if (point == QLatin1String("walk-error"))
                run.walkErrors << m.captured(3);
            else if (point == QLatin1String("walk-end"))
                run.walkEnded = true;
            else if (!run.points.count(point))
                run.points[point] = m.captured(1).toDouble();
            if (o_.verbose)
                say(QStringLiteral("  | ") + line);
        };
        child.process().setProcessEnvironment(clientEnvironment(home, walkScript));
        QElapsedTimer clock;
        clock.start();
        child.process().start(o_.client, {});
        if (!child.process().waitForStarted(10000))
            fail(QStringLiteral("cannot start %1").arg(o_.client));
        const qint64 pid = child.process().processId();
        QTimer memoryTimer;
        memoryTimer.setSingleShot(true);
        QObject::connect(&memoryTimer, &QTimer::timeout,
                         [&run, pid] { run.memoryAt5s = ProcessStats::memory(pid); });
        memoryTimer.start(5000);
        waitUntil(
            [&] {
                return child.process().state() == QProcess::NotRunning ||
                       until(run, clock.elapsed());
            },
            timeoutMs);
        memoryTimer.stop();
        if (child.process().state() == QProcess::NotRunning && !run.walkEnded)
            say(QStringLiteral("  the client ended early (exit %1):\n%2")
                    .arg(child.process().exitCode())
                    .arg(run.otherLines.mid(std::max<qsizetype>(0, run.otherLines.size() - 20))
                             .join('\n')));
        child.stop();
        return run;
    }

    void startupRuns() {
        std::unique_ptr<QTemporaryDir> sharedHome = std::make_unique<QTemporaryDir>();
        std::vector<Run> runs;
        for (int i = 0; i <= o_.runs; ++i) {
            QTemporaryDir fresh;
            const Home home(o_.cold ? fresh.path() : sharedHome->path());
            // Stopped once every point is in and the memory was read at +5 s.
            Run run = runClient(home, {}, 30000, [](const Run &r, qint64 elapsed) {
                return elapsed >= 5000 && r.memoryAt5s && r.points.count("home-data") &&
                       r.points.count("session");
            });
            if (i == 0) {
                say(QStringLiteral("warm-up run: first frame %1 ms, home with data %2 ms")
                        .arg(pointText(run, "first-frame"), pointText(run, "home-data")));
                continue;
            }
            runs.push_back(std::move(run));
        }
        report(runs);
    }

    static QString pointText(const Run &run, const QString &point) {
        const auto it = run.points.find(point);
        return it == run.points.end() ? QStringLiteral("-") : QString::number(it->second, 'f', 1);
    }

    struct Spread {
        double median = 0, min = 0, max = 0;
        int count = 0;
    };
    static Spread spread(std::vector<double> v) {
        Spread s;
        s.count = int(v.size());
        if (v.empty())
            return s;
        std::sort(v.begin(), v.end());
        s.min = v.front();
        s.max = v.back();
        const size_t n = v.size();
        s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
        return s;
    }

    void report(const std::vector<Run> &runs) {
        say(QStringLiteral("\nStart-up, %1 runs: ms since the process was created")
                .arg(runs.size()));
        say(QStringLiteral("%1 %2 %3 %4 %5")
                .arg(QStringLiteral("trace point"), -32)
                .arg(QStringLiteral("median"), 8)
                .arg(QStringLiteral("min"), 8)
                .arg(QStringLiteral("max"), 8)
                .arg(QStringLiteral("runs"), 6));
        const auto row = [&](const QString &label, const std::vector<double> &values) {
            const Spread s = spread(values);
            say(QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(label, -32)
                    .arg(s.median, 8, 'f', 1)
                    .arg(s.min, 8, 'f', 1)
                    .arg(s.max, 8, 'f', 1)
                    .arg(QStringLiteral("%1/%2").arg(s.count).arg(runs.size()), 6));
        };
        for (const auto &[key, label] : kPoints) {
            std::vector<double> values;
            for (const Run &r : runs) {
                if (const auto it = r.points.find(key); it != r.points.end())
                    values.push_back(it->second);
            }
            row(label, values);
        }
        // The client's own share of the way to the home page's data: the splash's fixed wait
        // (from its first frame to its hand-over) taken out.
        std::vector<double> ownTime;
        for (const Run &r : runs) {
            const auto frame = r.points.find("first-frame");
            const auto handover = r.points.find("splash-end");
            const auto data = r.points.find("home-data");
            if (frame != r.points.end() && handover != r.points.end() && data != r.points.end())
                ownTime.push_back(frame->second + (data->second - handover->second));
        }
        row(QStringLiteral("home data, splash wait excluded"), ownTime);
        std::vector<double> rss, dirty;
        for (const Run &r : runs) {
            if (r.memoryAt5s) {
                rss.push_back(r.memoryAt5s->rssKiB / 1024.0);
                dirty.push_back(r.memoryAt5s->privateDirtyKiB / 1024.0);
            }
        }
        for (const auto &[label, values] :
             {std::pair{QStringLiteral("RSS at +5 s (MiB)"), rss},
              std::pair{QStringLiteral("private dirty at +5 s (MiB)"), dirty}})
            row(label, values);
        QStringList sessions;
        for (const Run &r : runs) {
            for (const QString &line : r.otherLines) {
                if (line.contains(QLatin1String("Auth:")) && !sessions.contains(line))
                    sessions << line;
            }
        }
        if (!sessions.isEmpty())
            say(QStringLiteral("session lines seen: ") + sessions.join(QStringLiteral("; ")));
    }

    // An id of the first element of a list answer ("id" as number or text).
    static QString firstId(const QJsonDocument &doc) {
        QJsonArray list = doc.array();
        if (doc.isObject()) { // {"items": [...]} or {"data": [...]}
            for (const char *key : {"items", "data", "results"}) {
                if (doc.object().value(key).isArray()) {
                    list = doc.object().value(key).toArray();
                    break;
                }
            }
        }
        if (list.isEmpty())
            return {};
        const QJsonValue id = list.first().toObject().value("id");
        return id.isString() ? id.toString() : QString::number(id.toVariant().toLongLong());
    }

    void memoryWalk() {
        const QJsonDocument popular = platform_.get("/api/v1/tracks/popular?limit=1");
        const QString track = firstId(popular);
        const QString album = firstId(platform_.get("/api/v1/albums/"));
        const QString artist = firstId(platform_.get("/api/v1/artists/"));
        if (track.isEmpty() || album.isEmpty() || artist.isEmpty())
            fail(QStringLiteral("the platform's catalogue gave no track, album or artist"));
        // A word every search finds: the first of the popular track's title.
        QString word =
            popular.array().first().toObject().value("title").toString().section(' ', 0, 0);
        if (word.isEmpty())
            word = QStringLiteral("a");
        const QStringList pages = {
            "/",       "/search",   "/album/" + album, "/artist/" + artist, "/track/" + track,
            "/genres", "/releases", "/library",        "/recent",           "/ai-studio"};
        QStringList script = {
            "wait 3000", // start-up as usual: splash, then home
            "dwell 400",
            "go /",
            "go /search",
            "type searchField " + word,
            "go /album/" + album,
            "go /artist/" + artist,
            "go /track/" + track,
            "click trackPlayButton",
            "player cycleLoopMode", // the one track repeats during the walk
            "go /genres",
            "go /releases",
            "go /library",
            "go /recent",
            "go /ai-studio",
            "wait 2000",
            "mark after-walk",
        };
        // Round and round from the home page, so that with a multiple of ten changes the last
        // one lands on the page the walk ended on: the two marks compare the same page.
        for (int i = 0; i < o_.changes; ++i) {
            script << "go " + pages[i % pages.size()];
            // The shape of any growth, each mark after the same settling time as the last.
            if ((i + 1) % 50 == 0 && i + 1 < o_.changes)
                script << "wait 2000" << QStringLiteral("mark changes-%1").arg(i + 1);
        }
        // Then how much of it was garbage the QML engine had not yet collected, and how much
        // free heap not yet given back: a diagnosis, not part of the growth figure.
        script << "wait 2000"
               << "mark after-changes"
               << "gc"
               << "wait 1000"
               << "mark after-gc"
               << "trim"
               << "mark after-trim"
               << "quit";

        QTemporaryDir homeDir;
        const Home home(homeDir.path());
        const QString scriptPath = homeDir.path() + "/walk.txt";
        QFile file(scriptPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(script.join('\n').toUtf8() + '\n') < 0)
            fail(QStringLiteral("cannot write the walk script"));
        file.close();

        say(QStringLiteral(
                "\nMemory walk: ten pages (search for \"%1\", track %2 playing), then %3 "
                "page changes")
                .arg(word, track)
                .arg(o_.changes));
        QElapsedTimer clock;
        clock.start();
        const Run run = runClient(home, scriptPath, 15 * 60 * 1000,
                                  [](const Run &r, qint64) { return r.walkEnded; });
        for (const QString &e : run.walkErrors)
            say(QStringLiteral("  walk error: ") + e);
        static const QRegularExpression re(
            QStringLiteral("^(\\S+) rss_kib=(-?\\d+) private_dirty_kib=(-?\\d+) player=(\\S+)"
                           "(?:.* heap_used_kib=(\\d+) heap_free_kib=(\\d+))?"));
        std::map<QString, std::pair<double, double>> marks;
        for (const QString &m : run.walkMarks) {
            const auto match = re.match(m);
            if (!match.hasMatch())
                continue;
            marks[match.captured(1)] = {match.captured(2).toDouble() / 1024.0,
                                        match.captured(3).toDouble() / 1024.0};
            QString line = QStringLiteral("  %1: RSS %2 MiB, private dirty %3 MiB, player %4")
                               .arg(match.captured(1), -20)
                               .arg(match.captured(2).toDouble() / 1024.0, 0, 'f', 1)
                               .arg(match.captured(3).toDouble() / 1024.0, 0, 'f', 1)
                               .arg(match.captured(4));
            // The C heap's blocks in use against the free ones it holds: a leak against
            // fragmentation.
            if (match.hasCaptured(5))
                line += QStringLiteral(", heap in use %1 MiB, heap free %2 MiB")
                            .arg(match.captured(5).toDouble() / 1024.0, 0, 'f', 1)
                            .arg(match.captured(6).toDouble() / 1024.0, 0, 'f', 1);
            say(line);
        }
        if (marks.count("after-walk") && marks.count("after-changes")) {
            const auto [rss0, dirty0] = marks["after-walk"];
            const auto [rss1, dirty1] = marks["after-changes"];
            say(QStringLiteral("  growth over %1 page changes: RSS %2 %, private dirty %3 %")
                    .arg(o_.changes)
                    .arg(100.0 * (rss1 - rss0) / rss0, 0, 'f', 1)
                    .arg(100.0 * (dirty1 - dirty0) / dirty0, 0, 'f', 1));
        } else {
            say(QStringLiteral("  the walk did not report both marks"));
        }
        say(QStringLiteral("  walk took %1 s").arg(clock.elapsed() / 1000.0, 0, 'f', 1));
    }

    Options o_;
    QTemporaryDir scratch_;
    Display display_;
    Platform platform_;
};

Options parse(const QStringList &args) {
    Options o;
    const QString dir = QCoreApplication::applicationDirPath();
    o.client = QDir::cleanPath(dir + "/../src/orvane");
    o.platform = QDir::cleanPath(dir + "/../tools/devplatform/orvane-devplatform");
    for (const QString &a : args.mid(1)) {
        const QString value = a.section('=', 1);
        bool ok = true;
        if (a.startsWith("--runs="))
            o.runs = value.toInt(&ok);
        else if (a.startsWith("--changes="))
            o.changes = value.toInt(&ok);
        else if (a == "--no-walk")
            o.walk = false;
        else if (a == "--offscreen")
            o.offscreen = true;
        else if (a == "--cold")
            o.cold = true;
        else if (a == "--verbose")
            o.verbose = true;
        else if (a.startsWith("--client="))
            o.client = value;
        else if (a.startsWith("--platform="))
            o.platform = value;
        else
            ok = false;
        if (!ok || o.runs < 1 || o.changes < 0)
            fail(QStringLiteral("bad argument %1\nusage: startup_bench [--runs=N] [--changes=N] "
                                "[--no-walk] [--offscreen] [--cold] [--verbose] [--client=PATH] "
                                "[--platform=PATH]")
                     .arg(a));
    }
    for (const QString &program : {o.client, o.platform}) {
        if (!QFileInfo(program).isExecutable())
            fail(QStringLiteral("%1 is missing: build the targets orvane and orvane-devplatform")
                     .arg(program));
    }
    return o;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    try {
#if !ORVANE_DEV_OVERRIDES
        fail(QStringLiteral("this build cannot point the client at the stand-in platform: "
                            "configure it with -DORVANE_DEV_OVERRIDES=ON"));
#endif
        Bench bench(parse(app.arguments()));
        return bench.main();
    } catch (const BenchError &e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 1;
    }
}
