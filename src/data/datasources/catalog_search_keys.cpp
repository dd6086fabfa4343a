/*
 * Folds the search texts of a list into one byte buffer and answers a search with one scan over
 * it. Adding an entry and preparing a needle both go through appendFolded, so the two sides have
 * the same form and can be compared byte by byte. A text that cannot be folded leaves only
 * separators in the buffer, and its originals go to a side list. The search turns each buffer hit
 * back into an entry index through the recorded ends and merges in the side list, so that matches
 * come out in entry order.
 */
#include "data/datasources/catalog_search_keys.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace orvane {

namespace {

constexpr char kEnd = char(0xFF);

bool hasSurrogates(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
}

// Three bytes are enough because appendFolded turns away anything above 0xFFFF. For example U+0436
// gives 0xC0 | 0x10 = 0xD0, then 0x80 | 0x36 = 0xB6.
void appendUtf8(QByteArray &out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The per-character fold QString's case-insensitive search compares with, as UTF-8. The
// text holds no surrogates, so every character is one UTF-16 unit.
bool appendFolded(QByteArray &out, QStringView text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out += char(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u);
            continue;
        }
        const char32_t folded = QChar::toCaseFolded(char32_t(u));
        // On false, `out` keeps what was appended so far, so the caller has to drop it: fold()
        // returns nothing and add() truncates.
        if (folded > 0xFFFF || QChar::isSurrogate(folded))
            return false;
        appendUtf8(out, folded);
    }
    return true;
}

bool containsExact(const QString &text, const QString &needle) {
    return text.contains(needle, Qt::CaseInsensitive);
}

} // namespace

std::optional<QByteArray> CatalogSearchKeys::fold(QStringView text) {
    if (hasSurrogates(text))
        return std::nullopt;
    QByteArray out;
    out.reserve(text.size());
    if (!appendFolded(out, text))
        return std::nullopt;
    return out;
}

void CatalogSearchKeys::reserve(qsizetype entries, qsizetype bytes) {
    ends_.reserve(size_t(entries));
    keys_.reserve(bytes);
}

void CatalogSearchKeys::add(const QString &first, const std::optional<QString> &second) {
    const qsizetype start = keys_.size();
    bool folded = !hasSurrogates(first) && !(second && hasSurrogates(*second));
    if (folded) {
        folded = appendFolded(keys_, first);
        keys_ += kEnd;
        if (folded && second)
            folded = appendFolded(keys_, *second);
        keys_ += kEnd;
    }
    if (!folded) {
        keys_.truncate(start);
        // The two bare separators keep the buffer and `ends_` in step with the entry count. No
        // needle can hit them, since a folded needle holds no 0xFF.
        keys_ += kEnd;
        keys_ += kEnd;
        // size() is still this entry's own index here, because `ends_` grows only below.
        exact_.append(Exact{size(), first, second});
    }
    ends_.push_back(keys_.size());
}

void CatalogSearchKeys::forEachMatch(const QString &needle,
                                     const std::function<bool(qsizetype)> &onMatch) const {
    auto exactMatch = [&](const Exact &e) {
        return containsExact(e.first, needle) || (e.second && containsExact(*e.second, needle));
    };
    const std::optional<QByteArray> folded = fold(needle);
    if (!folded) {
        // A surrogate only matches a surrogate: only the exact entries can hold it.
        for (const auto &e : exact_) {
            if (exactMatch(e) && !onMatch(e.index))
                return;
        }
        return;
    }
    // An empty needle is contained in every text, so each index is reported without a scan, exact
    // entries included.
    if (folded->isEmpty()) {
        for (qsizetype i = 0; i < size(); ++i) {
            if (!onMatch(i))
                return;
        }
        return;
    }

    const std::string_view keys(keys_.constData(), size_t(keys_.size()));
    const std::string_view pattern(folded->constData(), size_t(folded->size()));
    const std::boyer_moore_horspool_searcher searcher(pattern.begin(), pattern.end());
    auto find = [&](size_t from) -> size_t {
        if (pattern.size() == 1)
            return keys.find(pattern.front(), from);
        const auto it = std::search(keys.begin() + qsizetype(from), keys.end(), searcher);
        return it == keys.end() ? std::string_view::npos : size_t(it - keys.begin());
    };

    qsizetype nextExact = 0;
    // Exact entries come before `index` in list order: report them first.
    auto flushExact = [&](qsizetype index) {
        for (; nextExact < exact_.size() && exact_[nextExact].index < index; ++nextExact) {
            if (exactMatch(exact_[nextExact]) && !onMatch(exact_[nextExact].index)) {
                ++nextExact;
                return false;
            }
        }
        return true;
    };

    size_t from = 0;
    while (from < keys.size()) {
        const size_t hit = find(from);
        if (hit == std::string_view::npos)
            break;
        // The ends are exclusive, so the first end greater than the hit belongs to its entry. With
        // "Ab" and "c" added without second texts, the ends are 4 and 7, and a hit at 4 gives
        // entry 1.
        const auto entry = std::upper_bound(ends_.begin(), ends_.end(), qsizetype(hit));
        const qsizetype index = qsizetype(entry - ends_.begin());
        if (!flushExact(index) || !onMatch(index))
            return;
        // Going on at the entry's end reports it once, even when both of its texts match.
        from = size_t(*entry);
    }
    // Exact entries behind the last buffer hit are still due.
    flushExact(size());
}

} // namespace orvane
