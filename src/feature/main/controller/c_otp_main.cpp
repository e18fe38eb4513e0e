/*
 * Sends a one-time code, counts down to the next offer of one, and hands the typed code to the
 * caller's check. Sending and checking each have their own status, and each refuses to start again
 * while it is still running.
 */
#include "feature/main/controller/c_otp_main.h"

#include "core/widget/w_snack_bar.h"

namespace dg {
namespace {

constexpr auto resendAfter = 120s;

} // namespace

Task<> COTPMain::requestCode()
{
    if (sendStatus->isLoading())
        co_return;
    // The countdown starts only after a successful send; a failure leaves the remaining time as it
    // was.
    if (const auto message = co_await submit(sendStatus, send())) {
        WSnackBar::show(*message, WSnackBarType::success);
        startCountdown();
    }
}

Task<std::optional<QString>> COTPMain::send()
{
    // The caller's own sender goes before the type. A voidSale has no request here, so without a
    // sender it ends in the exception below.
    if (param.sendCode)
        co_return co_await param.sendCode();
    switch (param.type) {
    case EOTPType::registration: co_return (co_await rAuth_->otpRegister()).message;
    case EOTPType::password: co_return (co_await rAuth_->otpPassword(param.target)).message;
    case EOTPType::email: co_return (co_await rAuth_->otpEmail({.email = param.target})).message;
    case EOTPType::phone: co_return (co_await rAuth_->otpPhone({.phone = param.target})).message;
    case EOTPType::voidSale: break;
    }
    throw std::logic_error("voidSale needs sendCode");
}

void COTPMain::startCountdown()
{
    remaining = resendAfter;
    // Ticks down from 120 to 119 after one second, and stops itself at 0 after 120 ticks.
    timer_.repeat(1s, [this] {
        remaining = remaining() - 1s;
        if (remaining() <= 0s)
            timer_.stop();
    });
}

Task<bool> COTPMain::onSave()
{
    if (verifyStatus->isLoading() || !formKey.validate())
        co_return false;
    // Only whether the check went through counts here; the value it returns is not looked at.
    co_return (co_await submit(verifyStatus, param.onVerify(code.trimmed(), route()))).has_value();
}

} // namespace dg
