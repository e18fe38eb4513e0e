#pragma once

#include "core/controllers/screen_controller.h"
#include "feature/shared/otp_param.h"
#include "repository/r_auth/r_auth.h"
#include "ui/form.h"

namespace dg {

class CForgetPassword final : public ScreenController {
public:
    /// Opens the code page; nothing when the address is not valid.
    std::optional<VOTPMainParam> onSubmit();
    Task<EnOTPPasswordParam> verifyCode(QString email, QString code, RouteRef codePage);

    FormKey formKey;
    TextController email;

private:
    std::shared_ptr<RAuth> rAuth_ = find<RAuth>();
};

/// A new password for an account whose code was just verified.
class CResetPassword final : public ScreenController {
public:
    Task<bool> onSubmit();

    const EnOTPPasswordParam param = route()->argument<EnOTPPasswordParam>().value_or(EnOTPPasswordParam());
    FormKey formKey;
    TextController password;
    TextController confirm;
    Observable<Status> status;

private:
    std::shared_ptr<RAuth> rAuth_ = find<RAuth>();
};

} // namespace dg
