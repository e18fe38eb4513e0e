/*
 * Carries out the RPos calls as requests to the service through the shared Api object. Each method
 * maps its arguments to query parameters or a body, names the endpoint, and returns the task that
 * Api gives it. Parsing is chosen by the template argument, except for a new sale, which passes
 * its own parser. No method keeps anything between calls, so they can be used in any order as far
 * as this class is concerned.
 */
#include "repository/r_pos/ri_pos.h"

#include "core/api/app_url.h"

namespace dg {

Task<SettingPosModel> RIPos::getSettingPos()
{
    return api_->get<SettingPosModel>("/app/pos/components");
}

Task<CategoriesResponseModel> RIPos::getCategories(CategoryQuery query)
{
    // The name goes out as it was given, without the unlessEmpty step that the product search
    // uses.
    return api_->get<CategoriesResponseModel>("/app/pos/components/categories",
                                              {{"only_parent", query.onlyParent}, {"name", query.name}});
}

Task<ProductResponseModel> RIPos::getProducts(ProductQuery query)
{
    // Name and category pass through unlessEmpty, so an empty search box counts as no filter.
    return api_->get<ProductResponseModel>("/app/pos/components/products", {{"name", unlessEmpty(query.name)},
                                                                            {"category", unlessEmpty(query.category)},
                                                                            {"limit", query.limit},
                                                                            {"page", query.page},
                                                                            {"must_stock", query.mustStock}});
}

Task<SuggestionResponseModel> RIPos::getSuggestion(QString name)
{
    // Limit and offset are fixed, so a caller gets at most the first ten suggestions and narrows
    // them by typing a longer name.
    return api_->get<SuggestionResponseModel>("/app/pos/components/query",
                                              {{"name", name}, {"limit", 10}, {"offset", 0}});
}

Task<ScanBarcodeResponseModel> RIPos::scanBarcode(QString barcode)
{
    return api_->post<ScanBarcodeResponseModel>("/app/pos/components/barcode", {{"barcode", barcode}});
}

Task<CustomersResponseModel> RIPos::getCustomers(CustomerQuery query)
{
    return api_->get<CustomersResponseModel>("/app/pos/components/customers",
                                             {{"name", unlessEmpty(query.name)}, {"limit", query.limit}, {"page", 1}});
}

Task<PosPaymentResponseModel> RIPos::getPayments()
{
    return api_->get<PosPaymentResponseModel>("/app/pos/components/payment");
}

Task<DiscountsResponseModel> RIPos::getDiscounts()
{
    // Asks for one page of 50; there is no paging for the callers of this method.
    return api_->get<DiscountsResponseModel>("/app/pos/components/discounts", {{"limit", 50}, {"page", 1}});
}

Task<VoucherResponseModel> RIPos::checkVoucher(Json body)
{
    return api_->post<VoucherResponseModel>("/app/pos/discounts/voucher", std::move(body));
}

Task<ExchangeResponseModel> RIPos::getExchangeItems(std::optional<QString> levelId)
{
    // An absent level and an empty one are treated alike. As with the discounts, one page of 50 is
    // requested.
    return api_->get<ExchangeResponseModel>("/app/pos/components/exchange-items",
                                            {{"level", unlessEmpty(levelId)}, {"limit", 50}, {"page", 1}});
}

Task<SaleResult> RIPos::createTransaction(Json body, QString idempotencyKey)
{
    // Uses the general req call because the sale needs both an extra header and
    // SaleResult::fromJson as the parser. A repeated attempt at the same sale has to pass the same
    // key again, since a new key would count as a new sale.
    return api_->req(SaleResult::fromJson, NetworkMethod::post, "/app/pos/transactions/create",
                     {.data = std::move(body), .headers = {{"Idempotency-Key", idempotencyKey}}});
}

Task<ListOrderResponseModel> RIPos::getHoldBills(HoldBillQuery query)
{
    // Held bills come from the general transactions list, and the fixed status "hold" is what
    // narrows it to them.
    return api_->get<ListOrderResponseModel>(
        "/app/pos/transactions",
        {{"status", "hold"}, {"limit", query.limit}, {"page", query.page}, {"ref", unlessEmpty(query.ref)}});
}

Task<BillDetailResponseModel> RIPos::getBillDetail(QString id)
{
    return api_->get<BillDetailResponseModel>(AppPosUrl::transactionDetail(id));
}

Task<MainStatusModel> RIPos::removeBill(QString id)
{
    return api_->remove<MainStatusModel>(AppPosUrl::removeBill(id));
}

Task<ShiftsSummaryResponseModel> RIPos::getShiftSummary()
{
    return api_->get<ShiftsSummaryResponseModel>("/app/pos/shifts/summary");
}

Task<MainStatusModel> RIPos::openShift(QString amount)
{
    // The amount stays text all the way into the body, and its form is not checked here.
    return api_->post<MainStatusModel>("/app/pos/shifts/open", {{"amount", amount}});
}

Task<MainStatusModel> RIPos::closeShift(QString amount, int pendingOffline)
{
    return api_->post<MainStatusModel>("/app/pos/shifts/close",
                                       {{"amount", amount}, {"pending_offline", pendingOffline}});
}

} // namespace dg
