// The media controls on a private session bus, driven by the desktop's own client (playerctl)
// and watched from a second bus connection, with a real player controller over libmpv (null
// output) playing WAV files from the fixture server. CTest runs this under
// tests/scripts/with-session-bus.sh; without that bus the test is skipped.
#include "integration/audio/audio_fixture.h"

#include "services/audio/audio_player.h"
#include "services/audio/player_controller.h"
#include "services/media/media_controls.h"
#include "services/media/mpris_service.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <memory>

using namespace orvane;
using namespace std::chrono_literals;

namespace {

// In milliseconds, and used for polling, for playerctl and for bus calls. Waits end as soon as
// their condition holds, so the generous limit costs time just when something fails.
constexpr int kTimeout = 30000; // a loaded 2-core machine decodes slowly at times
// The names are taken from the service itself, so the tests and the service cannot drift apart on
// them.
const QString kService = QString::fromLatin1(MprisService::kServiceName);
const QString kPath = QString::fromLatin1(MprisService::kObjectPath);
const QString kRoot = QString::fromLatin1(MprisService::kRootInterface);
const QString kPlayer = QString::fromLatin1(MprisService::kPlayerInterface);
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Track ids are any text: this one has what object paths do not allow, "_" included.
const QString kOddId = QStringLiteral("tr 0/ä:é-_x.y");

// An exitCode of -1 stands for a playerctl that did not end normally, for instance one killed
// after the timeout.
struct Output {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs playerctl against this process's player. The event loop keeps running meanwhile: this
// very process answers its calls.
Output playerctl(const QStringList &args) {
    QProcess process;
    process.start(QStringLiteral("playerctl"),
                  QStringList{QStringLiteral("--player=orvane")} + args);
    // Polling with qWaitFor keeps this process's event loop turning. Blocking in waitForFinished()
    // here would deadlock until the timeout, since playerctl waits for answers that this same
    // thread has to give.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, kTimeout)) {
        process.kill();
        process.waitForFinished();
    }
    // Trimming drops the newline playerctl prints at the end, so callers can compare with plain
    // text.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(process.readAllStandardError()).trimmed()};
}

// For reading values. The exit code is dropped, so an empty result can mean an absent value; tests
// that care how the command ended use playerctl() instead.
QString playerctlOut(const QStringList &args) {
    return playerctl(args).out;
}

// A nested a{sv} arrives from the bus still marshalled.
QVariantMap asMap(const QVariant &value) {
    // Handles both forms: a marshalled argument is unpacked, a plain map is returned as it is. An
    // invalid value gives an empty map, which is why tests that expect empty metadata first check
    // that the property was there.
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
    return value.toMap();
}

// The messages of the media controls' log category, while it lives.
class MediaLog {
public:
    MediaLog() {
        // The message handler is a plain function without an object, so it finds the list through
        // a static pointer. One MediaLog at a time, therefore. The pointer is set before the
        // handler is installed.
        lines_ = &lines;
        previous_ = qInstallMessageHandler(&MediaLog::handle);
    }
    ~MediaLog() {
        // The old handler goes back first, then the pointer is cleared, so handle() is no longer
        // installed when its target list disappears.
        qInstallMessageHandler(previous_);
        lines_ = nullptr;
    }
    QStringList lines;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text) {
        // Filters by category name, so messages from Qt or from other parts of the application do
        // not disturb the counts.
        if (lines_ && context.category && QByteArray(context.category) == "orvane.media")
            lines_->append(text);
        // Each message also goes on to the handler that was there before, so collecting lines does
        // not take them out of the test output.
        if (previous_)
            previous_(type, context, text);
    }
    static inline QStringList *lines_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
};

} // namespace

