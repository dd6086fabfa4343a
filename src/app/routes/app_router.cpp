/*
 * Turns a location such as "/album/42" into the page to show and the properties to set on it. The
 * static functions work from a fixed route table and hold no state, so a location can be resolved
 * without a router object. go() runs them in sequence: match, then page address, then page
 * properties, all stored before one shared signal tells readers to fetch the new values. An
 * unmatched location is still a valid current location, shown with the not-found page.
 */
#include "app/routes/app_router.h"

#include <QFile>
#include <QStringList>
#include <QUrlQuery>

Q_LOGGING_CATEGORY(lcRouter, "orvane.router")

namespace orvane {

namespace {

// The URL form of the ":/qt/qml/Orvane/" prefix that pageUrlFor() tests for existence; the two
// must change together.
constexpr auto kModuleRoot = "qrc:/qt/qml/Orvane/";
constexpr auto kPlaceholderPage = "shell/PlaceholderPage.qml";
constexpr auto kNotFoundPage = "shell/NotFoundPage.qml";

// name, pattern, in shell, page, argument property, query argument.
// A screen registers by adding its file here (or by being built at the path already named).
const QList<RouteDefinition> kRoutes = {
    {"splash", "/splash", false, "features/splash/SplashScreen.qml", {}, {}},
    {"signIn", "/auth/sign-in", false, "features/auth/AuthScreen.qml", {}, {}},
    {"home", "/", true, "features/home/HomeScreen.qml", {}, {}},
    {"search", "/search", true, "features/search/SearchScreen.qml", "initialTab", "tab"},
    {"trending", "/trending", true, "features/trending/TrendingScreen.qml", {}, {}},
    {"artists", "/artists", true, "features/artists/ArtistsBrowseScreen.qml", {}, {}},
    {"playlistsBrowse", "/playlists", true, "features/playlists/PlaylistsBrowseScreen.qml", {}, {}},
    {"library", "/library", true, "features/library/LibraryScreen.qml", {}, {}},
    {"account", "/account", true, "features/account/AccountScreen.qml", {}, {}},
    {"recent", "/recent", true, "features/recent/RecentScreen.qml", {}, {}},
    {"releases", "/releases", true, "features/releases/ReleasesScreen.qml", {}, {}},
    {"aiStudio", "/ai-studio", true, "features/ai_studio/AiStudioScreen.qml", {}, {}},
    {"aiStudioWizard",
     "/ai-studio/wizard",
     true,
     "features/ai_studio/AiStudioWizardScreen.qml",
     {},
     {}},
    {"aiStudioCreate",
     "/ai-studio/create",
     true,
     "features/ai_studio/AiArtistCreateScreen.qml",
     {},
     {}},
    {"aiStudioBandCreate",
     "/ai-studio/band-create",
     true,
     "features/ai_studio/AiBandCreateScreen.qml",
     {},
     {}},
    {"genres", "/genres", true, "features/genres/GenresScreen.qml", {}, {}},
    {"genreDetail", "/genres/:id", true, "features/genres/GenreDetailScreen.qml", "genreId", {}},
    {"playlist", "/playlist/:id", true, "features/playlist/PlaylistScreen.qml", "playlistId", {}},
    {"album", "/album/:id", true, "features/album/AlbumScreen.qml", "albumId", {}},
    {"artist", "/artist/:id", true, "features/artist/ArtistScreen.qml", "artistId", {}},
    {"band", "/band/:id", true, "features/band/BandScreen.qml", "bandId", {}},
    {"track", "/track/:id", true, "features/track/TrackScreen.qml", "trackId", {}},
    {"legal", "/legal", true, "features/legal/LegalScreen.qml", {}, {}},
    {"billing", "/billing", true, "features/billing/BillingScreen.qml", {}, {}},
};

// Dropping empty parts makes "/album//42/" give "album" and "42", and "/" give an empty list,
// which is how the home pattern matches.
QStringList segments(const QString &path) {
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// Matches one pattern; fills the path parameters on success.
bool matches(const QString &pattern, const QStringList &pathSegments, QVariantMap &parameters) {
    const QStringList patternSegments = segments(pattern);
    // Equal counts keep the indexing below in range and stop "/genres" from matching
    // "/genres/:id".
    if (patternSegments.size() != pathSegments.size())
        return false;
    // Collected apart, so a pattern that fails midway leaves the caller's map untouched.
    QVariantMap found;
    for (qsizetype i = 0; i < patternSegments.size(); ++i) {
        const QString &p = patternSegments[i];
        // A ":id" part accepts any segment and stores it under "id". Decoding comes after the
        // split, so "a%2Fb" stays one segment and arrives as "a/b"; literal parts are compared
        // undecoded and case-sensitively.
        if (p.startsWith(QLatin1Char(':')))
            found.insert(p.mid(1), QUrl::fromPercentEncoding(pathSegments[i].toUtf8()));
        else if (p != pathSegments[i])
            return false;
    }
    parameters = found;
    return true;
}

} // namespace

AppRouter::AppRouter(QObject *parent)
    : QObject(parent) {
    // Set without a signal and with the page key still 0, since nothing can be connected during
    // construction.
    current_ = match(QString::fromLatin1(kInitialLocation));
    pageUrl_ = pageUrlFor(current_);
    pageProperties_ = pagePropertiesFor(current_);
}

const QList<RouteDefinition> &AppRouter::routes() {
    return kRoutes;
}

RouteMatch AppRouter::match(const QString &location) {
    RouteMatch result;
    result.location = location;
    const qsizetype queryStart = location.indexOf(QLatin1Char('?'));
    QString path = queryStart < 0 ? location : location.left(queryStart);
    const qsizetype fragment = path.indexOf(QLatin1Char('#'));
    if (fragment >= 0)
        path.truncate(fragment);
    result.path = path;
    if (queryStart >= 0) {
        const QUrlQuery query(location.mid(queryStart + 1));
        // insert() replaces an earlier value, so for a repeated key the last one wins.
        for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded))
            result.queryParameters.insert(key, value);
    }
    // Without this check an empty path would split into no segments and match "/", the home page.
    // Path and query stay filled in while the route is absent.
    if (!path.startsWith(QLatin1Char('/')))
        return result;
    const QStringList pathSegments = segments(path);
    // The first matching row wins, so a literal row such as "/genres/new" would have to stand
    // above "/genres/:id".
    for (const RouteDefinition &route : kRoutes) {
        QVariantMap parameters;
        if (matches(route.pattern, pathSegments, parameters)) {
            result.route = route;
            result.pathParameters = parameters;
            break;
        }
    }
    return result;
}

