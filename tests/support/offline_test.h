/*
 * Wires the offline classes together as one fixture, each built from the ones declared before it.
 * A test usually calls `download` first to fill the catalog, then `sell`, which prices a request
 * with `preview` and saves it through `OfflineSales`. The catalog, the sales and the worker share
 * one database in the test's folder. The session, the API client and the sandbox come from
 * `ServiceTest`.
 */
#pragma once

#include "core/offline/offline_sales.h"
#include "core/offline/sync_worker.h"
#include "repository/r_offline/ri_offline.h"
#include "support/fake_connectivity.h"
#include "support/service_test.h"

namespace dg::test {

/// The offline engine over a real file and the sandbox, with nothing started or downloaded yet.
class OfflineTest : public ServiceTest {
protected:
    // Set only here, because the API client is built in the base class, before the guard exists.
    OfflineTest() { api->observer = guard; }

    /// The sandbox's side of a store.
    sandbox::Store& remote(const QString& id = "store-1") { return *sandbox::findById(service.shop().stores, id); }

    /// As after choosing the store.
    void download(const QString& storeId = "store-1")
    {
        await(catalog->load(storeId));
        await(catalog->refresh(storeId));
    }

    /// One Kopi Bubuk at Rp 23.500, paid in cash.
    static EnPricingPreviewParam coffee()
    {
        // The amount of 50000 covers the price of 23.500 and leaves 26.500 over.
        return {
            .items = {{"a", "variation-1", "product-1", "1"}}, .paymentMethodId = "payment-cash", .amount = "50000"};
    }

    // Builds a sale without saving it. Only the price, the payment method's id and the amount
    // follow `request`; the line and the method's name are fixed, so another request still says
    // one Kopi Bubuk, paid by "Tunai".
    OfflineSale paid(const QString& clientId, const EnPricingPreviewParam& request = coffee(),
                     const QString& storeId = "store-1")
    {
        return {.storeId = storeId,
                .clientId = clientId,
                .request = request,
                .priced = await(sales->preview(storeId, request)),
                .lines = {{"Kopi Bubuk", 1, "Pcs"}},
                .method = {.id = request.paymentMethodId, .name = "Tunai"},
                .amount = request.amount};
    }

    /// Saves a sale a moment after the last one.
    OutboxRow sell(const QString& clientId, const EnPricingPreviewParam& request = coffee(),
                   const QString& storeId = "store-1")
    {
        // The clock stands still by itself, so two sales in a row would otherwise read the same
        // time.
        clock.advance(1ms);
        return await(sales->save(paid(clientId, request, storeId)));
    }

    void execute(const std::string& statement)
    {
        // The statement is copied into the action, which therefore does not depend on the caller's
        // string.
        await(db->guard([statement](Sql& sql) { sql.execute(statement); }));
    }

    const QString store = "store-1";
    // Captures the session and not its store, so a test that changes `session->store` changes the
    // answer of the next call.
    CurrentStore currentStore = [session = session] { return session->store; };
    std::shared_ptr<FakeConnectivity> connectivity = std::make_shared<FakeConnectivity>();
    std::shared_ptr<ConnectivityGuard> guard = ConnectivityGuard::forService(api->baseUrl(), connectivity);
    std::shared_ptr<OfflineDb> db = std::make_shared<OfflineDb>(nullptr, DatabaseFactory{folder.path()});
    std::shared_ptr<ROffline> rOffline = std::make_shared<RIOffline>(api);
    std::shared_ptr<OfflineCatalog> catalog = std::make_shared<OfflineCatalog>(rOffline, db);
    std::shared_ptr<OfflineSales> sales = std::make_shared<OfflineSales>(db, catalog);
    // The worker asks this function whether anyone is signed in; clearing `session->bearer` turns
    // the answer to false.
    std::shared_ptr<SyncWorker> worker = std::make_shared<SyncWorker>(
        rOffline, db, guard, [session = session] { return ready(session->bearer.has_value()); },
        SyncWorkerOptions{catalog, currentStore});
};

} // namespace dg::test
