/*
 * Turns a track list answer into a TrackStore: the JSON text of the elements plus lookup tables
 * built over it. The builder queues each arriving chunk on its one worker thread, where the Reader
 * cuts it into top-level elements, reads those completed so far and adds them to the store. When
 * the split meets something unexpected, the partial store is dropped and the kept chunks are
 * joined and parsed as one body at the end. The worker runs tasks in queue order, so begin has to
 * be queued before the chunks and finish after the last one.
 */
#include "data/datasources/track_store.h"

#include "core/async/worker_pool.h"
#include "data/dtos/json_read.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <cstring>

namespace orvane {

using namespace jsonread;

namespace {

// Elements read per chunk from which the reading is shared with a second thread.
constexpr size_t kSharedBatch = 512;

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Runs both on two threads when the batch is large, else one after the other.
template <typename A, typename B>
void runBoth(size_t batch, A &&a, B &&b) {
    if (batch < kSharedBatch) {
        a();
        b();
        return;
    }
    QFuture<void> other = runOnDataWorker(std::forward<B>(b));
    a();
    // The callers pass lambdas that use their own locals by reference, so returning before b has
    // ended would leave it with dangling references.
    other.waitForFinished();
}

} // namespace

// Parses the element anew on each call and throws when the track reader refuses it. The index is
// not checked against size().
TrackDto TrackStore::read(qsizetype i) const {
    const QByteArrayView t = text(i);
    return TrackDto::fromMap(JsonValue::parse(std::string_view(t.data(), size_t(t.size()))));
}

QList<JsonValue> TrackStore::objects() const {
    // Two bytes for the brackets and one comma per element: texts of 10 and 20 bytes give 2 + 11 +
    // 21 = 34, one more than is written.
    qsizetype bytes = 2;
    for (const auto &span : spans)
        bytes += span.end - span.start + 1;
    QByteArray all;
    all.reserve(bytes);
    all += '[';
    for (qsizetype i = 0; i < size(); ++i) {
        if (i)
            all += ',';
        const QByteArrayView t = text(i);
        all.append(t.data(), t.size());
    }
    all += ']';
    return JsonValue::parse(all).items();
}

// A shape accepted before yields only the keys; a new shape goes through the full track reader. A
// refusal is stored in the entry instead of thrown, so the rest of the batch is still read, and
// flatAlbum, set before the try, survives it.
TrackStore::Entry TrackStore::EntryReader::read(const JsonValue &item) {
    Entry e;
    e.flatAlbum = any(pick(item, {"album_id", "albumId"}));
    shape_.clear();
    item.appendShape(shape_);
    try {
        if (accepted_.contains(shape_)) {
            e.keys = TrackDto::readKeys(item);
        } else {
            TrackDto t = TrackDto::fromMap(item);
            // Recorded only after fromMap has returned, so a refused shape is read in full, and
            // refused again, the next time.
            accepted_.insert(shape_);
            // These fields have to match what readKeys extracts, because both branches feed the
            // same lookups.
            e.keys.id = std::move(t.id);
            e.keys.title = std::move(t.title);
            if (t.artist)
                e.keys.artistName = std::move(t.artist->name);
            if (t.album)
                e.keys.albumId = std::move(t.album->id);
        }
    } catch (...) {
        e.error = std::current_exception();
    }
    return e;
}

void TrackStore::reserve(qsizetype count) {
    spans.reserve(size_t(count));
    lastById.reserve(count);
    search.reserve(count, count * 40);
}

// batch and entries run in parallel. Element i of the batch gets the list index first + i, so
// first is taken before the spans grow: with 100 elements stored, entry 3 becomes 103.
void TrackStore::add(const std::vector<Span> &batch, const std::vector<Entry> &entries) {
    const qsizetype first = size();
    spans.insert(spans.end(), batch.begin(), batch.end());
    // Lookups of read records stop at the first element the reader refuses.
    size_t readable = readError ? 0 : entries.size();
    // Lowering readable also ends the loop. If entry 5 of 8 is refused, entries 0 to 4 reach the
    // record lookups while all 8 can still enter byFlatAlbum. Later batches start with readable at
    // 0.
    for (size_t i = 0; i < readable; ++i) {
        if (entries[i].error) {
            readError = entries[i].error;
            readable = i;
        }
    }
    // The first lambda writes only the two album maps, the second only search and lastById, so
    // they need no lock.
    runBoth(
        entries.size(),
        [&] {
            for (size_t i = 0; i < entries.size(); ++i) {
                if (entries[i].flatAlbum)
                    byFlatAlbum[*entries[i].flatAlbum].append(first + qsizetype(i));
                if (i < readable && entries[i].keys.albumId)
                    byRecordAlbum[*entries[i].keys.albumId].append(first + qsizetype(i));
            }
        },
        [&] {
            // Ascending order matters: insert overwrites, which lets the last of equal ids win.
            // search.add gets no index, but the readable elements are an unbroken prefix of the
            // list, so its nth call is for the nth element.
            for (size_t i = 0; i < readable; ++i) {
                search.add(entries[i].keys.title, entries[i].keys.artistName);
                // Copied here, among lasting allocations: the read string sits among the
                // reading's freed ones and would keep their pages.
                const QString &id = entries[i].keys.id;
                lastById.insert(QString(id.constData(), id.size()), first + qsizetype(i));
            }
        });
}

std::shared_ptr<TrackStore> TrackStore::fromAnswer(const JsonValue &answer) {
    if (!answer.isArray())
        requireListObjects(answer, "list"); // the type error
    auto store = std::make_shared<TrackStore>();
    const QList<JsonValue> items = jsonread::objects(answer);
    store->reserve(items.size());
    QByteArray texts;
    std::vector<Span> spans;
    std::vector<Entry> entries;
    spans.reserve(size_t(items.size()));
    entries.reserve(size_t(items.size()));
    EntryReader reader;
    for (const auto &item : items) {
        const qsizetype start = texts.size();
        item.appendJsonUtf8(texts);
        // All texts share piece 0. Spans hold offsets, not pointers, because texts may move while
        // it grows.
        spans.push_back({0, start, texts.size()});
        entries.push_back(reader.read(item));
    }
    texts.squeeze();
    store->pieces.append(texts);
    store->add(spans, entries);
    return store;
}

// Splits the body into top-level elements as its chunks arrive and reads each complete one.
// Only the common form is split: "[", objects separated by ",", "]", with JSON whitespace
// between. Each element is checked by the parser; the split itself only tracks strings and
// nesting.
class TrackStoreBuilder::Reader {
public:
    void begin(const QByteArray &contentType, qint64 contentLength) {
        contentType_ = contentType;
        contentLength_ = contentLength;
        // The split compares single bytes with quotes and brackets. That works in UTF-8, where no
        // byte of a multi-byte character falls in the ASCII range.
        if (!ApiClient::isUtf8Body(contentType))
            giveUp();
    }

