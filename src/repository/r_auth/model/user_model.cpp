/*
 * Defines the JSON mapping of the account records declared in the header.
 */
#include "repository/r_auth/model/user_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(UserModel);
DG_DEFINE_RECORD(LoginResponseModel);
DG_DEFINE_RECORD(MainStatusModel);

} // namespace dg
