#include "presentation/genres/genre_rules.h"

#include <array>

namespace orvane {

namespace {

// The 400 shades of red, pink, purple, deep purple, indigo, blue, light blue, cyan, teal,
// green, light green, lime, yellow, amber, orange, deep orange, brown and blue grey.
constexpr std::array<QRgb, 18> kPalette400{
    0xFFEF5350, 0xFFEC407A, 0xFFAB47BC, 0xFF7E57C2, 0xFF5C6BC0, 0xFF42A5F5,
    0xFF29B6F6, 0xFF26C6DA, 0xFF26A69A, 0xFF66BB6A, 0xFF9CCC65, 0xFFD4E157,
    0xFFFFEE58, 0xFFFFCA28, 0xFFFFA726, 0xFFFF7043, 0xFF8D6E63, 0xFF78909C};

// FNV-1a over the UTF-16 text: stable across runs and platforms (qHash is seeded per run).
quint32 stableHash(const QString &text) {
    quint32 h = 2166136261u;
    for (const QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

} // namespace

QColor GenreRules::genreColor(const QString &genreId) {
    return QColor::fromRgba(kPalette400[stableHash(genreId) % kPalette400.size()]);
}

int GenreRules::artistsPerLine(double width, bool mobile) {
    if (mobile)
        return 2;
    if (width >= 1600)
        return 6;
    if (width >= 1280)
        return 5;
    if (width >= 1024)
        return 4;
    return 3;
}

double GenreRules::cardWidth(double width, int perLine, double spacing) {
    if (perLine < 1)
        perLine = 1;
    const double w = (width - spacing * (perLine - 1)) / perLine;
    return w > 0 ? w : 0;
}

QString GenreRules::curatedTracksText(int count) {
    if (count <= 0)
        return QStringLiteral("No tracks yet");
    return QString::number(count) + QStringLiteral(" curated tracks");
}

bool GenreRules::isEmpty(const GenreDetail &detail) {
    return detail.topTracks.isEmpty() && detail.artists.isEmpty() && detail.albums.isEmpty() &&
           detail.bands.isEmpty();
}

int GenreRules::sectionLimit(const QString &section, bool mobile) {
    if (section == QLatin1String("tracks"))
        return mobile ? 8 : 12;
    if (section == QLatin1String("bands"))
        return mobile ? 6 : 10;
    return mobile ? 6 : 12;
}

} // namespace orvane
