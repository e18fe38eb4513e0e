/*
 * Names the paths of these pages and offers the calls that open them. A reset replaces the pages
 * that are open, while a push lays the new page over them and leaves a way back.
 */
#pragma once

#include "core/widget/w_snack_bar.h"
#include "feature/shared/otp_param.h"
#include "ui/navigator.h"

namespace dg {

struct MainRoute {
    static constexpr auto splash = "/splash_screen";
    static constexpr auto onBoarding = "/main/onboarding";
    static constexpr auto chooseStore = "/main/choose_store";
    static constexpr auto main = "/main/main";
    static constexpr auto otp = "/main/otp";
    static constexpr auto scan = "/main/scan";

    static RouteList routes();

    static void toOnBoarding() { Navigator::reset(onBoarding); }
    // COnBoarding reads this argument as replay; a page opened without it counts as the first
    // showing.
    static void toOnBoardingReplay() { spawn(Navigator::push(onBoarding, true)); }
    static void toChooseStore(bool isReset = false)
    {
        // A reset suits a start without a store, when there is no page to go back to.
        isReset ? Navigator::reset(chooseStore) : spawn(Navigator::push(chooseStore));
    }
    static void toMain() { Navigator::reset(main); }
    static void toOTP(VOTPMainParam param) { spawn(Navigator::push(otp, std::move(param))); }

    /// A desktop has no camera to scan with: its scanner types into the search field.
    static Task<std::optional<QString>> toScanBarcode()
    {
        // Answers at once without a code, so the caller sees the same result as from a scan that
        // found nothing.
        WSnackBar::show("Di Windows, pakai scanner barcode USB: arahkan ke kolom cari lalu scan.");
        return ready(std::optional<QString>());
    }
};

} // namespace dg
