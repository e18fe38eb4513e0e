/*
 * Defines the JSON mapping of the store records.
 */
#include "repository/r_main/model/store_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(StoreModel);
DG_DEFINE_RECORD(StoreListResponseModel);

} // namespace dg
