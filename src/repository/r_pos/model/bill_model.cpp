/*
 * Defines the JSON mapping of the held bill records that the header declares with DG_RECORD.
 */
#include "repository/r_pos/model/bill_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(BillModel);
DG_DEFINE_RECORD(ListOrderResponseModel);
DG_DEFINE_RECORD(BillItemModel);
DG_DEFINE_RECORD(BillDetailResponseModel);

} // namespace dg
