/*
 * Declares the implementation of RPos that talks to the service through Api. The Api object is
 * handed in at construction and is the only member, so each call depends just on its arguments and
 * on that object.
 */
#pragma once

#include "repository/r_pos/r_pos.h"

namespace dg {

// A forward declaration is enough for the shared_ptr member; the full type is needed only where
// its methods are called.
class Api;

class RIPos final : public RPos {
public:
    // The pointer must not be null, because every request is made through it without a check.
    explicit RIPos(std::shared_ptr<Api> api) : api_(std::move(api)) {}

    Task<SettingPosModel> getSettingPos() override;
    Task<CategoriesResponseModel> getCategories(CategoryQuery query) override;
    Task<ProductResponseModel> getProducts(ProductQuery query) override;
    Task<SuggestionResponseModel> getSuggestion(QString name) override;
    Task<ScanBarcodeResponseModel> scanBarcode(QString barcode) override;
    Task<CustomersResponseModel> getCustomers(CustomerQuery query) override;
    Task<PosPaymentResponseModel> getPayments() override;
    Task<DiscountsResponseModel> getDiscounts() override;
    Task<VoucherResponseModel> checkVoucher(Json body) override;
    Task<ExchangeResponseModel> getExchangeItems(std::optional<QString> levelId) override;
    Task<SaleResult> createTransaction(Json body, QString idempotencyKey) override;
    Task<ListOrderResponseModel> getHoldBills(HoldBillQuery query) override;
    Task<BillDetailResponseModel> getBillDetail(QString id) override;
    Task<MainStatusModel> removeBill(QString id) override;
    Task<ShiftsSummaryResponseModel> getShiftSummary() override;
    Task<MainStatusModel> openShift(QString amount) override;
    Task<MainStatusModel> closeShift(QString amount, int pendingOffline) override;

private:
    // Shared ownership keeps the Api alive for at least as long as this object.
    std::shared_ptr<Api> api_;
};

} // namespace dg
