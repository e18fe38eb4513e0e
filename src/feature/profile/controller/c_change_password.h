/*
 * Keeps the form's fields and the request status together, so that onSave can read the one and
 * block repeated sends with the other.
 */
#pragma once

#include "core/controllers/screen_controller.h"
#include "repository/r_auth/r_auth.h"
#include "ui/form.h"

namespace dg {

class CChangePassword final : public ScreenController {
public:
    Task<bool> onSave();

    FormKey formKey;
    TextController currentPassword;
    TextController newPassword;
    TextController confirmPassword;
    Observable<Status> status;

private:
    std::shared_ptr<RAuth> rAuth_ = find<RAuth>();
};

} // namespace dg
