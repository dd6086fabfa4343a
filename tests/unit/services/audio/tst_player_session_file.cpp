// The player's session file as text: what is written reads back whole, and a damaged file is
// refused whole with a reason that names the first fault.
#include "services/audio/player_session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

// These tests put a PlayerSession through its two forms, JSON text in memory and a file on disk.
// The helpers here build the text by hand, so one field can be spoiled at a time while the rest
// stays valid, and build tracks for sessions that are written by the code under test. A refusal is
// checked by its empty result and by the reason, which names the field at fault. The disk tests go
// through save() and load(), each in a temporary folder of its own.
Track makeTrack(const QString &id) {
    Track t;
    t.id = id;
    t.title = QStringLiteral("Track ") + id;
    t.audioUrl = QStringLiteral("http://127.0.0.1:1/music-files/") + id + QStringLiteral(".wav");
    return t;
}

// A whole session of two tracks, where `field` (if given) is replaced by `value`, or left out
// when `value` is empty.
QByteArray sessionText(const QString &field = {}, const QByteArray &value = {}) {
    // A list rather than a map, so the fields are written in this order. The values are raw JSON
    // text and fit together: two tracks, index 1 and an order naming 0 and 1 once each.
    const QList<std::pair<QString, QByteArray>> fields{
        {"version", "1"},
        {"queue", R"([{"id":"t0","title":"Zero","durationSeconds":4,)"
                  R"("playCount":0,"audioUrl":"http://127.0.0.1:1/t0.wav","imageUrl":null,)"
                  R"("releaseDate":null,"isExplicit":false,"artistId":null,)"
                  R"("genreId":null,"artist":null,"album":null,"band":null},)"
                  R"({"id":"t1","title":"One","durationSeconds":4,)"
                  R"("playCount":0,"audioUrl":"http://127.0.0.1:1/t1.wav","imageUrl":null,)"
                  R"("releaseDate":null,"isExplicit":false,"artistId":null,)"
                  R"("genreId":null,"artist":null,"album":null,"band":null}])"},
        {"currentIndex", "1"},
        {"positionMs", "1500"},
        {"volume", "0.4"},
        {"shuffleEnabled", "true"},
        {"shuffleOrder", "[1,0]"},
        {"loopMode", "\"all\""},
    };
    QByteArray out = "{";
    for (const auto &[name, text] : fields) {
        // With no arguments `field` is empty and matches none of the names, so nothing is left out
        // and the text is whole.
        if (name == field && value.isEmpty())
            continue;
        // Size 1 means only the opening brace is there. Testing the size instead of the loop
        // position keeps the commas right when "version", the first field, is left out.
        if (out.size() > 1)
            out += ',';
        // `value` goes in unquoted, so a caller who wants a JSON text must bring the quotes:
        // "\"1\"" gives "version":"1", while "2" gives "version":2.
        out += '"' + name.toUtf8() + "\":" + (name == field ? value : text);
    }
    return out + '}';
}