// What a desktop panel sees: the player's announcements on the bus.
class BusWatcher : public QObject {
    Q_OBJECT

public:
    // A QDBusConnection is a handle, so the copy kept here refers to the same bus connection as
    // the caller's.
    explicit BusWatcher(QDBusConnection bus)
        : bus_(std::move(bus)) {
        // The empty service name accepts the signal from whichever sender uses this object path.
        // The SLOT texts must name the slots' exact parameter types, since they are matched at run
        // time and a mismatch is not a compile error.
        bus_.connect(QString(), kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                     SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
        bus_.connect(QString(), kPath, kPlayer, QStringLiteral("Seeked"), this,
                     SLOT(onSeeked(qlonglong)));
    }
    ~BusWatcher() override {
        // Takes back both subscriptions with the same arguments. The observer connection is shared
        // by the tests and lives on, so each watcher has to leave it as it found it.
        bus_.disconnect(QString(), kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                        SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
        bus_.disconnect(QString(), kPath, kPlayer, QStringLiteral("Seeked"), this,
                        SLOT(onSeeked(qlonglong)));
    }

    // This list and the next two run in parallel: entry i of each belongs to the same signal.
    QStringList interfaces;      // of each PropertiesChanged, in order
    QList<QVariantMap> changes;  // changed properties of each
    QList<QStringList> invalids; // invalidated names of each
    QList<qlonglong> seeks;

    // Empties the three parallel lists together, so their indexes still agree afterwards, and
    // forgets the seeks too. Tests call it to look at one step on its own.
    void clear() {
        interfaces.clear();
        changes.clear();
        invalids.clear();
        seeks.clear();
    }
    // The last announced value of a property, or an invalid QVariant.
    QVariant last(const QString &name) const {
        // Walks from the newest signal back, skipping those that do not carry the property. With
        // Volume 0.5 announced first and a pause after it, last("Volume") still gives 0.5.
        for (qsizetype i = changes.size() - 1; i >= 0; --i)
            if (changes.at(i).contains(name))
                return changes.at(i).value(name);
        return {};
    }

private slots:
    void onPropertiesChanged(const QString &interface, const QVariantMap &changed,
                             const QStringList &invalidated) {
        interfaces.append(interface);
        changes.append(changed);
        invalids.append(invalidated);
    }
    // Positions on the bus are in microseconds, while the player counts in milliseconds: a seek to
    // 12000 shows up here as 12'000'000.
    void onSeeked(qlonglong position) { seeks.append(position); }

private:
    QDBusConnection bus_;
};

namespace {

// A player, its media controls and three tracks of 20 s: the first with the odd id, an artist,
// an album and a cover; the second by a band; the third credited to nobody.
struct Rig {
    const double seconds;
    // The order of the members matters, as they are destroyed in reverse: the controls, which hold
    // a plain pointer to the player, go first, then the player, and last the server its tracks are
    // loaded from.
    test::TestHttpServer server;
    std::unique_ptr<PlayerController> player;
    std::unique_ptr<MediaControls> controls;
    // Counted by the two actions below, in place of raising a window or ending the test process.
    int raises = 0;
    int quits = 0;

    explicit Rig(double trackSeconds = 20)
        : seconds(trackSeconds) {
        // An empty getter is passed for the repository, because the tests fill the queue
        // themselves through playFrom().
        player = std::make_unique<PlayerController>(std::make_unique<AudioPlayer>(),
                                                    PlayerController::RepositoryGetter(),
                                                    [] { return false; });
        MediaControls::Actions actions;
        // The actions capture this Rig, so it has to stay where it was built; the tests keep it as
        // a local and neither copy nor move it.
        actions.raise = [this] {
            ++raises;
        };
        actions.quit = [this] {
            ++quits;
        };
        controls = std::make_unique<MediaControls>(player.get(), std::move(actions));
    }

    QList<Track> tracks() {
        Track first = test::makeTrack(kOddId, test::serveWav(server, "first", seconds));
        first.title = QStringLiteral("Midnight Signal");
        // The credits are optional, so an empty summary is put in before its fields are set
        // through the arrow.
        first.artist = ArtistSummary{};
        first.artist->id = QStringLiteral("a1");
        first.artist->name = QStringLiteral("Nova Sky");
        first.album = AlbumSummary{};
        first.album->id = QStringLiteral("al1");
        first.album->title = QStringLiteral("Night Drive");
        // The cover matters as an address only: the test compares the published text, and no image
        // is registered here.
        first.imageUrl = server.url("/covers/first.webp");
        Track second =
            test::makeTrack(QStringLiteral("t1"), test::serveWav(server, "second", seconds));
        second.title = QStringLiteral("Second Wind");
        // A band in place of an artist. Its name is expected to be published as the artist.
        second.band = BandSummary{};
        second.band->id = QStringLiteral("b1");
        second.band->name = QStringLiteral("The Circuits");
        Track third =
            test::makeTrack(QStringLiteral("t2"), test::serveWav(server, "third", seconds));
        third.title = QStringLiteral("Third Rail");
        return {first, second, third};
    }

    // Plays from `index` and waits until the engine plays with a known length.
    bool playFrom(int index) {
        player->playTracks(tracks(), index);
        // Playing alone is not enough. The length is needed as well, since the tests go on to
        // compare the published length and to seek. The result is false on a timeout, so callers
        // wrap the call in QVERIFY.
        return QTest::qWaitFor(
            [&] { return player->status() == PlaybackStatus::Playing && player->durationMs() > 0; },
            kTimeout);
    }

    PlaybackStatus status() const { return player->status(); }
};

// Changes the volume and waits until the watcher has its announcement: the service sends in
// order, so whatever it announced before has arrived too.
bool announceVolume(Rig &rig, const BusWatcher &watcher, double volume) {
    // The value must differ from the last one the watcher saw; with the same value the wait would
    // succeed at once on the old announcement and prove nothing. That is why a test calling this
    // repeatedly goes from 0.5 to 0.6 to 0.7.
    rig.player->setVolume(volume);
    return QTest::qWaitFor([&] { return watcher.last("Volume") == QVariant(volume); }, kTimeout);
}

} // namespace

// Each test builds a Rig, publishes its controls on the private bus and acts from one side:
// through playerctl, through raw calls on the observer connection, or directly on the player. It
// then checks the other sides, namely the controller's state, the properties read back and the
// signals a BusWatcher collected. The service and its clients share one thread, so waits must keep
// the event loop running.
class TestMprisService : public QObject {
    Q_OBJECT

    std::unique_ptr<QDBusConnection> observer_;

    // A property read over the bus, as a client reads it.
    QVariant busProperty(const QString &interface, const QString &name) {
        QDBusMessage get =
            QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
        get << interface << name;
        // BlockWithGui waits while still handling events. A plain blocking call would hang,
        // because the service that has to answer lives in this thread.
        const QDBusMessage reply = observer_->call(get, QDBus::BlockWithGui, kTimeout);
        // An error, a timeout or an empty reply becomes an invalid QVariant, which reads as false,
        // 0 or an empty text.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        // Get wraps its result in a variant, which is taken off here so that callers see the bare
        // value.
        return reply.arguments().constFirst().value<QDBusVariant>().variant();
    }
    // Reads the whole interface in one call, so a test can tell a property that is absent from one
    // that is empty or false. A failed call gives an empty map.
    QVariantMap busProperties(const QString &interface) {
        QDBusMessage getAll =
            QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("GetAll"));
        getAll << interface;
        const QDBusMessage reply = observer_->call(getAll, QDBus::BlockWithGui, kTimeout);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return asMap(reply.arguments().constFirst());
    }
    // Hands back the reply as it came, errors included; the caller decides which type it expects.
    // It sends the method without looking at the Can… properties first, unlike playerctl.
    QDBusMessage busCall(const QString &interface, const QString &method,
                         const QVariantList &args = {}) {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, interface, method);
        call.setArguments(args);
        return observer_->call(call, QDBus::BlockWithGui, kTimeout);
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void trackPathsAreValidAndDistinct_data();
    void trackPathsAreValidAndDistinct();
    void identityAndIdleState();
    void metadataOfTheCurrentTrack_data();
    void metadataOfTheCurrentTrack();
    void transportCommands_data();
    void transportCommands();
    void stopThenPlayStartsOver();
    void positionCommands_data();
    void positionCommands();
    void staleTrackIdIsIgnored();
    void settings_data();
    void settings();
    void changesAreAnnounced();
    void followingClientSeesChanges();
    void seekedOnJumpsOnly();
    void seekedWhenATrackRepeats();
    void openUriIsRefused();
    void raiseAndQuit();
    void takenNameLogsOnceAndPlaybackGoesOn();
};

void TestMprisService::initTestCase() {
    // Checked before the session bus is touched, so a run started by hand does not put a second
    // player on the user's own desktop. A skip in initTestCase() skips the whole class.
    if (qEnvironmentVariable("ORVANE_TEST_SESSION_BUS") != QLatin1String("1"))
        QSKIP("no private session bus here (CTest runs this under "
              "tests/scripts/with-session-bus.sh)");
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("the private session bus cannot be reached");
    // A missing bus skips the tests, but a missing playerctl fails them: with the bus there, the
    // machine is meant to run them.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("playerctl")).isEmpty(),
             "playerctl is missing: scripts/setup-deps installs it");
    // A second connection with a name of its own, so calls and signals really cross the bus and
    // the observer is a different client from the service.
    observer_ = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("observer")));
    QVERIFY(observer_->isConnected());
}

