/*
 * Defines the cash advance records and the text form of their status.
 */
#include "repository/r_salary/model/kasbon_model.h"

#include "base/record_mapping.h"

namespace dg {

// The names follow the order of the enum, so change both together. A specialisation must be
// declared before its first use, hence its place above the records.
template <>
struct JsonCodec<KasbonStatus> : EnumCodec<KasbonStatus::unknown, "pending", "approval", "rejected", "unknown"> {};

DG_DEFINE_RECORD(KasbonModel);
DG_DEFINE_RECORD(KasbonListResponseModel);

} // namespace dg