// One track of the queue with `key` replaced by `value` (or left out when empty).
QByteArray queueWithTrack(const QByteArray &key, const QByteArray &value) {
    // A key missing from this list changes nothing, so a new row for another field needs that
    // field added here first.
    QList<std::pair<QByteArray, QByteArray>> fields{
        {"id", "\"t0\""},
        {"title", "\"Zero\""},
        {"durationSeconds", "4"},
        {"playCount", "0"},
        {"audioUrl", "\"http://127.0.0.1:1/t0.wav\""},
        {"isExplicit", "false"},
        {"releaseDate", "null"},
        {"artist", "null"},
    };
    QByteArray out = "[{";
    bool first = true;
    for (const auto &[name, text] : fields) {
        // An empty value drops the field altogether; to write an empty text, pass the two quotes
        // "\"\"".
        if (name == key && value.isEmpty())
            continue;
        if (!first)
            out += ',';
        // Set only after a field is really written: with "id" left out, "title" comes first and
        // gets no comma before it.
        first = false;
        out += '"' + name + "\":" + (name == key ? value : text);
    }
    return out + "}]";
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// its namesake, which then runs once per row.
class TestPlayerSessionFile : public QObject {
    Q_OBJECT

private slots:
    void wholeSessionReadsBack();
    void damagedTextIsRefusedWhole_data();
    void damagedTextIsRefusedWhole();
    void trackRecordsComeBackWhole();
    void filesOnDisk_data();
    void filesOnDisk();
};

void TestPlayerSessionFile::wholeSessionReadsBack() {
    QString reason;
    const std::optional<PlayerSession> s = PlayerSession::fromJson(sessionText(), &reason);
    // QVERIFY2 returns from the test when the session is refused, so the lines below never look
    // into an empty optional.
    QVERIFY2(s, qPrintable(reason));
    QCOMPARE(s->queue.size(), 2);
    QCOMPARE(s->queue.at(1).title, QString("One"));
    QCOMPARE(s->currentIndex, 1);
    QCOMPARE(s->positionMs, 1500);
    QCOMPARE(s->volume, 0.4);
    QVERIFY(s->shuffleEnabled);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(s->shuffleOrder, (QList<int>{1, 0}));
    QCOMPARE(s->loopMode, LoopMode::All);

    // An empty queue has no current entry.
    const QByteArray empty = R"({"version":1,"queue":[],"currentIndex":-1,"positionMs":0,)"
                             R"("volume":1,"shuffleEnabled":false,"shuffleOrder":[],)"
                             R"("loopMode":"off"})";
    // Index -1 passes here only because the queue is empty; the table below has it refused for a
    // queue of two. The volume is a bare 1, so whole numbers count as well and the upper end
    // belongs to the range.
    const std::optional<PlayerSession> none = PlayerSession::fromJson(empty, &reason);
    QVERIFY2(none, qPrintable(reason));
    QVERIFY(none->queue.isEmpty());
    QCOMPARE(none->currentIndex, -1);
}

// Each row spoils one thing. The expected reason may be just a part of the message, enough to tell
// which check refused the text.
void TestPlayerSessionFile::damagedTextIsRefusedWhole_data() {
    QTest::addColumn<QString>("field"); // replaced in a whole session; "-" writes `text` alone
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty") << "-" << QByteArray("") << "empty";
    // Two thirds of the text still open with a brace but never reach the closing one, so the
    // parser fails before a field is looked at.
    QTest::newRow("truncated") << "-" << sessionText().left(sessionText().size() * 2 / 3)
                               << "not JSON";
    QTest::newRow("not an object") << "-" << QByteArray("[1,2]") << "not an object";
    QTest::newRow("unknown version") << "version" << QByteArray("2") << "version 2 is not 1";
    // The right number in the wrong type is refused too, and the quotes in the reason tell it
    // apart from a plain 1.
    QTest::newRow("version as text") << "version" << QByteArray("\"1\"") << "version \"1\"";
    // An empty QByteArray makes sessionText() leave the field out, and the reason then prints
    // "(none)" in place of a value.
    QTest::newRow("no version") << "version" << QByteArray() << "version (none) is not 1";
    QTest::newRow("queue not a list") << "queue" << QByteArray("{}") << "queue is not a list";
    QTest::newRow("volume as text")
        << "volume" << QByteArray("\"0.4\"") << "volume is not a number from 0 to 1";
    QTest::newRow("volume out of range")
        << "volume" << QByteArray("1.5") << "volume is not a number from 0 to 1";
    QTest::newRow("negative volume")
        << "volume" << QByteArray("-0.1") << "volume is not a number from 0 to 1";
    // 1.0 equals a whole number but is written as a real, and the written form decides.
    QTest::newRow("index as a real")
        << "currentIndex" << QByteArray("1.0") << "currentIndex is not a whole number";
    // Entries of a queue of two are 0 and 1, so 2 is the first index past the end.
    QTest::newRow("index out of range")
        << "currentIndex" << QByteArray("2") << "currentIndex 2 is outside the queue of 2";
    QTest::newRow("no current entry in a queue")
        << "currentIndex" << QByteArray("-1") << "currentIndex -1 is outside the queue of 2";
    QTest::newRow("negative position")
        << "positionMs" << QByteArray("-5") << "positionMs is negative";
    QTest::newRow("no position") << "positionMs" << QByteArray()
                                 << "positionMs is not a whole number";
    QTest::newRow("shuffle as text")
        << "shuffleEnabled" << QByteArray("\"yes\"") << "shuffleEnabled is not true or false";
    QTest::newRow("unknown loop mode")
        << "loopMode" << QByteArray("\"twice\"") << "loopMode \"twice\" is unknown";
    QTest::newRow("no loop mode") << "loopMode" << QByteArray() << "loopMode is not a text";
    // The length is right, two for two, so only a check for repeats can catch that entry 1 is
    // never named.
    QTest::newRow("shuffle order repeats an entry")
        << "shuffleOrder" << QByteArray("[0,0]")
        << "shuffleOrder is not an order of the queue's entries";
    // A wrong length has its own reason, apart from that for a list of the right length with wrong
    // entries.
    QTest::newRow("shuffle order too short")
        << "shuffleOrder" << QByteArray("[0]") << "shuffleOrder does not list the queue's entries";
    // Two different numbers, but 2 lies just past the last entry.
    QTest::newRow("shuffle order outside the queue")
        << "shuffleOrder" << QByteArray("[1,2]")
        << "shuffleOrder is not an order of the queue's entries";
    // The texts hold valid indexes, yet they are not converted to numbers.
    QTest::newRow("shuffle order of texts")
        << "shuffleOrder" << QByteArray(R"(["1","0"])")
        << "shuffleOrder is not an order of the queue's entries";
    QTest::newRow("a track of the wrong shape")
        << "queue" << QByteArray(R"(["t0","t1"])") << "queue[0] is not an object";
    // This and the rows below put a queue of one track beside the untouched index 1 and order
    // [1,0], which no longer fit it. The expected reason still speaks of queue[0], so the tracks
    // have to be checked before the fields that refer to them.
    QTest::newRow("a track without an audio address")
        << "queue" << queueWithTrack("audioUrl", "null") << "queue[0] has no audio address";
    QTest::newRow("a track with an empty audio address")
        << "queue" << queueWithTrack("audioUrl", "\"\"") << "queue[0] has no audio address";
    // A missing id and an empty one are told apart: the first is "not a text", the next row's is
    // "empty".
    QTest::newRow("a track without an id")
        << "queue" << queueWithTrack("id", {}) << "queue[0].id is not a text";
    QTest::newRow("a track with an empty id")
        << "queue" << queueWithTrack("id", "\"\"") << "queue[0].id is empty";
    QTest::newRow("a negative length") << "queue" << queueWithTrack("durationSeconds", "-1")
                                       << "queue[0].durationSeconds is negative";
    QTest::newRow("a release date that is no date")
        << "queue" << queueWithTrack("releaseDate", "\"soon\"")
        << "queue[0].releaseDate is not a date";
    // A null artist is valid and means there is none; a list in its place is refused.
    QTest::newRow("an artist of the wrong shape")
        << "queue" << queueWithTrack("artist", "[]") << "queue[0].artist is not an object";
    // The fault lies one level deeper, and the reason gives the whole path to it.
    QTest::newRow("an artist without a name")
        << "queue" << queueWithTrack("artist", R"({"id":"a","isAi":true,"isGroup":false})")
        << "queue[0].artist.name is not a text";
}

void TestPlayerSessionFile::damagedTextIsRefusedWhole() {
    QFETCH(QString, field);
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);

    // With "-" the row's text is the whole input; otherwise it takes the place of one field in a
    // valid session.
    const QByteArray bytes = field == "-" ? text : sessionText(field, text);
    QString why;
    QVERIFY(!PlayerSession::fromJson(bytes, &why));
    // On failure both texts are printed, the reason given and the one expected.
    QVERIFY2(why.contains(reason), qPrintable(why + " / " + reason));
    // Without a place for the reason it is refused all the same.
    QVERIFY(!PlayerSession::fromJson(bytes, nullptr));
}

