/*
 * Prices a basket without selling it, and records sales. Creating a sale first hands held orders
 * to holdOrder, then looks for a sale with the same Idempotency-Key, and only when there is none
 * prices, checks and records a new one. New and repeated requests end in the same answer, built
 * from the sale in the store.
 */
#include "sandbox/endpoints/answers.h"
#include "sandbox/endpoints/endpoints.h"
#include "sandbox/state/checkout.h"

namespace dg::sandbox {
namespace {

Response preview(const Call& call)
{
    const OfflineQuote quote = quoteOf(call.store(), call.body, call.shop.now());
    const auto line = [](const OfflineLineQuote& quoted) {
        return Json{
            {"key", quoted.key}, {"unit_price", quoted.unitPrice.toString()}, {"subtotal", quoted.subtotal.toString()}};
    };
    const auto applied = [](const PromoApplied& entry) {
        return Json{{"discount_id", entry.ruleId}, {"type", entry.type}, {"amount", entry.amount.toString()}};
    };
    const Json totals{{"subtotal", quote.subtotal.toString()},   {"discount", quote.discount.toString()},
                      {"automatic", quote.automatic.toString()}, {"tax", quote.tax.toString()},
                      {"service", quote.service.toString()},     {"additional", quote.additional.toString()},
                      {"shipping", quote.shipping.toString()},   {"payment_fee", quote.paymentFee.toString()},
                      {"total", quote.total.toString()}};
    return Json{
        {"status", true},
        {"preview",
         {{"lines", jsonList(quote.lines, line)}, {"totals", totals}, {"applied", jsonList(quote.applied, applied)}}}};
}

Response create(const Call& call)
{
    Store& store = call.store();
    const QString key = call.request.headers.value("Idempotency-Key").value_or(QString());
    if (isTrue(member(call.body, "hold_transaction")))
        return holdOrder(call, key);
    // A repeat must not record a second sale. When its body differs from the stored one, compared
    // as dumped JSON text, the difference is only counted in otherBodies and the recorded sale
    // keeps its contents.
    Sale* sale = store.saleWithKey(key);
    if (sale) {
        // A sale that the offline sync recorded has no request of this kind to compare with.
        if (!key.isEmpty() && !sale->request.isEmpty() && sale->request != dumpJson(call.body))
            ++sale->otherBodies;
        refuseRepeat(call);
    } else {
        if (!store.openShift())
            throw Refusal{419, "Shift belum dibuka."};
        // The checks below work on this local sale, so a refusal leaves nothing recorded. With
        // refuseUnderpaid off, a bill of 50,000 paid with 40,000 goes through.
        Sale made = saleOf(store, call.body, call.shop.now(), {call.account().id, call.account().name});
        if (made.payments.empty())
            refuseField("payment_information", "Metode pembayaran wajib diisi.");
        // Priced here, from the catalogue as it stands now, which may be dearer than the page that quoted it.
        if (call.shop.refuseUnderpaid && made.paid() < made.total)
            throw Refusal{422, "Nominal bayar kurang dari total tagihan."};
        // Key and body have to be set before the sale is moved into the store, because a later
        // repeat is compared with them.
        made.key = key;
        made.request = dumpJson(call.body);
        sale = &store.record(std::move(made));
        // Runs after the sale is recorded, so a refused sale leaves the held orders alone.
        settleHeldOrders(call.shop, store, call.body);
    }
    Json answer = done("Transaksi berhasil disimpan.");
    answer.update(saleDetailJson(store, *sale));
    return answer;
}

} // namespace

void serveSales(Router& router)
{
    router.post("/app/pos/discounts/preview", preview);
    router.post("/app/pos/transactions/create", create);
}

} // namespace dg::sandbox