    void feed(const QByteArray &chunk) {
        try {
            // Kept even while the split succeeds, since a later chunk may still force the whole
            // read. The scan also relies on this chunk being the last in received_.
            received_.append(chunk);
            receivedBytes_ += chunk.size();
            if (whole_)
                return;
            store_->pieces.append(chunk);
            scan(store_->pieces.size() - 1);
            readPending();
        } catch (...) {
            // Held until finish, which rethrows it to the caller.
            failure_ = std::current_exception();
            giveUp();
        }
    }

    std::shared_ptr<TrackStore> finish() {
        if (failure_)
            std::rethrow_exception(failure_);
        // A body cut short, such as "[{}", never reaches AfterList and is left to the full parser.
        // "[]" does reach it and gives an empty store. The store is moved out, so finish works
        // once.
        if (!whole_ && place_ == Place::AfterList)
            return std::move(store_);
        QByteArray body;
        body.reserve(receivedBytes_ + JsonValue::kPadding); // parsed where it lies
        for (const auto &chunk : std::as_const(received_))
            body += chunk;
        received_.clear();
        return TrackStore::fromAnswer(ApiClient::parseBody(body, contentType_));
    }

private:
    // ListStart accepts an object or "]", BeforeElement only an object, so the trailing comma in
    // "[{},]" leads to the whole read.
    enum class Place { BeforeList, ListStart, BeforeElement, InElement, AfterElement, AfterList };

