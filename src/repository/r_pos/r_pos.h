/*
 * Defines the interface between the cashier's side and the service, with small query structs for
 * the calls that filter or page. Each call hands back a Task that carries a typed model, so
 * callers don't handle raw answers. Arguments are passed by value, which lets an implementation
 * keep them while its task is running.
 */
#pragma once

#include "base/task.h"
#include "repository/r_auth/model/user_model.h"
#include "repository/r_pos/model/bill_model.h"
#include "repository/r_pos/model/sale_result.h"
#include "repository/r_pos/model/search_model.h"
#include "repository/r_pos/model/setting_pos_model.h"
#include "repository/r_pos/model/shift_model.h"

namespace dg {

// By default this asks for parent categories only, with no filter on the name.
struct CategoryQuery {
    bool onlyParent = true;
    std::optional<QString> name;
};

// Left as it is, this asks for the first page of 20 products with the stock condition on.
struct ProductQuery {
    QString name;
    std::optional<QString> category;
    int limit = 20;
    int page = 1;
    bool mustStock = true;
};

// There is no page to choose: RIPos asks for page 1, so `limit` is the only way to get more
// customers.
struct CustomerQuery {
    std::optional<QString> name;
    int limit = 20;
};

struct HoldBillQuery {
    int limit = 10;
    int page = 1;
    std::optional<QString> ref;
};

/// Everything that the cashier reads from and sends to the service.
class RPos : public Shared {
public:
    virtual Task<SettingPosModel> getSettingPos() = 0;
    virtual Task<CategoriesResponseModel> getCategories(CategoryQuery query) = 0;
    virtual Task<ProductResponseModel> getProducts(ProductQuery query) = 0;
    virtual Task<SuggestionResponseModel> getSuggestion(QString name) = 0;
    virtual Task<ScanBarcodeResponseModel> scanBarcode(QString barcode) = 0;

    virtual Task<CustomersResponseModel> getCustomers(CustomerQuery query) = 0;
    virtual Task<PosPaymentResponseModel> getPayments() = 0;
    virtual Task<DiscountsResponseModel> getDiscounts() = 0;
    // The caller builds the whole body, and RIPos forwards it unchanged.
    virtual Task<VoucherResponseModel> checkVoucher(Json body) = 0;
    virtual Task<ExchangeResponseModel> getExchangeItems(std::optional<QString> levelId) = 0;
    /// Pays or holds a cart. The service makes one sale of any number of requests with the same key.
    virtual Task<SaleResult> createTransaction(Json body, QString idempotencyKey) = 0;

    virtual Task<ListOrderResponseModel> getHoldBills(HoldBillQuery query) = 0;
    virtual Task<BillDetailResponseModel> getBillDetail(QString id) = 0;
    virtual Task<MainStatusModel> removeBill(QString id) = 0;

    virtual Task<ShiftsSummaryResponseModel> getShiftSummary() = 0;
    /// `amount` is the counted cash, in digits.
    virtual Task<MainStatusModel> openShift(QString amount) = 0;
    // `pendingOffline` is sent along with the counted cash as `pending_offline`.
    virtual Task<MainStatusModel> closeShift(QString amount, int pendingOffline) = 0;
};

} // namespace dg