// Takes a track with its optional parts filled and one without them through toJson() and
// fromJson(), then compares field by field.
void TestPlayerSessionFile::trackRecordsComeBackWhole() {
    Track t = makeTrack("t9");
    t.releaseDate = QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7), Qt::UTC);
    // A tab, quotes and a letter outside ASCII have to be escaped or encoded in JSON and come back
    // as the same characters.
    t.title = QStringLiteral("Tab\there \"quoted\" \u00e9");
    t.duration = std::chrono::seconds(215);
    t.playCount = 1234567;
    t.imageUrl = QStringLiteral("http://127.0.0.1:1/covers/t9_md.webp");
    t.isExplicit = true;
    t.artistId = QStringLiteral("a1");
    t.genreId = QStringLiteral("g2");
    // The summary must exist before its fields can be set through the arrow; the album and band
    // below follow the same order.
    t.artist = ArtistSummary{};
    t.artist->id = QStringLiteral("a1");
    t.artist->name = QStringLiteral("Nova");
    t.artist->isAi = true;
    t.artist->isGroup = true;
    t.album = AlbumSummary{};
    t.album->id = QStringLiteral("al1");
    t.album->title = QStringLiteral("Night");
    t.band = BandSummary{};
    t.band->id = QStringLiteral("b1");
    t.band->name = QStringLiteral("Circuits");
    t.band->imageUrl = QStringLiteral("http://127.0.0.1:1/b1.webp");

    PlayerSession s;
    // The second track has only the fields makeTrack() sets, to show that absent parts stay
    // absent.
    s.queue = {t, makeTrack("t8")};
    s.currentIndex = 1;
    s.positionMs = 42;
    s.volume = 0.7;
    // fromJson() refuses an order that does not name each entry once, so this must change along
    // with the queue.
    s.shuffleOrder = {1, 0};
    s.loopMode = LoopMode::One;
    QString reason;
    const std::optional<PlayerSession> back = PlayerSession::fromJson(s.toJson(), &reason);
    QVERIFY2(back, qPrintable(reason));
    const Track &r = back->queue.at(0);
    QCOMPARE(r.id, t.id);
    QCOMPARE(r.title, t.title);
    QCOMPARE(r.duration, t.duration);
    QCOMPARE(r.playCount, t.playCount);
    QCOMPARE(r.audioUrl, t.audioUrl);
    QCOMPARE(r.imageUrl, t.imageUrl);
    QCOMPARE(r.releaseDate, t.releaseDate);
    QCOMPARE(r.isExplicit, true);
    QCOMPARE(r.artistId, t.artistId);
    QCOMPARE(r.genreId, t.genreId);
    QCOMPARE(r.artist->name, QString("Nova"));
    QVERIFY(r.artist->isAi && r.artist->isGroup);
    QCOMPARE(r.album->title, QString("Night"));
    QCOMPARE(r.band->imageUrl, t.band->imageUrl);
    // Absent summaries must come back as absent, not as objects with empty fields.
    QVERIFY(!back->queue.at(1).artist && !back->queue.at(1).album && !back->queue.at(1).band);
    QVERIFY(!back->queue.at(1).releaseDate);
    QCOMPARE(back->currentIndex, 1);
    QCOMPARE(back->positionMs, 42);
    QCOMPARE(back->volume, 0.7);
    QCOMPARE(back->shuffleOrder, (QList<int>{1, 0}));
    QCOMPARE(back->loopMode, LoopMode::One);
}

