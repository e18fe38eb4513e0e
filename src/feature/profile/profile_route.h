/*
 * Names the profile paths, the table that maps them to views, and a helper per path that pushes it
 * and passes the push through closed(). Table and helpers read the same constants, so a path is
 * changed in one place.
 */
#pragma once

#include "ui/navigator.h"

namespace dg {

// Tells the shared change form which contact it edits.
enum class ContactType { email, phone };

struct ProfileRoute {
    static constexpr auto menu = "/profile/menu";
    static constexpr auto ownerInfo = "/profile/owner_info";
    static constexpr auto changePhone = "/profile/change_phone";
    static constexpr auto changeEmail = "/profile/change_email";
    static constexpr auto changePassword = "/profile/change_password";
    static constexpr auto storeInfo = "/profile/store_info";

    static RouteList routes();

    static Task<> toMenu() { return closed(Navigator::push(menu)); }
    static Task<> toOwnerInfo() { return closed(Navigator::push(ownerInfo)); }
    static Task<> toStoreInfo() { return closed(Navigator::push(storeInfo)); }
    static Task<> toChangeEmail() { return closed(Navigator::push(changeEmail)); }
    static Task<> toChangePhone() { return closed(Navigator::push(changePhone)); }
    static Task<> toChangePassword() { return closed(Navigator::push(changePassword)); }
};

} // namespace dg
