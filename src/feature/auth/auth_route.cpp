#include "feature/auth/auth_route.h"

#include "feature/auth/view/v_business_register.h"
#include "feature/auth/view/v_forget_password.h"
#include "feature/auth/view/v_login.h"
#include "feature/auth/view/v_register.h"

namespace dg {

RouteList AuthRoute::routes()
{
    return {
        ui::routeTo<VLogin>(login),
        ui::routeTo<VForgetPassword>(forgetPassword),
        ui::routeTo<VResetPassword>(resetPassword),
        ui::routeTo<VRegister>(registration),
        ui::routeTo<VBusinessRegister>(business),
    };
}

} // namespace dg
