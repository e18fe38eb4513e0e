#pragma once

#include "core/controllers/screen_controller.h"
#include "feature/shared/c_main.h"
#include "repository/r_auth/r_auth.h"
#include "ui/form.h"

namespace dg {

enum class LoginOutcome { signedIn, needsVerification, failed, invalid };

class CLogin final : public ScreenController {
public:
    Task<LoginOutcome> onLogin();
    void onShowPassword() { showPassword = !showPassword(); }

    FormKey formKey;
    TextController email;
    TextController password;
    Observable<bool> showPassword;
    Observable<Status> status;

private:
    Task<LoginOutcome> signIn(EnLoginParam credentials);
    Task<> onVerifySuccess(QString code, QString token, UserModel account, RouteRef codePage);

    std::shared_ptr<RAuth> rAuth_ = find<RAuth>();
    std::shared_ptr<CMain> oMain_ = find<CMain>();
};

} // namespace dg