void TestMprisService::cleanupTestCase() {
    // The handle is dropped before the name is disconnected, as Qt keeps a connection open while
    // objects still refer to it.
    observer_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("observer"));
}

// Pairs that a simpler way of making paths from ids would turn into the same path. Two tracks with
// one path would make a client's position command land on the wrong one.
void TestMprisService::trackPathsAreValidAndDistinct_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // Replacing what a path does not allow with "_" would turn both into "a_b".
    QTest::newRow("space and underscore") << "a b"
                                          << "a_b";
    // If "/" becomes "_2f" but "_" is left alone, "a/b" gives "a_2fb", which is the second id
    // itself. The underscore therefore has to be escaped too.
    QTest::newRow("a slash and the text of its escape") << "a/b"
                                                        << "a_2fb";
    QTest::newRow("letter case") << "Ab"
                                 << "ab";
    QTest::newRow("non-ASCII and its look-alike") << "é"
                                                  << "e";
    QTest::newRow("empty and underscore") << ""
                                          << "_";
    QTest::newRow("leading digit and dot") << "1.5"
                                           << "1_5";
    QTest::newRow("the odd id and its plain part") << kOddId << "tr0";
}

void TestMprisService::trackPathsAreValidAndDistinct() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    const QString pa = MprisService::trackPath(a);
    const QString pb = MprisService::trackPath(b);
    for (const QString &p : {pa, pb}) {
        // QDBusObjectPath keeps only valid paths.
        QCOMPARE(QDBusObjectPath(p).path(), p);
        // The MPRIS specification keeps paths under /org/mpris for itself, so a player's track ids
        // have to live elsewhere.
        QVERIFY2(!p.startsWith(QLatin1String("/org/mpris")), qPrintable(p));
    }
    QVERIFY2(pa != pb, qPrintable(pa));
}

void TestMprisService::identityAndIdleState() {
    Rig rig;
    QVERIFY(rig.controls->publish());

    // The list has one player per line, and splitting it asks for the exact name, not for a piece
    // of a longer one.
    QVERIFY(playerctl({QStringLiteral("--list-all")}).out.split('\n').contains("orvane"));
    const QVariantMap root = busProperties(kRoot);
    QCOMPARE(root.value("Identity").toString(), QString("Orvane"));
    QCOMPARE(root.value("DesktopEntry").toString(), QString("orvane"));
    QCOMPARE(root.value("CanQuit").toBool(), true);
    QCOMPARE(root.value("CanRaise").toBool(), true);
    QCOMPARE(root.value("HasTrackList").toBool(), false);
    // A key that is missing also reads as an empty list, so its presence is checked separately.
    // The same goes for Metadata and the Can… flags below.
    QVERIFY(root.contains("SupportedUriSchemes"));
    QVERIFY(root.value("SupportedUriSchemes").toStringList().isEmpty());
    QVERIFY(root.contains("SupportedMimeTypes"));
    QVERIFY(root.value("SupportedMimeTypes").toStringList().isEmpty());

    // Nothing queued.
    QCOMPARE(playerctlOut({"status"}), QString("Stopped"));
    const QVariantMap player = busProperties(kPlayer);
    QCOMPARE(player.value("PlaybackStatus").toString(), QString("Stopped"));
    QVERIFY(player.contains("Metadata"));
    QVERIFY(asMap(player.value("Metadata")).isEmpty());
    QCOMPARE(player.value("Position").toLongLong(), 0);
    QCOMPARE(player.value("Rate").toDouble(), 1.0);
    QCOMPARE(player.value("MinimumRate").toDouble(), 1.0);
    QCOMPARE(player.value("MaximumRate").toDouble(), 1.0);
    QCOMPARE(player.value("Volume").toDouble(), rig.player->volume());
    QCOMPARE(player.value("LoopStatus").toString(), QString("None"));
    QCOMPARE(player.value("Shuffle").toBool(), false);
    for (const char *name : {"CanPlay", "CanPause", "CanSeek", "CanGoNext", "CanGoPrevious"})
        QVERIFY2(player.contains(name) && !player.value(name).toBool(), name);
    // CanControl stays true with an empty queue. It says whether the player can be controlled at
    // all, and the other flags say what is possible now.
    QCOMPARE(player.value("CanControl").toBool(), true);

    // Nothing can be played: the client sees that and does not even ask.
    QVERIFY(playerctl({"play-pause"}).exitCode != 0);
    QVERIFY(playerctl({"next"}).exitCode != 0);
    QCOMPARE(rig.status(), PlaybackStatus::Idle);
    QCOMPARE(rig.player->currentIndex(), -1);
}

