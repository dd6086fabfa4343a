// The folded search keys must find exactly what QString::contains(needle, CaseInsensitive)
// finds on the original texts, in list order, for any text and needle.
#include "data/datasources/catalog_search_keys.h"

#include <QRandomGenerator>
#include <QTest>

using namespace orvane;

namespace {

using Entry = std::pair<QString, std::optional<QString>>;

QList<qsizetype> viaKeys(const QList<Entry> &entries, const QString &needle, qsizetype limit = -1) {
    // The entries are added in list order, so the index handed to the callback is compared
    // directly with the entry's position in the list.
    CatalogSearchKeys keys;
    for (const auto &[first, second] : entries)
        keys.add(first, second);
    QList<qsizetype> out;
    keys.forEachMatch(needle, [&](qsizetype i) {
        out.append(i);
        // The answer tells forEachMatch whether to go on. The hit is stored before the count is
        // checked: with limit 2 the first hit gives 1 < 2 and goes on, the second gives 2 < 2 and
        // stops. The limit therefore has to be negative, for no limit, or at least 1.
        return limit < 0 || out.size() < limit;
    });
    return out;
}

QList<qsizetype> reference(const QList<Entry> &entries, const QString &needle,
                           qsizetype limit = -1) {
    QList<qsizetype> out;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (limit >= 0 && out.size() >= limit)
            break;
        const auto &[first, second] = entries[i];
        // An entry whose two texts both match is appended once, and an absent second text is not
        // searched.
        if (first.contains(needle, Qt::CaseInsensitive) ||
            (second && second->contains(needle, Qt::CaseInsensitive)))
            out.append(i);
    }
    return out;
}

QString u(std::u16string_view s) {
    // Takes UTF-16 code units, since a lone surrogate such as \xD800 has no valid UTF-8 form.
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}

// Texts that trip up naive folding: ligatures, the Kelvin sign, dotted capital I, final sigma,
// characters beyond the BMP, a lone surrogate, line breaks.
QList<Entry> mixedEntries() {
    return {{"Rock Planet", std::nullopt},
            {"Calm", QString("Rockers")},
            {"rock", QString("rock")}, // one entry, counted once
            {"", std::nullopt},
            {"Straße", QString("STRASSE")},
            {u(u"\u212Aelvin"), std::nullopt}, // Kelvin sign
            {u(u"\u0130stanbul"), QString("istanbul")},
            {u(u"\u03A3\u03BF\u03C6\u03CC\u03C2"), std::nullopt}, // final sigma
            {u(u"emoji \U0001F600 song"), std::nullopt},
            {u(u"lone \xD800 surrogate"), QString("Lone Artist")},
            {u(u"\U00010400 deseret"), std::nullopt},
            {"Rock\nRoll", std::nullopt},
            {"tab\tand space", QString("x")},
            {u(u"\uFB01nal cut"), std::nullopt}};
}

} // namespace

class TestCatalogSearchKeys : public QObject {
    Q_OBJECT

private slots:
    void sameAsCaseInsensitiveContains_data() {
        QTest::addColumn<QString>("needle");
        // planetcalm joins the end of one entry to the start of the next and must find nothing,
        // while k\nr lies across a line break inside a single text and must be found. Together
        // they catch stored texts that run into each other and line breaks mistaken for the end of
        // a text.
        const QStringList needles{"rock",
                                  "ROCK",
                                  "ro",
                                  "r",
                                  "k p",
                                  "calm",
                                  "rockers",
                                  "ß",
                                  "ss",
                                  "strasse",
                                  "kelvin",
                                  "k",
                                  u(u"\u212A"),
                                  "i",
                                  u(u"i\u0307"),
                                  u(u"\u0130"),
                                  u(u"\u03C3"),
                                  u(u"\u03C2"),
                                  u(u"\U0001F600"),
                                  u(u"\xD800"),
                                  u(u"\U00010428"),
                                  "\n",
                                  "k\nr",
                                  "d\t",
                                  "lone",
                                  " ",
                                  "",
                                  "song",
                                  "planetcalm",
                                  "fi",
                                  u(u"\uFB01"),
                                  "rock\xFF"};
        // Both sides get the lowered needle, while the row's name keeps the original spelling:
        // ROCK runs as rock, and the Kelvin sign as a plain k.
        for (const QString &n : needles)
            QTest::newRow(qPrintable(QStringLiteral("needle ") + n.toHtmlEscaped())) << n.toLower();
    }
    void sameAsCaseInsensitiveContains() {
        QFETCH(QString, needle);
        const QList<Entry> entries = mixedEntries();
        QCOMPARE(viaKeys(entries, needle), reference(entries, needle));
        // The second pass checks early stopping: the first two hits, in list order.
        QCOMPARE(viaKeys(entries, needle, 2), reference(entries, needle, 2));
    }

