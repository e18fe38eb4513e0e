/*
 * Turns a quoted sale into JSON with receiptContent, and that JSON into an EnReceiptData with
 * receipt. The keys are the contract between the two, and rows already in the outbox hold them as
 * they were written, so a renamed key must still be read under its old name. The amounts are
 * stored rather than worked out again, so later changes to the catalogue do not alter a kept
 * receipt.
 */
#include "base/iso_time.h"
#include "core/offline/offline_sales.h"

// The receipt of an offline sale as it is kept in the outbox: how it is written, and how it is read back.

namespace dg {

Json OfflineSales::receiptContent(const OfflineSale& sale, const OfflineQuote& quote, const Json& store,
                                  const QDateTime& soldAt)
{
    Json items = Json::array();
    // Lines are paired by position, so the quote has to come from this sale's lines in the same
    // order.
    for (std::size_t k = 0; k < std::min(sale.lines.size(), quote.lines.size()); ++k) {
        const OfflineLineQuote& quoted = quote.lines[k];
        // The quoted price is for one base unit and is scaled to the unit sold: 2000 apiece in a
        // box of 12 prints as 24000.
        items.push_back({{"name", sale.lines[k].name},
                         {"qty", sale.lines[k].qty},
                         {"unit", sale.lines[k].unit},
                         {"price", (quoted.netUnitPrice * quoted.unitValue).toDouble()},
                         {"subtotal", quoted.subtotal.toDouble()}});
    }
    const Json payment{{"name", sale.method.name.value_or("-")}, {"amount", anyToNumber(sale.amount)}};
    // Paying 50000 for 43500 gives 6500. Where less than the total was paid, the receipt shows 0
    // and no negative change.
    const Decimal change = OfflinePricing::parse(sale.amount) - quote.total;
    const Json& storeName = member(store, "name");

    // The reference stays null until save fills in the offline number. Some amounts are folded
    // together: the payment fee goes into the additional costs and automatic promos into the
    // discount, so 5000 by hand and 2000 by promo print as 7000.
    return {{"store_name", storeName.is_null() ? Json("-") : storeName},
            {"store_address", member(store, "address")},
            {"store_phone", member(store, "phone")},
            {"no_ref", nullptr},
            {"date", isoTime(soldAt)},
            {"cashier", sale.cashier},
            {"customer", sale.customer},
            {"items", std::move(items)},
            {"subtotal", quote.subtotal.toDouble()},
            {"tax", quote.tax.toDouble()},
            {"service", quote.service.toDouble()},
            {"shipping", quote.shipping.toDouble()},
            {"total", quote.total.toDouble()},
            {"additional", (quote.additional + quote.paymentFee).toDouble()},
            {"discount", (quote.discount + quote.automatic).toDouble()},
            {"payments", Json::array({payment})},
            {"change", change.sign() < 0 ? Json(0) : Json(change.toDouble())}};
}

EnReceiptData OfflineSales::receipt(const OutboxRow& row, const StoreStruckModel& struck)
{
    const Json& content = row.receipt;
    const auto text = [&](const char* key) { return ifText(member(content, key)); };
    const auto number = [&](const char* key) { return anyToNumber(member(content, key)); };

    // A sale that has since received an invoice shows both numbers, the service's first and the
    // offline one in brackets. If the stored date cannot be read, the row's own time of sale
    // stands in.
    EnReceiptData receipt{.storeName = anyToString(member(content, "store_name")).value_or("-"),
                          .storeAddress = text("store_address"),
                          .storePhone = text("store_phone"),
                          .struck = struck,
                          .number =
                              row.serverInvoice ? *row.serverInvoice + " (" + row.offlineNo + u')' : row.offlineNo,
                          .date = parseIsoTime(textOf(content, "date")).value_or(row.soldAt),
                          .cashier = text("cashier"),
                          .customer = text("customer"),
                          .subtotal = number("subtotal"),
                          .tax = number("tax"),
                          .service = number("service"),
                          .shipping = number("shipping"),
                          .additional = number("additional"),
                          .discount = number("discount"),
                          .total = number("total"),
                          .change = number("change")};
    for (const Json& item : objectsOf(member(content, "items"))) {
        // A quantity that cannot be read becomes 0, so the line still appears on the receipt.
        receipt.items.push_back({.name = textOf(item, "name"),
                                 .qty = anyToNumber(member(item, "qty")).value_or(0),
                                 .unit = ifText(member(item, "unit")),
                                 .price = anyToNumber(member(item, "price")),
                                 .subtotal = anyToNumber(member(item, "subtotal"))});
    }
    for (const Json& payment : objectsOf(member(content, "payments")))
        receipt.payments.push_back({textOf(payment, "name"), anyToNumber(member(payment, "amount"))});
    return receipt;
}

} // namespace dg