void TestMprisService::metadataOfTheCurrentTrack_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("artist"); // empty: none published
    QTest::addColumn<QString>("album");  // empty: none published
    QTest::addColumn<bool>("cover");

    QTest::newRow("artist, album and cover") << 0 << "Midnight Signal"
                                             << "Nova Sky"
                                             << "Night Drive" << true;
    QTest::newRow("a band's track") << 1 << "Second Wind"
                                    << "The Circuits"
                                    << "" << false;
    QTest::newRow("credited to nobody") << 2 << "Third Rail"
                                        << ""
                                        << "" << false;
}

void TestMprisService::metadataOfTheCurrentTrack() {
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QString, artist);
    QFETCH(QString, album);
    QFETCH(bool, cover);

    Rig rig;
    QVERIFY(rig.controls->publish());
    QVERIFY(rig.playFrom(index));
    const Track track = *rig.player->currentTrack();

    // The client prints an object path in quotes.
    const QString trackId = '\'' + MprisService::trackPath(track.id) + '\'';
    QCOMPARE(playerctlOut({"metadata", "mpris:trackid"}), trackId);
    QCOMPARE(playerctlOut({"metadata", "xesam:title"}), title);
    QCOMPARE(playerctlOut({"metadata", "xesam:artist"}), artist);
    QCOMPARE(playerctlOut({"metadata", "xesam:album"}), album);
    // Without a cover the client prints nothing, so the expected text is an empty one.
    QCOMPARE(playerctlOut({"metadata", "mpris:artUrl"}),
             cover ? rig.server.url("/covers/first.webp") : QString());
    const qint64 lengthUs = playerctlOut({"metadata", "mpris:length"}).toLongLong();
    // MPRIS lengths are in microseconds: 20000 ms is published as 20'000'000. The window on the
    // next line allows a second either way around the 20 s file.
    QCOMPARE(lengthUs, rig.player->durationMs() * 1000);
    QVERIFY2(lengthUs > 19'000'000 && lengthUs < 21'000'000, qPrintable(QString::number(lengthUs)));

    // The whole table, as a user reads it.
    const QString table = playerctlOut({"metadata"});
    // Looks for one complete line with the player, the key and the value. MultilineOption lets ^
    // and $ match at line ends, and escaping keeps characters such as the dots in an address from
    // acting as patterns.
    auto row = [&](const QString &key, const QString &value) {
        return QRegularExpression(
                   QStringLiteral("^orvane\\s+%1\\s+%2$")
                       .arg(QRegularExpression::escape(key), QRegularExpression::escape(value)),
                   QRegularExpression::MultilineOption)
            .match(table)
            .hasMatch();
    };
    QVERIFY2(row("xesam:title", title), qPrintable(table));
    QVERIFY2(row("mpris:trackid", trackId), qPrintable(table));
    // Tests the key and not its value: a track without an artist or album must leave the key out
    // altogether, not publish it empty.
    QCOMPARE(table.contains("xesam:artist"), !artist.isEmpty());
    QCOMPARE(table.contains("xesam:album"), !album.isEmpty());
    if (!artist.isEmpty())
        QVERIFY2(row("xesam:artist", artist), qPrintable(table));
    // With three tracks, index 0 has a next one only, index 1 has both, and index 2 has a previous
    // one only.
    QCOMPARE(busProperty(kPlayer, "CanGoNext").toBool(), index < 2);
    QCOMPARE(busProperty(kPlayer, "CanGoPrevious").toBool(), index > 0);
    QCOMPARE(busProperty(kPlayer, "CanSeek").toBool(), true);
}

void TestMprisService::transportCommands_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("pausedFirst");
    // A playerctl command, or a method name sent straight over the bus (a client that does
    // not look at CanGoNext and CanGoPrevious first).
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("index");             // current index afterwards
    QTest::addColumn<PlaybackStatus>("status"); // the controller's status afterwards
    QTest::addColumn<QString>("published");     // what playerctl reads afterwards

    QTest::newRow("play-pause pauses")
        << 0 << false << "play-pause" << 0 << PlaybackStatus::Paused << "Paused";
    QTest::newRow("play-pause resumes")
        << 0 << true << "play-pause" << 0 << PlaybackStatus::Playing << "Playing";
    QTest::newRow("pause") << 0 << false << "pause" << 0 << PlaybackStatus::Paused << "Paused";
    QTest::newRow("pause while paused")
        << 0 << true << "pause" << 0 << PlaybackStatus::Paused << "Paused";
    QTest::newRow("play resumes") << 0 << true << "play" << 0 << PlaybackStatus::Playing
                                  << "Playing";
    QTest::newRow("play while playing")
        << 0 << false << "play" << 0 << PlaybackStatus::Playing << "Playing";
    // Starts from the middle track, so a stop that jumped back to the first one would show up as
    // index 0.
    QTest::newRow("stop keeps the queue")
        << 1 << false << "stop" << 1 << PlaybackStatus::Idle << "Stopped";
    QTest::newRow("next") << 0 << false << "next" << 1 << PlaybackStatus::Playing << "Playing";
    QTest::newRow("next while paused stays paused")
        << 0 << true << "next" << 1 << PlaybackStatus::Paused << "Paused";
    // The capital letter sends this over the bus directly. playerctl would see CanGoNext as false
    // and not ask, so the service's own handling would go untested.
    QTest::newRow("next from the last does nothing")
        << 2 << false << "Next" << 2 << PlaybackStatus::Playing << "Playing";
    QTest::newRow("previous") << 2 << false << "previous" << 1 << PlaybackStatus::Playing
                              << "Playing";
    QTest::newRow("previous from the first does nothing")
        << 0 << false << "Previous" << 0 << PlaybackStatus::Playing << "Playing";
}

