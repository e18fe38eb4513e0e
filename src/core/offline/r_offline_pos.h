/*
 * Declares a repository that wraps the online one behind the same interface and adds a second
 * source to its reads. The public reads go through `read`, which falls back to the private offline
 * methods, while the calls marked online only are forwarded.
 */
#pragma once

#include "core/offline/current_store.h"
#include "repository/r_pos/r_pos.h"

namespace dg {

// The names suffice for `shared_ptr` members, so whoever includes this header does not pull in
// theirs.
class ConnectivityGuard;
class OfflineCatalog;
class OfflineDb;

/// The cashier's repository. While the service cannot be reached, it reads from the offline catalogue and from the
/// answers that it kept.
class ROfflinePos final : public RPos {
public:
    ROfflinePos(std::shared_ptr<RPos> online, std::shared_ptr<OfflineCatalog> catalog,
                std::shared_ptr<ConnectivityGuard> guard, std::shared_ptr<OfflineDb> db, CurrentStore storeId);

    Task<SettingPosModel> getSettingPos() override;
    Task<CategoriesResponseModel> getCategories(CategoryQuery query) override;
    Task<ProductResponseModel> getProducts(ProductQuery query) override;
    Task<SuggestionResponseModel> getSuggestion(QString name) override;
    Task<ScanBarcodeResponseModel> scanBarcode(QString barcode) override;
    Task<CustomersResponseModel> getCustomers(CustomerQuery query) override;
    Task<PosPaymentResponseModel> getPayments() override;
    Task<DiscountsResponseModel> getDiscounts() override;
    // Offline this is an empty list with a count of 0, not a failure.
    Task<ListOrderResponseModel> getHoldBills(HoldBillQuery query) override;
    // Offline this is the last answer kept, so it lacks whatever happened since.
    Task<ShiftsSummaryResponseModel> getShiftSummary() override;

    // Online only.
    Task<VoucherResponseModel> checkVoucher(Json body) override;
    Task<ExchangeResponseModel> getExchangeItems(std::optional<QString> levelId) override;
    Task<SaleResult> createTransaction(Json body, QString idempotencyKey) override;
    Task<BillDetailResponseModel> getBillDetail(QString id) override;
    Task<MainStatusModel> removeBill(QString id) override;
    Task<MainStatusModel> openShift(QString amount) override;
    Task<MainStatusModel> closeShift(QString amount, int pendingOffline) override;

private:
    /// Chooses between `online()` and `offline(store)`. With a name, the online answer is kept under it.
    template <class Online, class Offline>
    std::invoke_result_t<Online> read(Online online, Offline offline, QString keepAs = {});
    // Throws `ConnectionFailure` where nothing was kept, and `DatabaseFailure` where the text
    // cannot be read back as JSON.
    template <class Record>
    Task<Record> kept(QString store, QString name);

    // The arguments of these methods come by value because they run as coroutines, and a reference
    // could outlive the caller's variable.
    Task<CustomersResponseModel> onlineCustomers(CustomerQuery query);
    Task<SettingPosModel> offlineSetting(QString store);
    Task<ProductResponseModel> offlineProducts(QString store, ProductQuery query);
    Task<SuggestionResponseModel> offlineSuggestions(QString store, QString name);
    Task<ScanBarcodeResponseModel> offlineScan(QString store, QString barcode);
    Task<CustomersResponseModel> offlineCustomers(QString store, QString name);

    // Its answers win while the service is reachable; the other members matter only to the reads.
    std::shared_ptr<RPos> online_;
    std::shared_ptr<OfflineCatalog> catalog_;
    std::shared_ptr<ConnectivityGuard> guard_;
    std::shared_ptr<OfflineDb> db_;
    // Asked anew for each read, so a change of store takes effect with the next call.
    CurrentStore storeId_;
};

} // namespace dg
