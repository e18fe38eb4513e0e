/*
 * Ties each path to its page. Only the main page has a guard, since it needs both a user and a
 * store.
 */
#include "feature/main/main_route.h"

#include "feature/auth/auth_route.h"
#include "feature/main/view/v_choose_store.h"
#include "feature/main/view/v_main.h"
#include "feature/main/view/v_onboarding.h"
#include "feature/main/view/v_otp_main.h"
#include "feature/main/view/v_scan_barcode.h"
#include "feature/main/view/v_splash_screen.h"
#include "feature/shared/c_main.h"
#include "ui/locator.h"

namespace dg {
namespace {

// Answers with the path to go to instead, or with nothing to let the user in. The user is tested
// first: without one, the sign-in comes before the choice of a store, even if a store is set.
struct StoreGuard {
    std::optional<QString> operator()() const
    {
        const auto session = find<CMain>();
        if (!session->user())
            return AuthRoute::login;
        if (!session->storeId())
            return MainRoute::chooseStore;
        return std::nullopt;
    }
};

} // namespace

RouteList MainRoute::routes()
{
    return {
        ui::routeTo<VSplashScreen>(splash),
        ui::routeTo<VOnBoarding>(onBoarding),
        ui::routeTo<VChooseStore>(chooseStore),
        ui::routeTo<VMain>(main, StoreGuard()),
        ui::routeTo<VOTPMain>(otp),
        ui::routeTo<VScanBarcode>(scan),
    };
}

} // namespace dg
