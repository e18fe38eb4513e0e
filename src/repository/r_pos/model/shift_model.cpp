/*
 * Defines the shift records, the line before the summary that lists it.
 */
#include "repository/r_pos/model/shift_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(ShiftLineModel);
DG_DEFINE_RECORD(ShiftsSummaryDetailModel);
DG_DEFINE_RECORD(ShiftsSummaryResponseModel);

} // namespace dg
