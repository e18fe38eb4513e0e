/*
 * Sends the three password fields, reports success and closes the page; onSave returns true only
 * when the change was accepted.
 */
#include "feature/profile/controller/c_change_password.h"

#include "core/widget/w_snack_bar.h"

namespace dg {

Task<bool> CChangePassword::onSave()
{
    // Checked first, so a second tap during a running request sends nothing.
    if (status->isLoading() || !formKey.validate())
        co_return false;
    // Passwords go as typed: a blank may be part of one.
    const auto answer = co_await submit(status, rAuth_->changePassword({.password = currentPassword(),
                                                                        .newPassword = newPassword(),
                                                                        .passwordConfirmation = confirmPassword()}));
    if (!answer)
        co_return false;
    WSnackBar::show(answer->message.value_or("Password diperbarui"), WSnackBarType::success);
    if (route()->isOpen())
        route()->close();
    co_return true;
}

} // namespace dg
