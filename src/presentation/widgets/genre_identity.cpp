/*
 * Turns a genre name into the icon and colours its tile is drawn with. A name is first normalised
 * to a key, then looked up in a table that is built once and stays constant, and a neutral white
 * look answers for names without a row. The QML entry point runs the same look-up and only repacks
 * the result as a map.
 */
#include "presentation/widgets/genre_identity.h"

#include <QHash>
#include <QRegularExpression>

namespace orvane {

namespace {

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

// A dark tint of the glow: the glow mixed with black.
QColor darkTint(const QColor &glow, double keep, double alpha) {
    return withAlpha(QColor::fromRgbF(float(glow.redF() * keep), float(glow.greenF() * keep),
                                      float(glow.blueF() * keep)),
                     alpha);
}

// Both dark gradient stops come from the glow. With glow 0x8B5CF6 the start keeps 55% of each
// channel, so red 139 becomes about 76, at 20% opacity. The middle keeps 35% at 7%.
GenreIdentity row(const char *key, const char *icon, QRgb accent, QRgb glow) {
    // fromRgb ignores the alpha byte, so the six-digit literals in the table still give opaque
    // colours.
    const QColor g = QColor::fromRgb(glow);
    return {QString::fromLatin1(key), QString::fromLatin1(icon), QColor::fromRgb(accent), g,
            darkTint(g, 0.55, 0.20),  darkTint(g, 0.35, 0.07),   Qt::transparent};
}

const QHash<QString, GenreIdentity> &table() {
    static const QHash<QString, GenreIdentity> rows = [] {
        QHash<QString, GenreIdentity> h;
        // Keys must be written as keyFor produces them, lower-case and without white space, or no
        // look-up finds the row.
        for (const GenreIdentity &r : {
                 row("electronic", "genre_equalizer", 0xC4B5FD, 0x8B5CF6),
                 row("hip-hop", "genre_mic_external", 0x7DD3FC, 0x22D3EE),
                 row("ambient", "genre_cloud", 0x86EFAC, 0x34D399),
                 row("rock", "genre_music_note", 0xFDA4AF, 0xF43F5E),
                 row("pop", "genre_auto_awesome", 0xF9A8D4, 0xEC4899),
                 row("cinematic", "genre_videocam", 0xFCD34D, 0xF59E0B),
                 row("classical", "genre_premium", 0xFDE68A, 0xEAB308),
                 row("jazz", "genre_music_off", 0xFDBA74, 0xF97316),
             })
            h.insert(r.key, r);
        return h;
    }();
    return rows;
}

} // namespace

QString GenreIdentityTable::keyFor(const QString &name) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // Trimming comes first so that outer spaces don't turn into hyphens: " Hip  Hop " gives
    // "hip-hop".
    return name.trimmed().toLower().replace(spaces, QStringLiteral("-"));
}

GenreIdentity GenreIdentityTable::fallback() {
    const QColor white(Qt::white);
    return {QString(),
            QStringLiteral("genre_music_note"),
            withAlpha(white, 0.70),
            withAlpha(white, 0.38),
            withAlpha(white, 0.10),
            withAlpha(white, 0.05),
            Qt::transparent};
}

GenreIdentity GenreIdentityTable::metaFor(const QString &name) {
    const QString key = keyFor(name);
    const auto &rows = table();
    if (auto it = rows.constFind(key); it != rows.constEnd())
        return *it;
    // Second try for names split where the key is not: "Electro nic" gives "electro-nic", then
    // "electronic". Rows with a hyphen in their key can only match in the first try.
    QString joined = key;
    joined.remove(QLatin1Char('-'));
    if (auto it = rows.constFind(joined); it != rows.constEnd())
        return *it;
    return fallback();
}

QVariantMap GenreIdentityTable::identityFor(const QString &name) {
    const GenreIdentity m = metaFor(name);
    // GenreIdentity is a plain struct without Q_GADGET, so QML reads its fields from this map; a
    // new field has to be added here too.
    return {{QStringLiteral("key"), m.key},
            {QStringLiteral("icon"), m.icon},
            {QStringLiteral("accent"), m.accent},
            {QStringLiteral("glow"), m.glow},
            {QStringLiteral("gradientStart"), m.gradientStart},
            {QStringLiteral("gradientMiddle"), m.gradientMiddle},
            {QStringLiteral("gradientEnd"), m.gradientEnd}};
}

} // namespace orvane
