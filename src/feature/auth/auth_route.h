#pragma once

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
    static void toRegister() { Navigator::push(registration); }
    static void toBusiness(bool isReset = false)
    {
        isReset ? Navigator::reset(business) : void(Navigator::push(business));
    }
    static void toForgetPassword() { Navigator::push(forgetPassword); }
};

} // namespace dg
