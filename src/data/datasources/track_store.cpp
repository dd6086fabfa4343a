#include "data/datasources/track_store.h"

#include "data/dtos/json_read.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cstring>

namespace orvane {

using namespace jsonread;

QByteArrayView TrackStore::text(qsizetype i) const {
    const auto [start, end] = spans[size_t(i)];
    return QByteArrayView(texts.constData() + start, end - start);
}

TrackDto TrackStore::read(qsizetype i) const {
    const QByteArrayView t = text(i);
    return TrackDto::fromMap(JsonValue::parse(std::string_view(t.data(), size_t(t.size()))));
}

QList<JsonValue> TrackStore::objects() const {
    QByteArray all;
    all.reserve(texts.size() + size() + 2);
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

void TrackStore::add(const JsonValue &item, qsizetype start, qsizetype end) {
    const qsizetype i = size();
    spans.emplace_back(start, end);
    if (const auto albumId = any(pick(item, {"album_id", "albumId"})))
        byFlatAlbum[*albumId].append(i);
    if (readError)
        return;
    try {
        const TrackDto t = TrackDto::fromMap(item);
        search.add(t.title, t.artist ? std::optional<QString>(t.artist->name) : std::nullopt);
        lastById.insert(t.id, i);
        if (t.album)
            byRecordAlbum[t.album->id].append(i);
    } catch (...) {
        readError = std::current_exception();
    }
}

std::shared_ptr<TrackStore> TrackStore::fromAnswer(const JsonValue &answer) {
    if (!answer.isArray())
        requireListObjects(answer, "list"); // the type error
    auto store = std::make_shared<TrackStore>();
    const QList<JsonValue> items = jsonread::objects(answer);
    store->spans.reserve(size_t(items.size()));
    store->search.reserve(items.size(), items.size() * 40);
    for (const auto &item : items) {
        const qsizetype start = store->texts.size();
        item.appendJsonUtf8(store->texts);
        store->add(item, start, store->texts.size());
    }
    store->texts.squeeze();
    return store;
}

// Splits the body into top-level elements as bytes arrive and reads each complete one. Only
// the common form is split: "[", objects separated by ",", "]", with JSON whitespace between.
// Each element is checked by the parser; the split itself only tracks strings and nesting.
class TrackStoreBuilder::Reader {
public:
    void begin(const QByteArray &contentType, qint64 contentLength) {
        contentType_ = contentType;
        if (!ApiClient::isUtf8Body(contentType))
            whole_ = true;
        // The body stays as the cache's texts: one buffer of its announced size, with the
        // parser's padding for a whole read at the end.
        constexpr qint64 kMaxHint = qint64(1) << 30;
        if (contentLength > 0)
            body_.reserve(qsizetype(std::min(contentLength, kMaxHint)) + JsonValue::kPadding);
    }

    void feed(const QByteArray &bytes) {
        try {
            body_.append(bytes);
            if (!whole_)
                scan();
        } catch (...) {
            failure_ = std::current_exception();
            whole_ = true;
        }
    }

    std::shared_ptr<TrackStore> finish() {
        if (failure_)
            std::rethrow_exception(failure_);
        if (!whole_ && place_ == Place::AfterList) {
            store_->texts = std::move(body_);
            return std::move(store_);
        }
        return TrackStore::fromAnswer(ApiClient::parseBody(body_, contentType_));
    }

private:
    enum class Place { BeforeList, ListStart, BeforeElement, InElement, AfterElement, AfterList };

    static bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

    void giveUp() {
        whole_ = true;
        store_.reset();
    }

    void startElement() {
        place_ = Place::InElement;
        start_ = pos_ - 1;
        depth_ = 1;
    }

    void scan() {
        const char *d = body_.constData();
        const qsizetype n = body_.size();
        while (pos_ < n && !whole_) {
            if (place_ == Place::InElement) {
                if (inString_) {
                    // Most bytes are inside strings: jump to the next quote.
                    const void *q = std::memchr(d + pos_, '"', size_t(n - pos_));
                    if (!q) {
                        pos_ = n;
                        break;
                    }
                    const qsizetype at = static_cast<const char *>(q) - d;
                    qsizetype k = at;
                    while (d[k - 1] == '\\') // the opening quote stops the walk
                        --k;
                    pos_ = at + 1;
                    if ((at - k) % 2 == 0)
                        inString_ = false;
                    continue;
                }
                switch (d[pos_++]) {
                case '"':
                    inString_ = true;
                    break;
                case '{':
                case '[':
                    ++depth_;
                    break;
                case '}':
                case ']':
                    if (--depth_ == 0) {
                        place_ = Place::AfterElement;
                        element(start_, pos_);
                    }
                    break;
                default:
                    break;
                }
                continue;
            }
            const char c = d[pos_++];
            if (isSpace(c))
                continue;
            switch (place_) {
            case Place::BeforeList:
                if (c == '[')
                    place_ = Place::ListStart;
                else
                    giveUp();
                break;
            case Place::ListStart:
                if (c == ']')
                    place_ = Place::AfterList;
                else if (c == '{')
                    startElement();
                else
                    giveUp();
                break;
            case Place::BeforeElement:
                if (c == '{')
                    startElement();
                else
                    giveUp();
                break;
            case Place::AfterElement:
                if (c == ',')
                    place_ = Place::BeforeElement;
                else if (c == ']')
                    place_ = Place::AfterList;
                else
                    giveUp();
                break;
            case Place::InElement:
            case Place::AfterList:
                giveUp();
                break;
            }
        }
    }

    void element(qsizetype start, qsizetype end) {
        JsonValue item;
        try {
            item =
                JsonValue::parse(std::string_view(body_.constData() + start, size_t(end - start)));
        } catch (const JsonParseError &) {
            giveUp();
            return;
        }
        if (!item.isObject()) {
            giveUp();
            return;
        }
        store_->add(item, start, end);
    }

    QByteArray contentType_;
    QByteArray body_;
    std::shared_ptr<TrackStore> store_ = std::make_shared<TrackStore>();
    std::exception_ptr failure_;
    bool whole_ = false; // read the whole body at the end instead
    Place place_ = Place::BeforeList;
    qsizetype pos_ = 0;
    qsizetype start_ = 0;
    int depth_ = 0;
    bool inString_ = false;
};

TrackStoreBuilder::TrackStoreBuilder()
    : reader_(std::make_shared<Reader>()) {
    worker_.setMaxThreadCount(1);
}

TrackStoreBuilder::~TrackStoreBuilder() {
    worker_.clear();
    worker_.waitForDone();
}

void TrackStoreBuilder::begin(const QByteArray &contentType, qint64 contentLength) {
    worker_.start([reader = reader_, contentType, contentLength] {
        reader->begin(contentType, contentLength);
    });
}

void TrackStoreBuilder::append(QByteArray bytes) {
    worker_.start([reader = reader_, bytes = std::move(bytes)] { reader->feed(bytes); });
}

QCoro::Task<std::shared_ptr<const TrackStore>> TrackStoreBuilder::finish() {
    struct Result {
        std::shared_ptr<const TrackStore> store;
        std::exception_ptr error;
    };
    const Result result = co_await QtConcurrent::run(&worker_, [reader = reader_]() -> Result {
        try {
            return {reader->finish(), nullptr};
        } catch (...) {
            return {nullptr, std::current_exception()};
        }
    });
    if (result.error)
        std::rethrow_exception(result.error);
    co_return result.store;
}

} // namespace orvane