void TestPlayerSessionFile::filesOnDisk_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty: it loads
    QTest::newRow("written by save") << "saved"
                                     << "";
    QTest::newRow("no file") << "missing"
                             << "no file";
    QTest::newRow("too large") << "large"
                               << "too large";
    // The reason is left open: the load must fail with some text, but which one is not compared.
    QTest::newRow("a folder in its place") << "folder"
                                           << "";
}

void TestPlayerSessionFile::filesOnDisk() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // The "nested" folder does not exist yet, so the "saved" row passes only if save() creates it.
    const QString file = dir.filePath("nested/player-session.json");
    PlayerSession s;
    s.queue = {makeTrack("t0")};
    s.currentIndex = 0;
    // One track, index 0 and order {0} agree with each other, as load() has to accept them again.
    s.shuffleOrder = {0};
    if (kind == "saved") {
        QString error;
        QVERIFY2(s.save(file, &error), qPrintable(error));
        // The write leaves no partial file beside it.
        QCOMPARE(QDir(dir.filePath("nested")).entryList(QDir::Files),
                 QStringList{"player-session.json"});
    } else if (kind == "large") {
        QVERIFY(QDir().mkpath(dir.filePath("nested")));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 17 * 1024 * 1024 is 17,825,792 bytes. The file holds no session text either, so the
        // expected "too large" shows that the size is judged before the content. The file is
        // closed at the end of this block, before load() opens it.
        QVERIFY(f.resize(17 * 1024 * 1024));
    } else if (kind == "folder") {
        // Makes a folder under the session file's own name, not only its parent.
        QVERIFY(QDir().mkpath(file));
        // Nothing can be written where a folder is, and nothing read from it.
        QString error;
        QVERIFY(!s.save(file, &error));
        QVERIFY(!error.isEmpty());
    }
    QString why;
    // Reached for all four kinds; for "missing" nothing was created before it.
    const std::optional<PlayerSession> back = PlayerSession::load(file, &why);
    if (kind == "saved") {
        QVERIFY2(back, qPrintable(why));
        QCOMPARE(back->queue.constFirst().id, QString("t0"));
        // The checks after this block are for loads that must fail.
        return;
    }
    QVERIFY(!back);
    QVERIFY(!why.isEmpty());
    if (!reason.isEmpty())
        QCOMPARE(why, reason);
}

// A core application without a GUI is enough here. The .moc include below is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPlayerSessionFile)
#include "tst_player_session_file.moc"