    // There is no way back: later chunks are only collected. store_ is null from here on, so check
    // whole_ before using it.
    void giveUp() {
        whole_ = true;
        store_.reset();
        pending_.clear();
    }

    void scan(qsizetype piece) {
        const QByteArray &chunk = std::as_const(store_->pieces)[piece];
        // Taken once, because endElement may append to pieces and move the QByteArray objects. The
        // bytes themselves stay put, shared with received_.
        const char *d = chunk.constData();
        const qsizetype n = chunk.size();
        qsizetype pos = 0;
        // An empty chunk must leave the flag set for the next one.
        if (skipNext_ && n > 0) { // the escaped byte after a backslash that ended a chunk
            skipNext_ = false;
            pos = 1;
        }
        while (pos < n && !whole_) {
            if (place_ == Place::InElement) {
                if (inString_) {
                    // Most bytes are inside strings: jump to the closing quote.
                    const auto *quote =
                        static_cast<const char *>(std::memchr(d + pos, '"', size_t(n - pos)));
                    const qsizetype stop = quote ? quote - d : n;
                    // Searched only up to the quote: a backslash before it may mean the quote is
                    // escaped, and the scan then resumes after the escaped byte.
                    const auto *escape =
                        static_cast<const char *>(std::memchr(d + pos, '\\', size_t(stop - pos)));
                    if (escape) {
                        pos = escape - d + 2;
                        // In a 10-byte chunk a backslash at 9 gives pos 11, so the next chunk's
                        // first byte is skipped. At 8 it gives 10, and the escaped byte was the
                        // last one here.
                        if (pos > n) {
                            skipNext_ = true;
                            pos = n;
                        }
                        continue;
                    }
                    pos = stop;
                    if (quote) {
                        ++pos;
                        inString_ = false;
                    }
                    continue;
                }
                switch (d[pos++]) {
                case '"':
                    inString_ = true;
                    break;
                case '{':
                case '[':
                    ++depth_;
                    break;
                case '}':
                case ']':
                    // Both bracket kinds share one counter: {"a":[{}]} runs 1, 2, 3, 2, 1, 0.
                    if (--depth_ == 0)
                        endElement(piece, pos);
                    break;
                default:
                    break;
                }
                continue;
            }
            const char c = d[pos++];
            if (isSpace(c))
                continue;
            if (c == '{' && (place_ == Place::ListStart || place_ == Place::BeforeElement)) {
                place_ = Place::InElement;
                // Counts chunks in received_, not pieces in the store, where joined elements shift
                // the numbering.
                startChunk_ = received_.size() - 1;
                start_ = pos - 1;
                depth_ = 1;
            } else if (c == '[' && place_ == Place::BeforeList) {
                place_ = Place::ListStart;
            } else if (c == ',' && place_ == Place::AfterElement) {
                place_ = Place::BeforeElement;
            } else if (c == ']' && (place_ == Place::ListStart || place_ == Place::AfterElement)) {
                place_ = Place::AfterList;
            } else {
                giveUp();
            }
        }
    }

    void endElement(qsizetype piece, qsizetype end) {
        place_ = Place::AfterElement;
        const qsizetype chunk = received_.size() - 1;
        if (startChunk_ == chunk) {
            pending_.push_back({piece, start_, end});
            return;
        }
        // Split between chunks: the element's text gets a piece of its own.
        QByteArray joined = received_.at(startChunk_).sliced(start_);
        // An element from chunk 3 to chunk 6 takes the tail of 3, all of 4 and 5, and the first
        // end bytes of 6.
        for (qsizetype c = startChunk_ + 1; c < chunk; ++c)
            joined += received_.at(c);
        joined += received_.at(chunk).first(end);
        store_->pieces.append(joined);
        pending_.push_back({store_->pieces.size() - 1, 0, joined.size()});
    }

