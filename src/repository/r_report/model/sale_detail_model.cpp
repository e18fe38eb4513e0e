/*
 * Gives each struct that the header marks with DG_RECORD its DG_DEFINE_RECORD line; a struct added
 * there gets its line here too.
 */
#include "repository/r_report/model/sale_detail_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(NamedModel);
DG_DEFINE_RECORD(SaleDateModel);
DG_DEFINE_RECORD(SaleAmountModel);
DG_DEFINE_RECORD(SaleDetailHeaderModel);
DG_DEFINE_RECORD(SaleItemQtyModel);
DG_DEFINE_RECORD(SaleItemPriceModel);
DG_DEFINE_RECORD(SaleItemModel);
DG_DEFINE_RECORD(SalePaymentModel);
DG_DEFINE_RECORD(SaleDetailResponseModel);

} // namespace dg
