/*
 * Ties each profile path to the view opened for it. Phone and email share one view class, so their
 * two entries use a lambda that passes the contact type instead of the plain routeTo helper.
 */
#include "feature/profile/profile_route.h"

#include "feature/profile/view/v_change_contact.h"
#include "feature/profile/view/v_change_password.h"
#include "feature/profile/view/v_owner_info.h"
#include "feature/profile/view/v_profile_menu.h"
#include "feature/profile/view/v_store_info.h"

namespace dg {

RouteList ProfileRoute::routes()
{
    return {
        ui::routeTo<VProfileMenu>(menu),
        ui::routeTo<VOwnerInfo>(ownerInfo),
        {changePhone, [] { return ui::view<VChangeContact>(ContactType::phone); }, {}},
        {changeEmail, [] { return ui::view<VChangeContact>(ContactType::email); }, {}},
        ui::routeTo<VChangePassword>(changePassword),
        ui::routeTo<VStoreInfo>(storeInfo),
    };
}

} // namespace dg
