#pragma once

#include "core/models/gadget_list_model.h"
#include "presentation/billing/billing_view.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The payment history's rows for the view, fed the history query's value (a PaymentPage). A
// reload that brings one new payment inserts one row; the rows already shown keep their
// delegates. The whole record is the role "payment".
class PaymentRowListModel : public GadgetListModel<BillingPaymentRowView> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant payments READ payments WRITE setPayments NOTIFY paymentsChanged)

public:
    explicit PaymentRowListModel(QObject *parent = nullptr);

    QVariant payments() const { return payments_; }
    // Anything but a PaymentPage (no value yet) shows no rows.
    void setPayments(const QVariant &payments);

signals:
    void paymentsChanged();

private:
    QVariant payments_;
};

} // namespace orvane