void TestMprisService::transportCommands() {
    QFETCH(int, start);
    QFETCH(bool, pausedFirst);
    QFETCH(QString, command);
    QFETCH(int, index);
    QFETCH(PlaybackStatus, status);
    QFETCH(QString, published);

    Rig rig;
    QVERIFY(rig.controls->publish());
    QVERIFY(rig.playFrom(start));
    if (pausedFirst) {
        rig.player->togglePlayPause();
        QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Paused, kTimeout);
        // The controller and the bus must both say Paused before the command is sent, so that the
        // client starts from the same state as the player.
        QTRY_COMPARE_WITH_TIMEOUT(playerctlOut({"status"}), QString("Paused"), kTimeout);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(playerctlOut({"status"}), QString("Playing"), kTimeout);
    }

    // Method names on the bus start with a capital and playerctl commands do not, so the first
    // letter picks the way the command is sent.
    if (command.front().isUpper()) {
        // Handled before its reply went out.
        QCOMPARE(busCall(kPlayer, command).type(), QDBusMessage::ReplyMessage);
    } else {
        const Output result = playerctl({command});
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    }
    // Polled because the engine follows a command with some delay. Skipping while paused, for
    // example, has to load another track before it settles in Paused.
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), status, kTimeout);
    QCOMPARE(rig.player->currentIndex(), index);
    // No command here may change the queue: even after stop there are still three tracks, so play
    // can start again.
    QCOMPARE(rig.player->queueLength(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(playerctlOut({"status"}), published, kTimeout);
    QCOMPARE(playerctlOut({"metadata", "xesam:title"}), rig.player->currentTrack()->title);
}

void TestMprisService::stopThenPlayStartsOver() {
    Rig rig;
    QVERIFY(rig.controls->publish());
    QVERIFY(rig.playFrom(0));
    // Going to 9 s first makes a fresh start distinguishable from a resume: the check below wants
    // less than 5 s after play.
    rig.player->seek(9000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.player->positionMs() >= 9000, kTimeout);

    QCOMPARE(playerctl({"stop"}).exitCode, 0);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Idle, kTimeout);
    // Stop resets the published position too, although the track stays current.
    QCOMPARE(busProperty(kPlayer, "Position").toLongLong(), 0);
    QCOMPARE(busProperty(kPlayer, "PlaybackStatus").toString(), QString("Stopped"));
    // Still the current track: play starts it again from the beginning.
    QCOMPARE(busProperty(kPlayer, "CanPlay").toBool(), true);

    QCOMPARE(playerctl({"play"}).exitCode, 0);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    QCOMPARE(rig.player->currentIndex(), 0);
    QVERIFY2(rig.player->positionMs() < 5000,
             qPrintable(QString::number(rig.player->positionMs())));
    QTRY_COMPARE_WITH_TIMEOUT(playerctlOut({"status"}), QString("Playing"), kTimeout);
}

void TestMprisService::positionCommands_data() {
    QTest::addColumn<QString>("argument"); // of `playerctl position`
    QTest::addColumn<int>("index");        // current index afterwards
    QTest::addColumn<int>("fromMs");       // the position afterwards lies in [fromMs, toMs]
    QTest::addColumn<int>("toMs");
    // The Seeked signal's position in µs; -1: no signal; -2: one within the range.
    QTest::addColumn<qlonglong>("seeked");

    // Each starts at 10 s of the first track (20 s long).
    QTest::newRow("absolute") << "5" << 0 << 5000 << 7500 << qlonglong(5'000'000);
    // 10 s minus 3 s is about 7 s. The track keeps playing until the command arrives, so neither
    // the position nor the announced value can be named exactly, hence a range and -2.
    QTest::newRow("relative back") << "3-" << 0 << 6500 << 9500 << qlonglong(-2);
    QTest::newRow("relative forward") << "4+" << 0 << 13500 << 16500 << qlonglong(-2);
    // 10 s minus 30 s would be -20 s; it is cut off at 0, and 0 is what Seeked announces.
    QTest::newRow("back past the start goes to the start")
        << "30-" << 0 << 0 << 2500 << qlonglong(0);
    // 100 s lies past the 20 s track, so nothing moves: the position stays close to 10 s and runs
    // on.
    QTest::newRow("beyond the length is ignored") << "100" << 0 << 9500 << 13000 << qlonglong(-1);
    // 10 s plus 15 s is 25 s, more than the 20 s there are, so the second track starts. A change
    // of track is announced through its metadata, so no Seeked is expected.
    QTest::newRow("forward past the end skips to the next track")
        << "15+" << 1 << 0 << 3000 << qlonglong(-1);
}