    // Every BMP character against its case variants: folded keys and Qt agree on each pair.
    void everyBmpCharacterFoldsLikeQt() {
        // The counter is wider than 16 bits on purpose; a char16_t would wrap from 0xFFFF to 0 and
        // the loop would not end.
        for (char32_t c = 1; c <= 0xFFFF; ++c) {
            if (QChar::isSurrogate(c))
                continue;
            const QString text = QStringLiteral("a") + QChar(c) + QStringLiteral("b");
            const char32_t variants[] = {QChar::toLower(c), QChar::toUpper(c),
                                         QChar::toTitleCase(c), QChar::toCaseFolded(c)};
            for (char32_t v : variants) {
                // The needle below is built from one 16-bit unit, so a variant beyond 0xFFFF would
                // be cut down to some other character.
                if (v > 0xFFFF || QChar::isSurrogate(v))
                    continue;
                const QString needle{QChar(char16_t(v))};
                // Qt's answer is taken as it is, match or no match, so folding must also keep
                // apart what Qt keeps apart.
                const bool expected = text.contains(needle, Qt::CaseInsensitive);
                const auto keyText = CatalogSearchKeys::fold(text);
                const auto keyNeedle = CatalogSearchKeys::fold(needle);
                // fold() can come back empty, so this check has to stand before the dereferences
                // below.
                QVERIFY(keyText && keyNeedle);
                if (keyText->contains(*keyNeedle) != expected)
                    QFAIL(qPrintable(QStringLiteral("U+%1 against U+%2")
                                         .arg(uint(c), 4, 16, QLatin1Char('0'))
                                         .arg(uint(v), 4, 16, QLatin1Char('0'))));
            }
        }
    }

    // Random texts over an alphabet of troublesome characters, many entries, many needles.
    void randomTextsAgree() {
        const QString alphabet =
            u(u"aAbBkK\u212AsS\u017F\u00DF\u1E9E\u0130i\u0131I\u03A3\u03C3\u03C2\u00B5\u039C"
              u"\u03BC \n\U0001F600\U00010400\U00010428\xDC00");
        // A fixed seed gives the same texts on each run, so a failure can be repeated.
        QRandomGenerator rng(20261215);
        auto randomText = [&](int maxLen) {
            QString s;
            // bounded() leaves out its upper end, so the + 1 lets the length reach maxLen; 0 gives
            // an empty text.
            const int len = int(rng.bounded(maxLen + 1));
            // Picks single UTF-16 units and not whole characters, so the two halves of the emoji
            // can land apart and make further lone surrogates.
            for (int i = 0; i < len; ++i)
                s += alphabet[rng.bounded(int(alphabet.size()))];
            return s;
        };
        QList<Entry> entries;
        for (int i = 0; i < 400; ++i)
            entries.append({randomText(12),
                            rng.bounded(2) ? std::optional<QString>(randomText(8)) : std::nullopt});
        for (int n = 0; n < 300; ++n) {
            // Drawn from up to three units, or none at all: an empty needle matches all 400
            // entries, and the limited call then has to stop at 25.
            const QString needle = randomText(3).toLower();
            QCOMPARE(viaKeys(entries, needle), reference(entries, needle));
            QCOMPARE(viaKeys(entries, needle, 25), reference(entries, needle, 25));
        }
    }
};

// Creates a QCoreApplication but no GUI, so the test runs without a display.
QTEST_GUILESS_MAIN(TestCatalogSearchKeys)
#include "tst_catalog_search_keys.moc"
