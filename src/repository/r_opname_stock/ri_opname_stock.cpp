/*
 * Looks up variations to count and posts the finished counts through the shared Api.
 */
#include "repository/r_opname_stock/ri_opname_stock.h"

#include "base/iso_time.h"
#include "core/api/api.h"

namespace dg {

Task<InventoryVariationResponseModel> RIOpnameStock::getVariations(QString text)
{
    // Always asks for the first page, so a variation beyond the first 20 is reached by a narrower
    // text.
    return api_->get<InventoryVariationResponseModel>("/app/inventory/components/variations",
                                                      {{"name", unlessEmpty(text)}, {"limit", 20}, {"page", 1}});
}

Task<MainStatusModel> RIOpnameStock::create(std::vector<EnOpnameItem> items)
{
    // Starts as an array so that no items are sent as [] and not as null.
    Json lines = Json::array();
    for (const EnOpnameItem& item : items)
        lines.push_back(item.toJson());
    // The date is the day of posting, not the day on which the lines were made.
    return api_->post<MainStatusModel>(
        "/app/transactions/opname-stock/create",
        {{"date", isoDay(Clock::today())}, {"ref_no", ""}, {"note", ""}, {"items", lines}});
}

} // namespace dg
