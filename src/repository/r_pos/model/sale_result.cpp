#include "repository/r_pos/model/sale_result.h"

#include "base/json.h"
#include "repository/r_pos/model/checkout_model.h"

namespace dg {

SaleResult SaleResult::fromJson(const Json& json)
{
    // Only checked: receipts go to the printer that is registered on this device.
    if (const Json& printer = member(asObject(json), "printer_detail"); printer.is_object())
        PrinterDetailModel::fromJson(printer);

    SaleResult result;
    if (const Json& message = member(json, "message"); !message.is_null())
        result.message = asText(message);
    if (member(json, "details").is_object())
        result.detail = SaleDetailResponseModel::fromJson(json);
    return result;
}

} // namespace dg
