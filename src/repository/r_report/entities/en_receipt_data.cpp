/*
 * Builds the content of a receipt from a sale's details, the receipt settings and an optional list
 * of payments. Missing parts of the sale are replaced by empty ones, so the function fills in a
 * receipt even from a sparse answer. Layout is left to whoever takes the result.
 */
#include "repository/r_report/entities/en_receipt_data.h"

namespace dg {

EnReceiptData saleReceipt(const SaleDetailResponseModel& sale, const StoreStruckModel& struck,
                          std::vector<EnReceiptPayment> fallbackPayments)
{
    // With orEmpty on each level, a sale without details still yields a receipt, one with "-" as
    // its number and store name.
    const SaleDetailHeaderModel& header = sale.details.orEmpty();
    const NamedModel& store = header.store.orEmpty();
    // Where no date is known, the start of 1970 in UTC takes its place, because `date` is not
    // optional.
    EnReceiptData receipt{.storeName = store.name.value_or("-"),
                          .storeAddress = store.address,
                          .storeEmail = store.email,
                          .storePhone = store.phone,
                          .struck = struck,
                          .number = header.noRef.value_or("-"),
                          .date = header.createdDate.orEmpty().fullDatetime.value_or(QDateTime::fromMSecsSinceEpoch(0)),
                          .cashier = header.created.orEmpty().name,
                          .customer = header.customer.orEmpty().name,
                          .subtotal = header.subtotalProduct,
                          .tax = header.tax.orEmpty().total,
                          .service = header.service.orEmpty().total,
                          .shipping = header.shippingCost,
                          .additional = header.additionalCost.orEmpty().total,
                          .discount = header.discount.orEmpty().total,
                          .orderDiscount = header.discount.orEmpty().automatic,
                          .voucher = header.voucher.orEmpty().total,
                          .total = header.finalTotal,
                          .change = sale.change};
    for (const SaleItemModel& item : sale.items.orEmpty()) {
        const SaleItemPriceModel& price = item.price.orEmpty();
        // A missing quantity becomes an empty Number, whereas price, subtotal and discount are
        // passed on as optional values.
        receipt.items.push_back({.name = item.productName.value_or("-"),
                                 .qty = item.qty.orEmpty().qty.orEmpty(),
                                 .unit = item.unit.orEmpty().name,
                                 .price = price.price,
                                 .subtotal = price.subtotal,
                                 .discount = price.discount});
    }
    // The name is tried first, then the method, then "-": a payment with no name and the method
    // "cash" is listed as "cash".
    for (const SalePaymentModel& payment : sale.payments.orEmpty())
        receipt.payments.push_back(
            {payment.paymentName.value_or(payment.paymentMethode.value_or("-")), payment.amount});
    // The fallback is all or nothing; a single listed payment is enough to leave it out.
    if (receipt.payments.empty())
        receipt.payments = std::move(fallbackPayments);
    return receipt;
}

} // namespace dg
