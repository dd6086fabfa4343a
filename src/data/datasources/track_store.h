#pragma once

#include "core/json/json_value.h"
#include "data/datasources/catalog_search_keys.h"
#include "data/dtos/track_dto.h"
#include "services/api/api_client.h"

#include <QByteArray>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QString>
#include <QThreadPool>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace orvane {

// The track cache: every object element of the track list as its JSON text, read again on
// each use, and what searches and pages look up, built once per fill.
class TrackStore {
public:
    struct Span {
        qsizetype piece;
        qsizetype start;
        qsizetype end;
    };
    // What one element adds to the lookups, read on its own (on any thread).
    struct Entry {
        std::optional<QString> flatAlbum; // "album_id", then "albumId" (as any)
        std::exception_ptr error;         // the track reader refused the element
        TrackKeys keys;
    };
    // Reads entries. The track reader's outcome depends on the shape of an element alone, so
    // it reads the whole record once per shape and only the keys of the others.
    class EntryReader {
    public:
        Entry read(const JsonValue &item);

    private:
        std::unordered_set<std::string> accepted_; // shapes the track reader accepted
        std::string shape_;
    };

    // Element texts lie in pieces: the received body's chunks as they stand (an element split
    // between chunks gets a piece of its own), or the compact texts written out of a parsed
    // list.
    QList<QByteArray> pieces;
    std::vector<Span> spans;
    // The first element the track reader refuses: a use that reads the whole list fails with
    // it. The lookups below that need read records stop at that element.
    std::exception_ptr readError;
    QHash<QString, QList<qsizetype>> byFlatAlbum;   // "album_id", then "albumId" (as any)
    QHash<QString, QList<qsizetype>> byRecordAlbum; // the read record's album id
    QHash<QString, qsizetype> lastById;             // of equal ids the last wins
    CatalogSearchKeys search;                       // title and artist name

    qsizetype size() const { return qsizetype(spans.size()); }
    QByteArrayView text(const Span &span) const {
        return QByteArrayView(pieces[span.piece].constData() + span.start, span.end - span.start);
    }
    QByteArrayView text(qsizetype i) const { return text(spans[size_t(i)]); }
    TrackDto read(qsizetype i) const;
    // Every element parsed at once (one document for all).
    QList<JsonValue> objects() const;

    // Adds the next elements; a large batch fills its lookups on two threads.
    void add(const std::vector<Span> &batch, const std::vector<Entry> &entries);
    // Room for about `count` elements.
    void reserve(qsizetype count);
    // The cache of a parsed answer: the list's type error when it is not a list.
    static std::shared_ptr<TrackStore> fromAnswer(const JsonValue &answer);
};

// Builds the track cache from the list answer while it arrives: each chunk's complete
// elements are read on a worker thread as soon as they are in (a large batch on two threads),
// so reading overlaps the transfer and leaves the receiving thread free. A body the quick element
// split does not expect (another top-level form, an element that is not an object, bytes that are
// not UTF-8 JSON) is read whole at the end, as every answer is read.
class TrackStoreBuilder final : public BodySink {
public:
    TrackStoreBuilder();
    ~TrackStoreBuilder() override; // drops queued chunks and waits for the one being read
    TrackStoreBuilder(const TrackStoreBuilder &) = delete;
    TrackStoreBuilder &operator=(const TrackStoreBuilder &) = delete;

    void begin(const QByteArray &contentType, qint64 contentLength) override;
    void append(QByteArray bytes) override;
    // After the whole body: the cache; throws the list's type error.
    QCoro::Task<std::shared_ptr<const TrackStore>> finish();

private:
    class Reader;
    std::unique_ptr<Reader> reader_; // used on the worker thread only
    QThreadPool worker_;             // one thread: chunks are read in arrival order
};

} // namespace orvane
