#pragma once

#include "core/async/query_scope.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("services/url/external_links.h")

namespace orvane {

class ExternalLinks;

// The billing screen's own state and actions: which checkout is running (`busyCode`) and the
// banner's error. Created by the screen and destroyed with it; both start empty on each visit.
class BillingController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The session's billing repository, and the reload of the screen's queries.
    Q_PROPERTY(orvane::QueryScope *scope READ scope WRITE setScope NOTIFY scopeChanged REQUIRED)
    // Where the payment provider's pages open.
    Q_PROPERTY(orvane::ExternalLinks *externalLinks READ externalLinks WRITE setExternalLinks NOTIFY
                   externalLinksChanged REQUIRED)
    Q_PROPERTY(QString busyCode READ busyCode NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)

public:
    explicit BillingController(QObject *parent = nullptr);
    ~BillingController() override;

    QueryScope *scope() const { return _scope; }
    void setScope(QueryScope *scope);
    ExternalLinks *externalLinks() const;
    void setExternalLinks(ExternalLinks *links);

    // Empty while no checkout runs.
    QString busyCode() const { return _busyCode; }
    QString error() const { return _error; }
    bool hasError() const { return !_error.isEmpty(); }

    // For the view: start the action; its outcome arrives through the state.
    Q_INVOKABLE void subscribe(const QString &planCode);
    Q_INVOKABLE void buyCredits(const QString &packCode);
    Q_INVOKABLE void cancelSubscription();
    Q_INVOKABLE void refresh();
    // A pending payment's row: opens its pay page to finish paying.
    Q_INVOKABLE void openPayment(const QString &payUrl);

    // The same actions for C++ callers; they never throw.
    QCoro::Task<> _subscribe(QString planCode);
    QCoro::Task<> _buyCredits(QString packCode);
    QCoro::Task<> _cancelSubscription();
    void _refresh();

signals:
    void scopeChanged();
    void externalLinksChanged();
    void stateChanged();

private:
    enum class CheckoutKind { subscription, credits };
    QCoro::Task<> checkout(CheckoutKind kind, QString code);
    // Opens the address outside; sets the banner when nothing took it.
    bool openOutside(const QString &url);
    void setBusyCode(const QString &code);
    void setError(const QString &error);

    QPointer<QueryScope> _scope;
    QPointer<ExternalLinks> _externalLinks;
    QString _busyCode;
    QString _error;
};

} // namespace orvane
