#pragma once

#include "core/controllers/screen_controller.h"
#include "feature/profile/profile_route.h"
#include "feature/shared/c_main.h"
#include "feature/shared/otp_param.h"
#include "repository/r_auth/r_auth.h"
#include "ui/form.h"

namespace dg {

/// A new e-mail address or phone number, confirmed with a code sent to it.
class CChangeContact final : public ScreenController {
public:
    explicit CChangeContact(ContactType type) : type(type) {}

    void onSubmit();
    VOTPMainParam otpParam();
    /// Run by the code page with the code as typed.
    Task<> verify(QString code, RouteRef codePage);
    std::optional<QString> current() const;

    const ContactType type;
    FormKey formKey;
    TextController newContact;

private:
    std::shared_ptr<RAuth> rAuth_ = find<RAuth>();
    std::shared_ptr<CMain> oMain_ = find<CMain>();
};

} // namespace dg
