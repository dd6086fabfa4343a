#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace orvane {

class CatalogRepository;
class LibraryRepository;
class StudioRepository;
class BillingRepository;

// What queries, view models and screen controllers need from the provider scope: the current
// session's repositories, the signed-in user and reloading by key. The application's scope
// implements it; the screens hand it to the objects they create (`scope: AppScope`), so
// nothing below the application names the application.
class QueryScope : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit QueryScope(QObject *parent = nullptr);
    ~QueryScope() override;

    // The repositories of the current session: what the screens read, the library's changes and
    // the creator studio's calls. All three are replaced, with one repositoryChanged(), when
    // the session changes. Holders keep the old ones alive until their call ends.
    virtual std::shared_ptr<CatalogRepository> catalogRepository() = 0;
    virtual std::shared_ptr<LibraryRepository> libraryRepository() = 0;
    virtual std::shared_ptr<StudioRepository> studioRepository() = 0;
    // The billing repository of the current session; billingRepositoryChanged() when replaced.
    virtual std::shared_ptr<BillingRepository> billingRepository() = 0;
    // The signed-in user's id, empty when signed out.
    virtual QString userId() = 0;

    // Live queries of this key reload.
    Q_INVOKABLE void invalidate(const QString &key);

signals:
    // The catalogue repository was replaced: every live catalogue query reloads.
    void repositoryChanged();
    void billingRepositoryChanged();
    void invalidated(const QString &key);
    // The platform answers again after an outage: live queries refresh, keeping what they show.
    void reconnected();
    void userIdChanged();
};

} // namespace orvane
