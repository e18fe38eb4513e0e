/*
 * Defines the records of the sale list and turns a sale's two statuses into the one label to show.
 */
#include "repository/r_report/model/sale_list_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(SalePaymentSummaryModel);
DG_DEFINE_RECORD(SaleListItemModel);
DG_DEFINE_RECORD(SaleListResponseModel);

QString saleStatusLabel(const std::optional<QString>& paymentStatus, const std::optional<QString>& status)
{
    // Tested first, so a paid sale that was voided reads "Void", not "Lunas". A missing status
    // equals no text and falls through.
    if (status == "void")
        return "Void";
    if (paymentStatus == "paid")
        return "Lunas";
    // Another payment status is shown as it came; a missing one gives "-".
    return paymentStatus == "due" ? "Piutang" : paymentStatus.value_or("-");
}

} // namespace dg
