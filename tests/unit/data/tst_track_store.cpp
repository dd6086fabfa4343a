// The track cache built from a body that arrives in pieces must equal the one built from the
// whole parsed answer: same elements, lookups, search matches and failure, whatever the
// chunk boundaries cut through (strings, escapes, multi-byte characters, nesting).
#include "data/datasources/track_store.h"
#include "fixtures/await.h"
#include "services/api/api_client.h"

#include <QTest>
#include <algorithm>

using namespace orvane;

namespace {

QString messageOf(const std::exception_ptr &error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

QStringList lines(const QHash<QString, QList<qsizetype>> &lookup, const QString &name) {
    QStringList out;
    for (auto it = lookup.cbegin(); it != lookup.cend(); ++it) {
        QStringList positions;
        for (qsizetype i : it.value())
            positions << QString::number(i);
        out << name + ' ' + it.key() + ": " + positions.join(',');
    }
    out.sort();
    return out;
}

// Everything a use of the cache can see.
QStringList describe(const TrackStore &store) {
    QStringList out;
    for (qsizetype i = 0; i < store.size(); ++i) {
        const QByteArrayView t = store.text(i);
        out << JsonValue::parse(std::string_view(t.data(), size_t(t.size()))).toJson();
    }
    out << lines(store.byFlatAlbum, "flat") << lines(store.byRecordAlbum, "record");
    QStringList ids;
    for (auto it = store.lastById.cbegin(); it != store.lastById.cend(); ++it)
        ids << "id " + it.key() + ": " + QString::number(it.value());
    ids.sort();
    out << ids << "error: " + messageOf(store.readError);
    for (const QString &needle : QStringList{"", "rock", "ann", "STRASSE", "zz"}) {
        QStringList found;
        store.search.forEachMatch(needle, [&](qsizetype i) {
            found << QString::number(i);
            return true;
        });
        out << "search " + needle + ": " + found.join(',');
    }
    return out;
}

template <typename Build>
QStringList outcome(Build build) {
    try {
        return describe(*build());
    } catch (const std::exception &e) {
        return {"throws: " + QString::fromUtf8(e.what())};
    }
}

const QByteArray kJson = "application/json";

} // namespace

class TestTrackStore : public QObject {
    Q_OBJECT

private slots:
    void piecesReadLikeTheWholeAnswer_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("split"); // read element by element, not as a whole at the end

        // Repeated shapes with other values (read by keys alone), nested and flat albums.
        QTest::newRow("compact list")
            << QByteArray(R"([{"id":1,"title":"Rock On","artist":{"id":1,"name":"Ann"},)"
                          R"("album_id":7},{"id":2,"title":"rock off","artist":{"id":2,)"
                          R"("name":"Bob"},"album_id":7},{"id":1,"title":"Stra\u00dfe",)"
                          R"("artist":{"id":3,"name":"Annika"},"album_id":8},)"
                          R"({"id":"x","album":{"id":7},"title":"nested"},)"
                          R"({"id":"y","album":{"id":8},"title":"ROCK"}])")
            << kJson << true;
        QTest::newRow("whitespace and tricky strings")
            << QByteArray("\r\n [\n\t{ \"id\" : \"a{[\\\"]}\",\n  \"title\" : \"back\\\\\",\n"
                          "  \"lyrics\":\"\\\\\\\"}\", \"tags\" : [ { \"k\" : [] } , \"],\" ] } ,\n"
                          " {\"id\":\"\xc3\xa9\xe2\x82\xac\",\"title\":\"Rock \xf0\x9f\x8e\xb8\","
                          "\"artist_id\":\"q\",\"artist_name\":\"ann \\u00e9\"}\n] \n")
            << kJson << true;
        QTest::newRow("empty list") << QByteArray(" [ ] ") << kJson << true;
        // The first refused element differs from an accepted one only in the type of a field
        // the lookups do not use; elements after it keep their flat album.
        QTest::newRow("refused element")
            << QByteArray(
                   R"([{"id":1,"title":"rock","album_id":1,"audio_url":"a"},)"
                   R"({"id":2,"title":"rock","album_id":1,"audio_url":7},)"
                   R"({"id":3,"title":42,"album_id":2},{"id":4,"title":"rock","album_id":2}])")
            << kJson << true;
        QTest::newRow("charset utf-8") << QByteArray(R"([{"id":1,"title":"ann"}])")
                                       << QByteArray("text/plain; charset=utf-8") << true;

        // Forms the split leaves to the whole read.
        QTest::newRow("element that is not an object")
            << QByteArray(R"([{"id":1,"title":"rock"},2,{"id":3}])") << kJson << false;
        QTest::newRow("byte order mark")
            << QByteArray("\xef\xbb\xbf[{\"id\":1,\"title\":\"rock\"}]") << kJson << false;
        QTest::newRow("object answer") << QByteArray(R"({"items":[]})") << kJson << false;
        QTest::newRow("cut short") << QByteArray(R"([{"id":1},{"id":2)") << kJson << false;
        QTest::newRow("text after the list") << QByteArray(R"([{"id":1}] x)") << kJson << false;
        QTest::newRow("broken element") << QByteArray(R"([{"id":1,}])") << kJson << false;
        QTest::newRow("byte that is not UTF-8")
            << QByteArray("[{\"id\":1,\"title\":\"Bj\xf6rk rock\"}]") << kJson << false;
        QTest::newRow("latin-1 answer")
            << QByteArray("[{\"id\":1,\"title\":\"Bj\xf6rk\"}]")
            << QByteArray("application/json; charset=ISO-8859-1") << false;
        QTest::newRow("empty body") << QByteArray() << kJson << false;
    }

    void piecesReadLikeTheWholeAnswer() {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, split);

        const QStringList expected = outcome(
            [&] { return TrackStore::fromAnswer(ApiClient::parseBody(body, contentType)); });
        for (const qsizetype size : {1, 2, 3, 5, 16, 64, 1 << 20}) {
            QList<QByteArray> chunks;
            for (qsizetype at = 0; at < body.size(); at += size)
                chunks << body.mid(at, size);
            std::shared_ptr<const TrackStore> store;
            const QStringList actual = outcome([&] {
                TrackStoreBuilder builder;
                builder.begin(contentType, body.size());
                for (const auto &chunk : std::as_const(chunks))
                    builder.append(chunk);
                store = test::await(builder.finish());
                return store;
            });
            QCOMPARE(actual, expected);
            // The split keeps the received chunks as the texts; the whole read writes its own.
            if (store && !chunks.isEmpty())
                QCOMPARE(store->pieces.first().constData() == chunks.first().constData(), split);
        }
    }

    // A builder dropped before its end (a failed transfer) stops without a result.
    void droppedBuilderStops() {
        QByteArray body = "[";
        for (int i = 0; i < 5000; ++i)
            body += R"({"id":)" + QByteArray::number(i) + R"(,"title":"t"},)";
        auto builder = std::make_unique<TrackStoreBuilder>();
        builder->begin(kJson, -1);
        for (qsizetype at = 0; at < body.size(); at += 4096)
            builder->append(body.mid(at, 4096));
        builder.reset();
    }
};

QTEST_GUILESS_MAIN(TestTrackStore)
#include "tst_track_store.moc"
