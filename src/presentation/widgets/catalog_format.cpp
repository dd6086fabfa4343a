/*
 * Formats catalogue records for display in English or Russian. The variants ending in `In` or `At`
 * take the language, and for releases the current time, as arguments; the shorter forms fill these
 * in from the default locale and the clock and pass them on. For QML, `method` hands out this
 * object's own methods as functions, and the engine's language signal is passed on as
 * languageChanged so that bindings read them again. The default locale must therefore already be
 * switched when that signal comes, or the texts are rebuilt in the old language.
 */
#include "presentation/widgets/catalog_format.h"

#include "data/utils/storage_path_resolver.h"

#include <QJSEngine>
#include <QLocale>
#include <cmath>

namespace orvane {

namespace {

// Any language but "ru" is formatted as US English.
QLocale localeFor(const QString &language) {
    return language == QLatin1String("ru") ? QLocale(QLocale::Russian, QLocale::Russia)
                                           : QLocale(QLocale::English, QLocale::UnitedStates);
}

// The skeletons' layouts per language (what ICU gives for them).
QString layoutFor(const QString &pattern, bool russian) {
    // The quotes make the Russian year mark literal text, so it is not read as format letters.
    if (pattern == QLatin1String("yMMMd"))
        return russian ? QStringLiteral("d MMM yyyy 'г.'") : QStringLiteral("MMM d, yyyy");
    if (pattern == QLatin1String("yMMMMd"))
        return russian ? QStringLiteral("d MMMM yyyy 'г.'") : QStringLiteral("MMMM d, yyyy");
    if (pattern == QLatin1String("yMMMMEEEEd"))
        return russian ? QStringLiteral("dddd, d MMMM yyyy 'г.'")
                       : QStringLiteral("dddd, MMMM d, yyyy");
    if (pattern == QLatin1String("Hm"))
        return QStringLiteral("HH:mm");
    // Empty stands for an unknown pattern, which dateIn checks for.
    return {};
}

} // namespace

CatalogFormat::CatalogFormat(QJSEngine *engine, QObject *parent)
    : QObject(parent) {
    // Without an engine the object still formats, but never hears of a language switch.
    if (engine)
        connect(engine, &QJSEngine::uiLanguageChanged, this, &CatalogFormat::languageChanged);
}

CatalogFormat *CatalogFormat::create(QQmlEngine *, QJSEngine *engine) {
    return new CatalogFormat(engine);
}

QJSValue CatalogFormat::method(const char *name) const {
    // Null when this object is not tied to an engine; the property then reads as undefined.
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return {};
    return engine->toScriptValue(const_cast<CatalogFormat *>(this))
        .property(QString::fromLatin1(name));
}

QJSValue CatalogFormat::localize(const QJSValue &function) const {
    // A value that is not a function comes back as it is.
    if (!function.isCallable())
        return function;
    return QJSValue(function).call();
}

QString CatalogFormat::currentLanguage() {
    return QLocale().language() == QLocale::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

QString CatalogFormat::artistLine(const Track &track, const QString &unknown) {
    if (track.artist && !track.artist->name.isEmpty())
        return track.artist->name;
    if (track.band && !track.band->name.isEmpty())
        return track.band->name;
    return unknown;
}

QString CatalogFormat::releaseLine(const Track &track) {
    return releaseLineAt(track, QDateTime::currentDateTime(), currentLanguage());
}

QString CatalogFormat::releaseLineAt(const Track &track, const QDateTime &now,
                                     const QString &language) {
    // The dereference below relies on isReleasedAt being true for a track without a release date.
    if (track.isReleasedAt(now))
        return {};
    return QStringLiteral("Releases ") +
           dateIn(*track.releaseDate, QStringLiteral("yMMMd"), language);
}

QString CatalogFormat::date(const QDateTime &value, const QString &pattern) {
    return dateIn(value, pattern, currentLanguage());
}

QString CatalogFormat::dateIn(const QDateTime &value, const QString &pattern,
                              const QString &language) {
    if (!value.isValid())
        return {};
    const bool russian = language == QLatin1String("ru");
    const QLocale locale = localeFor(language);
    // Converted before formatting, so the day shown is the local one and may differ from the day
    // in the value's own zone.
    const QDateTime local = value.toLocalTime();
    QStringList parts;
    // Each space-separated piece is formatted on its own and the results are joined again: "yMMMMd
    // Hm" gives "January 5, 2026 14:30". One unknown piece empties the whole result.
    for (const QString &piece : pattern.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString layout = layoutFor(piece, russian);
        if (layout.isEmpty())
            return {};
        parts.append(locale.toString(local, layout));
    }
    return parts.join(QLatin1Char(' '));
}

QString CatalogFormat::compactCount(qint64 count) {
    return compactCountIn(count, currentLanguage());
}

QString CatalogFormat::compactCountIn(qint64 count, const QString &language) {
    const bool russian = language == QLatin1String("ru");
    const QLocale locale = localeFor(language);
    const qint64 magnitude = count < 0 ? -count : count;
    if (magnitude < 1000)
        return locale.toString(count);
    struct Unit {
        double size;
        const char *en;
        const char *ru;
    };
    // Must stay sorted from largest to smallest: the loop takes the first unit that fits, and the
    // rounding step finds the next bigger one at i - 1. The Russian suffixes carry their own
    // leading space.
    static const Unit units[] = {
        {1e12, "T", " трлн"}, {1e9, "B", " млрд"}, {1e6, "M", " млн"}, {1e3, "K", " тыс."}};
    for (std::size_t i = 0; i < std::size(units); ++i) {
        const Unit &unit = units[i];
        if (double(magnitude) < unit.size)
            continue;
        double scaled = double(count) / unit.size;
        // Two significant digits below 10 (1.2K), whole numbers from there (12K, 123K).
        const bool oneDecimal = std::abs(scaled) < 10;
        // 1234 scales to 1.234 and becomes 1.2, while 12345 becomes 12. The choice is made before
        // rounding, so 9960 goes from 9.96 to 10 and reads 10K.
        scaled = oneDecimal ? std::round(scaled * 10) / 10 : std::round(scaled);
        // Rounding up to the next unit (999.6K) reads as that unit (1M).
        if (std::abs(scaled) >= 1000 && i > 0) {
            // Scaled afresh from the count: 999600 gives 0.9996 million, which rounds to 1.0 and
            // prints as 1M. The largest unit has nothing above it, hence the check on i.
            const Unit &bigger = units[i - 1];
            const double up = std::round(double(count) / bigger.size * 10) / 10;
            return locale.toString(up, 'f', up == std::floor(up) ? 0 : 1) +
                   QString::fromUtf8(russian ? bigger.ru : bigger.en);
        }
        // A whole result drops its decimal, so 2000 reads 2K and not 2.0K.
        const bool whole = scaled == std::floor(scaled);
        return locale.toString(scaled, 'f', whole ? 0 : 1) +
               QString::fromUtf8(russian ? unit.ru : unit.en);
    }
    return locale.toString(count);
}

QString CatalogFormat::initial(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("?");
    return trimmed.left(1).toUpper();
}

QString CatalogFormat::imageVariant(const QString &url, const QString &size) {
    if (url.isEmpty())
        return {};
    ImageSize s = ImageSize::original;
    if (size == QLatin1String("sm"))
        s = ImageSize::sm;
    else if (size == QLatin1String("md"))
        s = ImageSize::md;
    else if (size == QLatin1String("lg"))
        s = ImageSize::lg;
    else
        return url;
    // No variant from the resolver gives an empty string, whereas an unknown size has already
    // returned the URL itself.
    return StoragePathResolver::trackImage(url, s).value_or(QString());
}

} // namespace orvane