void TestMprisService::positionCommands() {
    QFETCH(QString, argument);
    QFETCH(int, index);
    QFETCH(int, fromMs);
    QFETCH(int, toMs);
    QFETCH(qlonglong, seeked);

    Rig rig;
    QVERIFY(rig.controls->publish());
    QVERIFY(rig.playFrom(0));
    rig.player->seek(10000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.player->positionMs() >= 10000, kTimeout);
    // What a client shows: the position in seconds.
    const double shown = playerctlOut({"position"}).toDouble();
    // The two positions are read at different moments while the track plays, so up to 0.6 s
    // between them is accepted.
    QVERIFY2(std::abs(shown * 1000 - double(rig.player->positionMs())) < 600,
             qPrintable(QString::number(shown)));
    // Created after the seek to 10 s, so that the test's own preparation is not among the jumps it
    // counts.
    BusWatcher watcher(*observer_);

    // The absolute form sends the current track id back: the odd id's path must match.
    const Output result = playerctl({"position", argument});
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QTRY_COMPARE_WITH_TIMEOUT(rig.player->currentIndex(), index, kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(rig.player->positionMs() >= fromMs && rig.player->positionMs() <= toMs,
                             kTimeout);
    // A case that expects no signal has nothing to wait for here; it is settled by the count at
    // the end.
    if (seeked != -1) {
        QTRY_COMPARE_WITH_TIMEOUT(watcher.seeks.size(), 1, kTimeout);
        if (seeked >= 0)
            QCOMPARE(watcher.seeks.constFirst(), seeked);
        else
            QVERIFY(watcher.seeks.constFirst() >= fromMs * 1000LL &&
                    watcher.seeks.constFirst() <= toMs * 1000LL);
    }
    // Reports the engine had queued from before the seek announce nothing more: once they have
    // been weighed, a later announcement arrives with nothing before it.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.controls->settling(), kTimeout);
    // Serves as a marker: signals arrive in the order they were sent, so once the volume is here a
    // stray Seeked sent before it would be here too.
    QVERIFY(announceVolume(rig, watcher, 0.5));
    QCOMPARE(watcher.seeks.size(), seeked == -1 ? 0 : 1);
}

void TestMprisService::staleTrackIdIsIgnored() {
    Rig rig;
    QVERIFY(rig.controls->publish());
    // Starts at the second track, t1, which makes the odd id the one a slow client might still
    // hold.
    QVERIFY(rig.playFrom(1));
    rig.player->seek(10000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.player->positionMs() >= 10000, kTimeout);

    // The previous track's id: the track changed since the client read it.
    QDBusMessage reply =
        busCall(kPlayer, "SetPosition",
                {QVariant::fromValue(QDBusObjectPath(MprisService::trackPath(kOddId))),
                 qlonglong(2'000'000)});
    // Handled before its reply went out: a seek would have moved the position by now.
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    // The refused call asked for 2 s. A position still at 10 s or more shows that it was ignored,
    // although the client got an ordinary reply and no error.
    QVERIFY2(rig.player->positionMs() >= 10000,
             qPrintable(QString::number(rig.player->positionMs())));

    // The current one's works.
    reply = busCall(kPlayer, "SetPosition",
                    {QVariant::fromValue(QDBusObjectPath(MprisService::trackPath("t1"))),
                     qlonglong(2'000'000)});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    // The same 2 s with the current track's path is obeyed, so it was the id that made the
    // difference above.
    QTRY_VERIFY_WITH_TIMEOUT(rig.player->positionMs() < 5000, kTimeout);
}

void TestMprisService::settings_data() {
    QTest::addColumn<QList<QStringList>>("commands");
    QTest::addColumn<QString>("property");   // announced in PropertiesChanged
    QTest::addColumn<QVariant>("announced"); // its announced value
    QTest::addColumn<QString>("field");      // the controller's property
    QTest::addColumn<QVariant>("value");     // its value afterwards

    QTest::newRow("volume") << QList<QStringList>{{"volume", "0.25"}} << "Volume" << QVariant(0.25)
                            << "volume" << QVariant(0.25);
    QTest::newRow("shuffle on") << QList<QStringList>{{"shuffle", "On"}} << "Shuffle"
                                << QVariant(true) << "shuffleEnabled" << QVariant(true);
    // Shuffle is off to begin with, and setting it off again would change nothing and announce
    // nothing. Turning it on first makes the last command a real change; "loop none after track"
    // does the same.
    QTest::newRow("shuffle off again")
        << QList<QStringList>{{"shuffle", "On"}, {"shuffle", "Off"}} << "Shuffle" << QVariant(false)
        << "shuffleEnabled" << QVariant(false);
    QTest::newRow("loop track") << QList<QStringList>{{"loop", "Track"}} << "LoopStatus"
                                << QVariant("Track") << "loopMode"
                                << QVariant::fromValue(LoopMode::One);
    QTest::newRow("loop playlist")
        << QList<QStringList>{{"loop", "Playlist"}} << "LoopStatus" << QVariant("Playlist")
        << "loopMode" << QVariant::fromValue(LoopMode::All);
    QTest::newRow("loop none after track")
        << QList<QStringList>{{"loop", "Track"}, {"loop", "None"}} << "LoopStatus"
        << QVariant("None") << "loopMode" << QVariant::fromValue(LoopMode::Off);
}

void TestMprisService::settings() {
    QFETCH(QList<QStringList>, commands);
    QFETCH(QString, property);
    QFETCH(QVariant, announced);
    QFETCH(QString, field);
    QFETCH(QVariant, value);

    Rig rig;
    QVERIFY(rig.controls->publish());
    BusWatcher watcher(*observer_);
    for (const QStringList &command : commands) {
        const Output result = playerctl(command);
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        // Waits after each command, not just at the end, until the announced value agrees with the
        // one read from the bus. Before the first announcement last() reads as an empty text,
        // which equals none of these values.
        QTRY_COMPARE_WITH_TIMEOUT(watcher.last(property).toString(),
                                  busProperty(kPlayer, property).toString(), kTimeout);
    }
    // The field is read by its property name, so one test body can cover volume, shuffle and loop
    // mode.
    QCOMPARE(rig.player->property(field.toUtf8()), value);
    QCOMPARE(busProperty(kPlayer, property), announced);
    QCOMPARE(watcher.last(property), announced);
    // Read back the way it was set.
    const QString readBack = playerctlOut({commands.constLast().constFirst()});
    // playerctl may print a number with more digits than it was given, so the volume is compared
    // as a number. Shuffle is printed as On or Off, and the loop status as its name.
    if (announced.typeId() == QMetaType::Double)
        QCOMPARE(readBack.toDouble(), announced.toDouble());
    else if (announced.typeId() == QMetaType::Bool)
        QCOMPARE(readBack, announced.toBool() ? QString("On") : QString("Off"));
    else
        QCOMPARE(readBack, announced.toString());
}

void TestMprisService::changesAreAnnounced() {
    Rig rig;
    QVERIFY(rig.controls->publish());
    // Subscribed before playback starts, so the announcements of the start itself are caught.
    BusWatcher watcher(*observer_);
    QVERIFY(rig.playFrom(0));

    QTRY_COMPARE_WITH_TIMEOUT(watcher.last("PlaybackStatus").toString(), QString("Playing"),
                              kTimeout);
    const QVariantMap metadata = asMap(watcher.last("Metadata"));
    QCOMPARE(metadata.value("mpris:trackid").value<QDBusObjectPath>().path(),
             MprisService::trackPath(kOddId));
    QCOMPARE(metadata.value("xesam:title").toString(), QString("Midnight Signal"));
    QCOMPARE(metadata.value("xesam:artist").toStringList(), QStringList{"Nova Sky"});
    QCOMPARE(watcher.last("CanGoNext"), QVariant(true));

    // Normal progress announces nothing: clients run the position on by themselves. What the
    // start announced has arrived once a later announcement has.
    QVERIFY(announceVolume(rig, watcher, 0.5));
    // Everything from the start is here and can be thrown away, which makes the following stretch
    // of playback countable from zero.
    watcher.clear();
    const qint64 from = rig.player->positionMs();
    // A second and a half of plain playback, long enough for the position to move on several
    // times.
    QTRY_VERIFY_WITH_TIMEOUT(rig.player->positionMs() > from + 1500, kTimeout);
    QVERIFY(announceVolume(rig, watcher, 0.6));
    // One signal in total, and it is the marker's own. If others came, the failure text lists the
    // properties of the first.
    QVERIFY2(watcher.changes.size() == 1,
             qPrintable(QStringList(watcher.changes.value(0).keys()).join(',')));
    QCOMPARE(watcher.changes.constFirst().keys(), QStringList{"Volume"});
    QVERIFY(watcher.seeks.isEmpty());
    watcher.clear();

    // A pause from the application's own view: only the status changes.
    rig.player->togglePlayPause();
    // Exactly one signal with one property: a pause must not send the metadata again along with
    // the status.
    QTRY_COMPARE_WITH_TIMEOUT(watcher.changes.size(), 1, kTimeout);
    QCOMPARE(watcher.changes.constFirst().keys(), QStringList{"PlaybackStatus"});
    QCOMPARE(watcher.last("PlaybackStatus").toString(), QString("Paused"));

    // The next track, still paused: new metadata, and now there is a previous one.
    watcher.clear();
    rig.player->skipToNext();
    // The metadata is announced as a whole, so the new track is recognised by its path inside the
    // announced map.
    QTRY_COMPARE_WITH_TIMEOUT(
        asMap(watcher.last("Metadata")).value("mpris:trackid").value<QDBusObjectPath>().path(),
        MprisService::trackPath("t1"), kTimeout);
    QCOMPARE(watcher.last("CanGoPrevious"), QVariant(true));
    // The skip has to settle before the marker is sent, so that a brief Playing on the way would
    // already be among the collected changes.
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Paused, kTimeout);
    QVERIFY(announceVolume(rig, watcher, 0.7));
    for (const QVariantMap &change : std::as_const(watcher.changes))
        QVERIFY2(!change.contains("PlaybackStatus") ||
                     change.value("PlaybackStatus").toString() == "Paused",
                 "a skip while paused must not announce playing");

    // Clearing the queue: stopped, no metadata.
    watcher.clear();
    rig.player->clearQueue();
    QTRY_COMPARE_WITH_TIMEOUT(watcher.last("PlaybackStatus").toString(), QString("Stopped"),
                              kTimeout);
    // An announced empty map and no announcement look the same through asMap(), so the value's
    // validity is checked first.
    QVERIFY(watcher.last("Metadata").isValid());
    QVERIFY(asMap(watcher.last("Metadata")).isEmpty());
    QCOMPARE(watcher.last("CanPlay"), QVariant(false));

    // Covers the signals since the last clear(): clearing the queue concerns the player interface
    // and none of the root one.
    for (qsizetype i = 0; i < watcher.interfaces.size(); ++i)
        QCOMPARE(watcher.interfaces.at(i), kPlayer);
    // The position is not announced as a property change; jumps are told through Seeked, and
    // clients work out the rest from the status.
    QVERIFY(watcher.last("Position").isNull());
}

