/*
 * Changes the signed-in user's e-mail or phone in two steps: onSubmit validates the form and opens
 * the code page, which calls verify back with the typed code. After the change is accepted, the
 * user held by CMain is refreshed before both pages close.
 */
#include "feature/profile/controller/c_change_contact.h"

#include "core/widget/w_snack_bar.h"
#include "feature/main/main_route.h"

namespace dg {

std::optional<QString> CChangeContact::current() const
{
    const auto& user = oMain_->user();
    if (!user)
        return std::nullopt;
    return type == ContactType::email ? user->email.plain() : user->phone.plain();
}

void CChangeContact::onSubmit()
{
    if (formKey.validate())
        MainRoute::toOTP(otpParam());
}

VOTPMainParam CChangeContact::otpParam()
{
    // The callback holds a shared reference to the controller, so it stays alive while the code
    // page is open.
    return {.type = type == ContactType::phone ? EOTPType::phone : EOTPType::email,
            .target = newContact.trimmed(),
            .onVerify = [self = share(this)](QString code, RouteRef page) {
                return self->verify(std::move(code), std::move(page));
            }};
}

Task<> CChangeContact::verify(QString code, RouteRef codePage)
{
    const QString value = newContact.trimmed();
    const MainStatusModel answer = type == ContactType::phone
                                       ? co_await rAuth_->changePhone({.phone = value, .whatsappCode = code})
                                       : co_await rAuth_->changeEmail({.email = value, .withCode = true, .code = code});

    // Copied before the profile is requested, because the session may end during that wait.
    const std::optional<UserModel> previous = oMain_->user();
    auto reloaded = co_await attempt(rAuth_->getProfile());
    if (reloaded && reloaded->detail) {
        co_await oMain_->updateUser(*reloaded->detail);
    } else if (!reloaded) {
        // A 401 has ended the session: writing the old user back would sign a signed-out device in again.
        if (reloaded.failedWith<UnauthorizedFailure>() || (previous && !oMain_->user()))
            co_return;
        if (previous) {
            // The change has already gone through and only the reload failed, so the new value is
            // put into the old user by hand.
            UserModel next = *previous;
            if (type == ContactType::phone)
                next.phone = value;
            else
                next.email = value;
            co_await oMain_->updateUser(next);
        }
    }
    WSnackBar::show(answer.message.value_or("Data diperbarui"), WSnackBarType::success);
    // Only this flow's own pages, and only those still open.
    if (codePage->isOpen())
        codePage->close();
    if (route()->isOpen())
        route()->close();
}

} // namespace dg
