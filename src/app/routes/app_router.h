#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcRouter)

namespace orvane {

// One row of the route table.
struct RouteDefinition {
    QString name;    // "album"
    QString pattern; // "/album/:id"
    bool inShell = true;
    // The page's QML file below the module root; a file not (yet) in the build shows the
    // placeholder page instead.
    QString page;
    // The page property that receives the path parameter or the query parameter named below.
    QString argumentProperty;
    QString queryArgument; // a query parameter passed to the page ("tab" for search)
};

// The result of matching one location against the table.
struct RouteMatch {
    QString location;                     // full text as given: path and query
    QString path;                         // the matched location, without the query
    std::optional<RouteDefinition> route; // absent: not found
    QVariantMap pathParameters;
    QVariantMap queryParameters;
};

// Maps location paths to pages. Navigation replaces the current location (go); nothing is
// pushed. Pages are looked up by route name; the QML side shows pageUrl with pageProperties.
class AppRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router is owned by AppScope")
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(QString path READ path NOTIFY locationChanged)
    Q_PROPERTY(QString routeName READ routeName NOTIFY locationChanged)
    Q_PROPERTY(bool found READ found NOTIFY locationChanged)
    Q_PROPERTY(bool inShell READ inShell NOTIFY locationChanged)
    Q_PROPERTY(QVariantMap pathParameters READ pathParameters NOTIFY locationChanged)
    Q_PROPERTY(QVariantMap queryParameters READ queryParameters NOTIFY locationChanged)
    Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY locationChanged)
    Q_PROPERTY(QVariantMap pageProperties READ pageProperties NOTIFY locationChanged)
    // Changes with every new location: a new page is built for it.
    Q_PROPERTY(int pageKey READ pageKey NOTIFY locationChanged)

public:
    static constexpr const char *kInitialLocation = "/splash";
    static constexpr const char *kNotFoundRoute = "notFound";

    explicit AppRouter(QObject *parent = nullptr);

    // The whole table: outside the shell first, then the shell's routes in order.
    static const QList<RouteDefinition> &routes();
    static RouteMatch match(const QString &location);
    // The page shown for a match: the route's own page when it is part of the build, else
    // the placeholder (or the not-found page for no match).
    static QUrl pageUrlFor(const RouteMatch &match);
    static QVariantMap pagePropertiesFor(const RouteMatch &match);
    static QUrl moduleUrl(const QString &relativePath);

    Q_INVOKABLE void go(const QString &location);

    QString location() const { return current_.location; }
    QString path() const { return current_.path; }
    QString routeName() const;
    bool found() const { return current_.route.has_value(); }
    bool inShell() const { return current_.route && current_.route->inShell; }
    QVariantMap pathParameters() const { return current_.pathParameters; }
    QVariantMap queryParameters() const { return current_.queryParameters; }
    QUrl pageUrl() const { return pageUrl_; }
    QVariantMap pageProperties() const { return pageProperties_; }
    int pageKey() const { return pageKey_; }

signals:
    void locationChanged();

private:
    RouteMatch current_;
    QUrl pageUrl_;
    QVariantMap pageProperties_;
    int pageKey_ = 0;
};

} // namespace orvane