void TestMprisService::followingClientSeesChanges() {
    Rig rig;
    QVERIFY(rig.controls->publish());
    QVERIFY(rig.playFrom(0));

    // A client that keeps listening prints each change of the status.
    QProcess follow;
    follow.start(
        QStringLiteral("playerctl"),
        {QStringLiteral("--player=orvane"), QStringLiteral("--follow"), QStringLiteral("status")});
    QVERIFY(follow.waitForStarted());
    QString printed;
    // Output arrives in pieces, so what was read is gathered and split anew each time. A line not
    // printed yet reads as an empty text through value(), which lets the checks poll safely past
    // the end.
    auto lines = [&] {
        printed += QString::fromUtf8(follow.readAllStandardOutput());
        return printed.split('\n', Qt::SkipEmptyParts);
    };
    QTRY_COMPARE_WITH_TIMEOUT(lines().value(0), QString("Playing"), kTimeout);
    // Toggled only once the line before has been printed, so quick changes cannot merge into one
    // for the client.
    rig.player->togglePlayPause();
    QTRY_COMPARE_WITH_TIMEOUT(lines().value(1), QString("Paused"), kTimeout);
    rig.player->togglePlayPause();
    QTRY_COMPARE_WITH_TIMEOUT(lines().value(2), QString("Playing"), kTimeout);
    // With --follow the client keeps running until it is stopped, so the test has to end it.
    follow.kill();
    follow.waitForFinished();
}

