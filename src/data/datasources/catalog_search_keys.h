#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

namespace orvane {

// Search texts of one cached list, one or two per entry, folded once so that a search is a
// plain byte scan instead of a case-insensitive compare per entry. A match is exactly what
// QString::contains(needle, Qt::CaseInsensitive) answers on the original texts.
class CatalogSearchKeys {
public:
    // Adds the next entry (its index is the number of entries added before it). `second` is a
    // text that matches as well, e.g. a track's artist name.
    void add(const QString &first, const std::optional<QString> &second = std::nullopt);
    void reserve(qsizetype entries, qsizetype bytes);
    qsizetype size() const { return qsizetype(ends_.size()); }

    // Calls `onMatch` with the index of every entry whose text contains `needle`
    // (case-insensitively), in entry order, until it returns false.
    void forEachMatch(const QString &needle, const std::function<bool(qsizetype)> &onMatch) const;

    // The folded form searched for `text`: nothing when the text holds surrogates, which are
    // matched on the original text instead.
    static std::optional<QByteArray> fold(QStringView text);

private:
    // Per entry: folded first text, 0xFF, folded second text, 0xFF. 0xFF never occurs in UTF-8,
    // so no match can run from one text into the next.
    QByteArray keys_;
    std::vector<qsizetype> ends_; // end of each entry's keys
    // Entries with surrogates (rare): matched with QString::contains on their own texts.
    struct Exact {
        qsizetype index;
        QString first;
        std::optional<QString> second;
    };
    QList<Exact> exact_;
};

} // namespace orvane
