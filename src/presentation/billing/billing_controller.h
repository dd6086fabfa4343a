#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The billing screen's own state and actions: which checkout is running (`busyCode`) and the
// banner's error. Created by the screen and destroyed with it; both start empty on each visit.
class BillingController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString busyCode READ busyCode NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)

public:
    explicit BillingController(QObject *parent = nullptr);
    ~BillingController() override;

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
    void stateChanged();

private:
    enum class CheckoutKind { subscription, credits };
    QCoro::Task<> checkout(CheckoutKind kind, QString code);
    // Opens the address outside; sets the banner when nothing took it.
    bool openOutside(const QString &url);
    void setBusyCode(const QString &code);
    void setError(const QString &error);

    QString _busyCode;
    QString _error;
};

} // namespace orvane