void TestMprisService::seekedOnJumpsOnly() {
    Rig rig;
    QVERIFY(rig.controls->publish());
    QVERIFY(rig.playFrom(0));
    BusWatcher watcher(*observer_);

    // A seek from the application's own progress bar.
    rig.player->seek(12000);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.seeks.size(), 1, kTimeout);
    // The announcement names the target exactly, 12000 ms as 12'000'000, and not wherever playback
    // had got to.
    QCOMPARE(watcher.seeks.constFirst(), 12'000'000);
    const qlonglong read = busProperty(kPlayer, "Position").toLongLong();
    // The property, unlike the signal, follows the playback, so it may be up to two seconds
    // further on.
    QVERIFY2(read >= 12'000'000 && read < 14'000'000, qPrintable(QString::number(read)));

    // And back, while paused.
    rig.player->togglePlayPause();
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Paused, kTimeout);
    // Paused playback reports no progress of its own, so the announcement must come from the jump
    // itself.
    rig.player->seek(3000);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.seeks.size(), 2, kTimeout);
    QCOMPARE(watcher.seeks.at(1), 3'000'000);

    // Two more in a row: where the last one landed is announced, once the first has settled.
    rig.player->seek(5000);
    // Sent before the event loop has run again, while the first seek is still unsettled. The two
    // give one signal together, the third in the list, and it holds 15 s and not 5 s.
    rig.player->seek(15000);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.seeks.size(), 3, kTimeout);
    QCOMPARE(watcher.seeks.at(2), 15'000'000);

    // A change of track is no seek, and neither is playing on.
    rig.player->togglePlayPause();
    rig.player->skipToNext();
    QTRY_COMPARE_WITH_TIMEOUT(rig.player->currentIndex(), 1, kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(rig.status(), PlaybackStatus::Playing, kTimeout);
    // Lets the new track run for a while, so that both the fall of the position to its start and
    // the progress after it had their chance to be taken for a jump.
    QTRY_VERIFY_WITH_TIMEOUT(rig.player->positionMs() > 1500, kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.controls->settling(), kTimeout);
    QVERIFY(announceVolume(rig, watcher, 0.5));
    QCOMPARE(watcher.seeks.size(), 3);
}

void TestMprisService::seekedWhenATrackRepeats() {
    // Short tracks, so the end is reached after two and a half seconds of playing instead of
    // twenty.
    Rig rig(2.5);
    QVERIFY(rig.controls->publish());
    // Two steps lead from the starting mode to repeating one track, which the comparison below
    // confirms before anything depends on it.
    rig.player->cycleLoopMode();
    rig.player->cycleLoopMode();
    QCOMPARE(rig.player->loopMode(), LoopMode::One);
    QVERIFY(rig.playFrom(0));
    BusWatcher watcher(*observer_);

    // The track starts over: its position jumps back without a seek of anyone's.
    QTRY_VERIFY_WITH_TIMEOUT(!watcher.seeks.isEmpty(), kTimeout);
    // Less than half a second in microseconds: the signal must name the start of the track, not
    // the end it came from.
    QVERIFY2(watcher.seeks.constFirst() < 500'000,
             qPrintable(QString::number(watcher.seeks.constFirst())));
    QCOMPARE(rig.player->currentIndex(), 0);
}

void TestMprisService::openUriIsRefused() {
    Rig rig;
    QVERIFY(rig.controls->publish());
    // The service lists no URI schemes, and accordingly answers with an error reply instead of
    // silently ignoring the address. The queue stays empty.
    const QDBusMessage reply = busCall(kPlayer, "OpenUri", {QStringLiteral("file:///tmp/a.mp3")});
    QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(reply.errorName(), QString("org.freedesktop.DBus.Error.NotSupported"));
    QCOMPARE(rig.player->queueLength(), 0);
}

void TestMprisService::raiseAndQuit() {
    Rig rig;
    QVERIFY(rig.controls->publish());
    QCOMPARE(busCall(kRoot, "Raise").type(), QDBusMessage::ReplyMessage);
    // No waiting needed: raising has happened by the time the reply is here. Quit below is the
    // other way round and has to be polled.
    QCOMPARE(rig.raises, 1);
    QCOMPARE(rig.quits, 0);
    // The reply goes out before the application starts to end.
    QCOMPARE(busCall(kRoot, "Quit").type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE_WITH_TIMEOUT(rig.quits, 1, kTimeout);
    // Each command runs its own action, so quitting has not raised the window a second time.
    QCOMPARE(rig.raises, 1);
}

void TestMprisService::takenNameLogsOnceAndPlaybackGoesOn() {
    const QString holderName = QStringLiteral("holder");
    QDBusConnection holder = QDBusConnection::connectToBus(QDBusConnection::SessionBus, holderName);
    // The name is taken by a separate connection before the Rig exists, so publish() meets a bus
    // where another program already seems to be running.
    QVERIFY(holder.registerService(kService));
    {
        // Declared before the Rig, so it still collects while the controls are being destroyed.
        // The braces end both before the name is given back.
        MediaLog log;
        Rig rig;
        // Failing to get the name is an ordinary false, and isPublished() agrees with it.
        QVERIFY(!rig.controls->publish());
        QVERIFY(!rig.controls->isPublished());
        // One line for the failure, naming the service and saying that the name is taken.
        QCOMPARE(log.lines.size(), 1);
        QVERIFY2(log.lines.constFirst().contains(kService) &&
                     log.lines.constFirst().contains("taken"),
                 qPrintable(log.lines.constFirst()));
        // The one who holds the name still answers for it, and playback is untouched.
        QVERIFY(rig.playFrom(1));
        QCOMPARE(rig.player->currentIndex(), 1);
        // Playing a track changes status and metadata, which must not log the failure again for
        // controls that are not published.
        QCOMPARE(log.lines.size(), 1);
    }
    // The name is released and the connection closed before the next publish(), which can then
    // succeed on the same bus.
    holder.unregisterService(kService);
    QDBusConnection::disconnectFromBus(holderName);

    // Once the name is free, a new start takes it.
    Rig rig;
    QVERIFY(rig.controls->publish());
    QCOMPARE(playerctlOut({"status"}), QString("Stopped"));
}

QTEST_MAIN(TestMprisService)
#include "mpris_service.moc"
