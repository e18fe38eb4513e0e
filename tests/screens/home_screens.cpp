/*
 * Captures the pages around selling: onboarding, sign-up, home, account, menus, the scanner, the
 * command palette and a product's detail. Tests begin with start for the signed-out app or
 * startInShop for one inside a store, and whatever the first page depends on is set up before that
 * call. Tabs are switched by setting tabIndex on the shared CMain, followed by settle.
 */
#include "feature/main/view/v_product.h"
#include "feature/shared/c_main.h"
#include "repository/r_report/r_report.h"
#include "screens/screen_test.h"
#include "support/queued_sale.h"
#include "ui/animation.h"
#include "ui/layer.h"

namespace dg::test {

TEST_F(Screens, Onboarding)
{
    // Without this key the app takes the launch for a first one and shows the onboarding, so it is
    // removed before the start.
    storage->values.remove("dagangora.intro_seen");
    systemAsks(true);
    start();
    shootLargerText("1");
    for (int slide = 1; slide <= 5; ++slide) {
        shoot(QString::number(slide));
        // No tap after the fifth slide, which has to stay up for the two captures below the loop.
        if (slide < 5)
            click("onboarding-next");
    }
    shoot("5-short", 460);
    shootLargerText("5");
}

TEST_F(Screens, SignUp)
{
    start();
    click("login.register");
    click("register.next");
    shoot("errors", 1300);
    fill("register.name", "Budi Santoso");
    fill("register.email", "budi@contoh.com");
    fill("register.phone", "0812-3456-789");
    fill("register.password", "rahasia123");
    fill("register.confirm", "rahasia123");
    click("register.terms");
    click("register.next");
    shoot("code");
}

TEST_F(Screens, BusinessSignUp)
{
    start();
    open("/auth/business");
    shoot();
    click("business.submit");
    shoot("errors", 1200);
    // The first visit already has its provinces, so the page is opened again with the request held
    // to show it loading.
    service.inject(Fault::hold("/directory/provinces"));
    open("/auth/business");
    shoot("loading");
    service.release();
}

TEST_F(Screens, ForgottenPassword)
{
    start();
    click("Lupa kata sandi?");
    shoot();
    fill("forget.email", sandbox::demoEmail);
    click("forget.submit");
    // The code exists only once forget.submit has had it sent, so lastCode is read here and not
    // earlier.
    fill("otp.code", lastCode() + '\n');
    shoot();
}

TEST_F(Screens, Home)
{
    startInShop();
    shoot("home", 1300);
    click("dashboard.moreTile");
    shoot("sheet");
}

TEST_F(Screens, HomeFailed)
{
    service.inject(Fault::status("/app/dashboard", 500));
    service.inject(Fault::status("/app/reports/sales", 500));
    service.inject(Fault::status("/app/pos/shifts/summary", 500));
    startInShop();
    shoot("failed", 1300);
}

TEST_F(Screens, OtherTab)
{
    startInShop();
    find<CMain>()->tabIndex = 4;
    settle();
    shoot("other", 1500);

    // Down before the sales are made, so both stay queued. Going to another tab and back makes
    // this one show them, and with sales still unsent the sign-out is blocked.
    service.inject(Fault::down());
    queueSale();
    queueSale();
    find<CMain>()->tabIndex = 0;
    settle();
    find<CMain>()->tabIndex = 4;
    settle();
    shoot("waiting");
    click("Keluar");
    shoot("blocked");
}

TEST_F(Screens, StoreInvitation)
{
    startInShop();
    const auto session = find<CMain>();
    UserModel account = *session->user();
    // The invitation takes both an account without a business and an empty list of stores. The
    // user is a copy, so the change counts only after updateUser.
    account.business = QString();
    await(session->updateUser(account));
    service.inject(Fault::answer("/settings/stores", R"({"stores":[],"totalRows":0})"_js));
    open("/main/choose_store");
    shoot("invite");
}

TEST_F(Screens, AccountPages)
{
    startInShop();
    open("/profile/menu");
    shoot("menu");
    click("Info Akun");
    shoot("owner");
    click("ownerInfo.phone");
    shoot("phone");
    click("page.back");
    click("ownerInfo.email");
    shoot("email");
    open("/profile/change_password");
    click("changePassword.save");
    shoot("password");
    open("/profile/store_info");
    shoot("store");
}

TEST_F(Screens, MenusUnavailable)
{
    startInShop();
    service.inject(Fault::status("/contact-support", 500).once());
    open("/other/help");
    shoot("failed");
    // The first fault was spent on opening the page, so the retry meets this empty answer and
    // shows a page without contacts instead of an error.
    service.inject(Fault::answer("/contact-support", R"({})"_js).once());
    click("Coba lagi");
    shoot("none");
    service.inject(Fault::status("/stores/detail", 500).once());
    open("/profile/store_info");
    shoot("failed");
}

TEST_F(Screens, Menus)
{
    startInShop();
    open("/other/report");
    shoot("reports");
    open("/other/setting");
    shoot("settings");
    open("/other/help");
    shoot("help");
    open("/other/salary");
    shoot("salary");
    open("/main/scan");
    shoot("camera");
}

TEST_F(Screens, CameraRefused)
{
    permissions->answer = PermissionStatus::denied;
    startInShop();
    open("/main/scan");
    shoot("denied");
    // A plain denial can be asked about again, so the retry asks once more and now meets the
    // permanent one.
    permissions->answer = PermissionStatus::permanentlyDenied;
    click("Coba lagi");
    shoot("blocked");
}

TEST_F(Screens, PaletteAndShortcuts)
{
    startInShop();
    press(Qt::Key_K, Qt::ControlModifier);
    shoot("palette");
    type("lap");
    shoot("search");
    // Added to the text already there, giving "lapqq", which matches nothing.
    type("qq");
    shoot("nothing");
    press(Qt::Key_Escape);
    // Works as a shortcut only with the palette closed; before the Escape it would have been typed
    // into the search.
    type("?");
    shoot("shortcuts");
}

} // namespace dg::test

namespace dg::test {

TEST_F(Screens, Products)
{
    startInShop();
    find<CMain>()->tabIndex = 1;
    settle();
    shoot("products");
    // Works on a copy of the rows, so the zero stock set below appears on the detail page and not
    // in the service. front needs the first page to have at least one row.
    auto rows = *await(find<RReport>()->getStock("", 1)).stocks;
    rows.front().stock = StockReportStockModel{.stock = Number(0)};
    spawn(Navigator::present(new ui::PageLayer,
                             [row = rows.front()](const RouteRef&) { return ui::view<VProductDetail>(row); }));
    settle();
    shoot("detail");
}

} // namespace dg::test