    // Reads the elements completed in the last chunk, a large batch on two threads.
    void readPending() {
        if (pending_.empty() || whole_)
            return;
        const TrackStore &store = *store_;
        // Sized up front so that both threads write to separate slots of a vector that does not
        // move.
        std::vector<TrackStore::Entry> entries(pending_.size());
        std::atomic<bool> refused = false;
        const auto readRange = [&](size_t from, size_t to) {
            JsonDocumentParser parser;
            TrackStore::EntryReader reader;
            try {
                for (size_t i = from; i < to && !refused; ++i) {
                    const QByteArrayView t = store.text(pending_[i]);
                    // An element starts with "{": parsed, it is an object.
                    entries[i] =
                        reader.read(parser.parse(std::string_view(t.data(), size_t(t.size()))));
                }
            } catch (...) { // not JSON after all: the whole read tells how
                refused = true;
            }
        };
        const size_t n = pending_.size();
        // 700 elements split into 0–349 and 350–699; a single one leaves the first range empty.
        runBoth(
            n, [&] { readRange(0, n / 2); }, [&] { readRange(n / 2, n); });
        if (refused) {
            giveUp();
            return;
        }
        if (store_->spans.empty() && contentLength_ > 0) {
            // Room for the whole list, guessed from the first chunk's share of elements.
            const qint64 perElement = std::max<qint64>(32, receivedBytes_ / qint64(n));
            // With 16384 bytes received and 40 elements complete, perElement is 409, and a length
            // of 1000000 reserves 2444. The floor of 32 rules out a zero divisor, and the cap of
            // 4194304 limits what a huge announced length can reserve.
            store_->reserve(qsizetype(std::min<qint64>(contentLength_ / perElement, 1 << 22)));
        }
        store_->add(pending_, entries);
        pending_.clear();
    }

    QByteArray contentType_;
    qint64 contentLength_ = -1;
    QList<QByteArray> received_; // the body's chunks, for a whole read
    qsizetype receivedBytes_ = 0;
    std::shared_ptr<TrackStore> store_ = std::make_shared<TrackStore>();
    std::vector<TrackStore::Span> pending_; // complete elements not read yet
    std::exception_ptr failure_;
    bool whole_ = false; // read the whole body at the end instead
    Place place_ = Place::BeforeList;
    qsizetype startChunk_ = 0; // where the element being scanned starts
    qsizetype start_ = 0;
    int depth_ = 0;
    bool inString_ = false;
    bool skipNext_ = false;
};

TrackStoreBuilder::TrackStoreBuilder()
    : reader_(std::make_unique<Reader>()) {
    worker_.setMaxThreadCount(1);
}

TrackStoreBuilder::~TrackStoreBuilder() {
    // Tasks hold a bare pointer to the Reader, so the running one must end before reader_ is
    // destroyed.
    worker_.clear();
    worker_.waitForDone();
}

void TrackStoreBuilder::begin(const QByteArray &contentType, qint64 contentLength) {
    worker_.start([reader = reader_.get(), contentType, contentLength] {
        yieldToInterface();
        reader->begin(contentType, contentLength);
    });
}

void TrackStoreBuilder::append(QByteArray bytes) {
    worker_.start([reader = reader_.get(), bytes = std::move(bytes)] {
        yieldToInterface();
        reader->feed(bytes);
    });
}

QCoro::Task<std::shared_ptr<const TrackStore>> TrackStoreBuilder::finish() {
    struct Result {
        std::shared_ptr<const TrackStore> store;
        std::exception_ptr error;
    };
    // Named, not a temporary of the co_await expression: GCC 12 destroys such a temporary
    // twice.
    QFuture<Result> reading = QtConcurrent::run(&worker_, [reader = reader_.get()]() -> Result {
        yieldToInterface();
        try {
            return {reader->finish(), nullptr};
        } catch (...) {
            return {nullptr, std::current_exception()};
        }
    });
    // The Reader's exception travels as a value and is rethrown here, in the awaiting coroutine.
    const Result result = co_await reading;
    if (result.error)
        std::rethrow_exception(result.error);
    co_return result.store;
}

} // namespace orvane
