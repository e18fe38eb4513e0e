#pragma once

#include "repository/r_auth/entities/en_auth_param.h"
#include "ui/navigator.h"

namespace dg {

struct AuthRoute {
    static constexpr auto login = "/auth/login";
    static constexpr auto forgetPassword = "/auth/forget-password";
    static constexpr auto resetPassword = "/auth/reset-password";
    static constexpr auto registration = "/auth/register";
    static constexpr auto business = "/auth/business";

    static RouteList routes();

    static void toLogin() { Navigator::reset(login); }
    static void toRegister() { spawn(Navigator::push(registration)); }
    static void toBusiness(bool isReset = false)
    {
        isReset ? Navigator::reset(business) : spawn(Navigator::push(business));
    }
    static void toForgetPassword() { spawn(Navigator::push(forgetPassword)); }
    /// Takes the code page's place, so that going back leads to the forgotten-password page.
    static void toResetPassword(const RouteRef& codePage, EnOTPPasswordParam param)
    {
        codePage->replaceWith(resetPassword, std::move(param));
    }
};

} // namespace dg