QUrl AppRouter::moduleUrl(const QString &relativePath) {
    return QUrl(QString::fromLatin1(kModuleRoot) + relativePath);
}

QUrl AppRouter::pageUrlFor(const RouteMatch &match) {
    if (!match.route)
        return moduleUrl(QString::fromLatin1(kNotFoundPage));
    const QString &page = match.route->page;
    // QFile needs the ":/" resource form, while the returned address uses "qrc:/".
    if (!page.isEmpty() && QFile::exists(QStringLiteral(":/qt/qml/Orvane/") + page))
        return moduleUrl(page);
    return moduleUrl(QString::fromLatin1(kPlaceholderPage));
}

QVariantMap AppRouter::pagePropertiesFor(const RouteMatch &match) {
    QVariantMap properties;
    if (!match.route) {
        properties.insert(QStringLiteral("location"), match.location);
        return properties;
    }
    // Tests the page really shown, so a route whose file is not built gives the placeholder its
    // name and location instead of an argument meant for the missing page.
    if (pageUrlFor(match) == moduleUrl(QString::fromLatin1(kPlaceholderPage))) {
        properties.insert(QStringLiteral("routeName"), match.route->name);
        properties.insert(QStringLiteral("location"), match.location);
        return properties;
    }
    const RouteDefinition &route = *match.route;
    if (route.argumentProperty.isEmpty())
        return properties;
    if (!route.queryArgument.isEmpty()) {
        // Passed as given; absent when the query lacks it.
        if (match.queryParameters.contains(route.queryArgument))
            properties.insert(route.argumentProperty,
                              match.queryParameters.value(route.queryArgument));
    } else if (!match.pathParameters.isEmpty()) {
        // No pattern in the table has more than one parameter, so the first is the whole set:
        // "/album/42" gives albumId "42".
        properties.insert(route.argumentProperty, match.pathParameters.first());
    }
    return properties;
}

QString AppRouter::routeName() const {
    return current_.route ? current_.route->name : QString::fromLatin1(kNotFoundRoute);
}

void AppRouter::go(const QString &location) {
    // The full text is compared, so "/search" and "/search?tab=x" count as different locations,
    // while repeating the current one keeps the page and emits nothing.
    if (location == current_.location)
        return;
    current_ = match(location);
    if (!current_.route)
        qCInfo(lcRouter) << "No route for" << location;
    pageUrl_ = pageUrlFor(current_);
    pageProperties_ = pagePropertiesFor(current_);
    // Moving from "/album/1" to "/album/2" leaves the page address the same; the new key is what
    // tells them apart. It must change before the signal, whose handlers read it.
    ++pageKey_;
    emit locationChanged();
}

} // namespace orvane
