/*
 * Unwraps the history query's value, has BillingView build the rows and gives them to the base
 * model.
 */
#include "presentation/billing/payment_row_list_model.h"

#include "domain/entities/billing.h"

namespace orvane {

PaymentRowListModel::PaymentRowListModel(QObject *parent)
    : GadgetListModel("payment", {}, parent) {}

void PaymentRowListModel::setPayments(const QVariant &payments) {
    payments_ = payments;
    QList<Payment> items;
    // On any other type `items` stays empty, which clears the rows shown before.
    if (payments.metaType() == QMetaType::fromType<PaymentPage>())
        items = payments.value<PaymentPage>().items;
    setItems(BillingView::paymentRows(items));
    emit paymentsChanged();
}

} // namespace orvane
