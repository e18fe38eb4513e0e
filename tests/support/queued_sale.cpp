/*
 * Puts a sale into the running application's outbox without going through its screens. It takes
 * the services from the locator, prices the request with `preview`, and saves the request and its
 * price together. The worker then recounts, so its counts include the new row by the time the row
 * is returned.
 */
#include "support/queued_sale.h"

#include "base/random.h"
#include "core/offline/offline_sales.h"
#include "core/offline/sync_worker.h"
#include "sandbox/seed/grocery.h"
#include "support/waiting.h"
#include "ui/locator.h"

namespace dg::test {

OutboxRow queueSale(std::optional<QString> clientId)
{
    namespace coffee = sandbox::demoCoffee;
    const auto sales = find<OfflineSales>();
    const QString store = "store-1";
    // Needs a catalog that already holds at least one payment method for this store; the first one
    // is taken as it comes.
    const PosPaymentModel cash = sales->catalog->payments(store).at(0);
    const EnPricingPreviewParam request{
        .items = {{.key = "line", .id = coffee::id, .productId = coffee::productId, .qty = "1"}},
        .paymentMethodId = cash.id,
        .amount = "50000"};
    // Without a given id, each call draws a new one. Passing an id lets a test choose the key, or
    // use the same one twice.
    const OutboxRow row = await(sales->save({.storeId = store,
                                             .clientId = clientId.value_or("mob-" + randomUuid()),
                                             .request = request,
                                             .priced = await(sales->preview(store, request)),
                                             .lines = {{.name = coffee::name, .qty = 1}},
                                             .method = cash,
                                             .amount = request.amount}));
    await(find<SyncWorker>()->refreshCounts());
    return row;
}

} // namespace dg::test
