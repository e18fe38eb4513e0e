#include "feature/auth/controller/c_forget_password.h"

#include "core/widget/w_snack_bar.h"
#include "feature/auth/auth_route.h"
#include "feature/main/main_route.h"

namespace dg {
namespace {

Task<> withoutValue(Task<EnOTPPasswordParam> task)
{
    co_await std::move(task);
}

} // namespace

std::optional<VOTPMainParam> CForgetPassword::onSubmit()
{
    if (!formKey.validate())
        return std::nullopt;
    const QString address = email.trimmed();
    VOTPMainParam param{.type = EOTPType::password,
                        .target = address,
                        .onVerify = [self = share(this), address](QString code, RouteRef page) -> Task<> {
                            return withoutValue(self->verifyCode(address, std::move(code), std::move(page)));
                        }};
    MainRoute::toOTP(param);
    return param;
}

Task<EnOTPPasswordParam> CForgetPassword::verifyCode(QString email, QString code, RouteRef codePage)
{
    const EnOTPPasswordParam param{.email = std::move(email), .twoFactorCode = std::move(code)};
    co_await rAuth_->verifyOTPPassword(param);
    // Only the code page of this request gives way, and only while it is still open.
    if (codePage->isOpen())
        AuthRoute::toResetPassword(codePage, param);
    co_return param;
}

Task<bool> CResetPassword::onSubmit()
{
    if (status->isLoading() || !formKey.validate())
        co_return false;
    EnOTPPasswordParam change = param;
    change.password = password();
    change.passwordConfirmation = confirm();
    const auto answer = co_await submit(status, rAuth_->updatePassword(std::move(change)));
    if (!answer)
        co_return false;
    WSnackBar::show(answer->message, WSnackBarType::success);
    if (route()->isOpen())
        AuthRoute::toLogin();
    co_return true;
}

} // namespace dg
