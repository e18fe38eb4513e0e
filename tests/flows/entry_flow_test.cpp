/*
 * Checks how the app is entered and left: sign-in, session restore, code page, store choice and
 * the guard on the shell, with the route table at the end. A second start() runs over the same
 * storage and sandbox service, so what it shows depends on the stored values and on the tokens the
 * service still accepts. Injected faults hold, delay or replace answers, so that their order of
 * arrival can be tested.
 */
#include "app/routes/base_route.h"
#include "core/storage/database_helper.h"
#include "feature/shared/c_main.h"
#include "support/app_test.h"

namespace dg::test {

class EntryFlow : public AppTest {
protected:
    void signIn(const QString& password = sandbox::demoPassword)
    {
        fill("login.email", sandbox::demoEmail);
        fill("login.password", password + '\n');
    }

    // Read from the shop when the fixture is built, so the shop needs at least two stores.
    const QString secondStore = service.shop().stores.at(1).name;
};

TEST_F(EntryFlow, TheSessionSurvivesARestartAndEndsWithA401)
{
    start();
    signIn("keliru");
    EXPECT_EQ(snackBar(), "Email atau password salah.");
    signIn();
    click(secondStore);
    ASSERT_EQ(page(), "/main/main");

    start();
    EXPECT_EQ(page(), "/main/main");
    // One request for the wrong password and one for the right one; the restart adds none because
    // the session is restored from storage.
    EXPECT_EQ(service.requests("/signin").size(), 2u);
    EXPECT_EQ(lastRequest("/shifts/summary").headers.value("Storeid"), "store-2");

    // The app still holds its token but the service no longer knows it, so loadStoreContext()
    // meets the refusal that ends the session.
    service.shop().accounts.front().tokens.clear();
    spawn(find<CMain>()->loadStoreContext());
    settle();
    EXPECT_EQ(page(), "/auth/login");
    EXPECT_EQ(Navigator::routes().size(), 1u);
    EXPECT_EQ(snackBar(), "Sesi Anda berakhir. Silakan masuk kembali.");
    EXPECT_FALSE(storage->values.contains("dagangora.auth_token"));
}

TEST_F(EntryFlow, ASessionThatEndsDuringTheRestoreStillShowsTheIntroduction)
{
    startInShop();
    // The flag is gone but the token is still stored, so the start tries a restore first; its
    // failure must lead to the introduction and not to sign-in.
    storage->values.remove("dagangora.intro_seen");
    service.shop().accounts.front().tokens.clear();
    start();
    EXPECT_EQ(page(), "/main/onboarding");
    EXPECT_EQ(Navigator::routes().size(), 1u);
}

TEST_F(EntryFlow, OnlyAReturnFromMinimisedFetchesTheCatalogueAgain)
{
    startInShop();
    const auto fetched = [this] { return service.requests("/offline/catalog").size(); };
    const auto before = fetched();
    window().setWindowState(Qt::WindowMinimized);
    settle();
    window().setWindowState(Qt::WindowNoState);
    settle();
    EXPECT_EQ(fetched(), before + 1);
}

TEST_F(EntryFlow, AnUnconfirmedAccountNeedsItsCodeAndLeavesNoOldUserBehind)
{
    startInShop();
    storage->values.remove("dagangora.auth_token");
    service.shop().accounts.front().verified = false;
    start();
    signIn();
    ASSERT_EQ(page(), "/main/otp");
    // The password was right but the account is unconfirmed, so the database may hold no user, not
    // even the one from startInShop().
    EXPECT_FALSE(await(find<DatabaseHelper>()->getUser()));
    EXPECT_TRUE(showsPart("Kirim ulang kode dalam 0"));

    type("12ab3\n");
    EXPECT_TRUE(shows("Kode OTP harus 6 digit"));
    advance(120s);
    click("Kirim ulang kode");
    fill("otp.code", lastCode() + '\n');
    EXPECT_EQ(page(), "/main/choose_store");
    EXPECT_EQ(find<CMain>()->user()->verify, true);
}

TEST_F(EntryFlow, TheSplashPageGoesOnWhenAStrayTokenCannotBeDeleted)
{
    storage->values["dagangora.auth_token"] = "stray";
    storage->failWrites = true;
    launch();
    // The page stays for 1900 ms and moves on once 2000 ms have passed, despite the failing write.
    advance(1900ms);
    EXPECT_EQ(page(), "/splash_screen");
    advance(100ms);
    EXPECT_EQ(page(), "/auth/login");
}

TEST_F(EntryFlow, TheShellIsGuarded)
{
    start();
    Navigator::reset("/main/main");
    EXPECT_EQ(page(), "/auth/login");
    settle();
    signIn();
    // Signed in but with no store chosen yet, the guard leads to the store choice instead of the
    // shell.
    Navigator::reset("/main/main");
    EXPECT_EQ(page(), "/main/choose_store");
}

TEST_F(EntryFlow, BackIsIgnoredWhileAStoreIsEntered)
{
    startInShop();
    open("/main/choose_store");
    service.inject(Fault::hold("/shifts/summary"));
    click(secondStore);
    click("page.back");
    EXPECT_EQ(page(), "/main/choose_store");

    service.recover();
    settle();
    EXPECT_EQ(page(), "/main/main");
    EXPECT_EQ(Navigator::routes().size(), 1u);
}

TEST_F(EntryFlow, AShiftAnswerOfTheStoreBeforeIsDropped)
{
    startInShop();
    const auto session = find<CMain>();
    // The order matters here. idle() lets the first request meet the slow fault before the second
    // fault is set, so chooseStore() gets "second" straight away. The answer for the old store
    // arrives ten seconds later and must not replace it.
    service.inject(Fault::slow(10s, "/shifts/summary").once());
    spawn(session->loadShift());
    idle();
    service.inject(Fault::answer("/shifts/summary", R"({"status":true,"detail":{"id":"second"}})"_js).once());
    await(session->chooseStore({.id = "store-2"}));

    advance(10s);
    EXPECT_EQ(session->shiftId(), "second");
    EXPECT_EQ(session->shiftState(), ShiftState::open);
}

TEST_F(EntryFlow, TypedTextAndFocusSurviveAResize)
{
    start();
    // Enter after the address moves the focus to the password, so "raha" lands there, and "sia"
    // typed after the resizes has to complete the same text.
    type("sari@\nraha");
    for (const int width : {1023, 599, 1024}) {
        resize(width);
        EXPECT_EQ(focused(), "login.password");
    }
    type("sia");
    EXPECT_EQ(textOf("login.email"), "sari@");
    EXPECT_EQ(textOf("login.password"), "rahasia");
}

TEST(RouteTable, JoinsEachFeaturesPagesOnceInTheOrderOfTheFeatures)
{
    // clang-format off
    const QStringList expected{
        "/splash_screen", "/main/onboarding", "/main/choose_store", "/main/main", "/main/otp", "/main/scan",
        "/auth/login", "/auth/forget-password", "/auth/reset-password", "/auth/register", "/auth/business",
        "/device/list", "/device/find", "/device/edit",
        "/pos-cashier/search", "/pos-cashier/cart", "/pos-cashier/list-order", "/pos-cashier/order-detail",
        "/pos-cashier/payment", "/pos-cashier/success", "/pos-cashier/summary",
        "/customer/list", "/customer/add",
        "/opening-balance/list", "/opening-balance/form", "/opening-balance/detail",
        "/profile/menu", "/profile/owner_info", "/profile/change_phone", "/profile/change_email",
        "/profile/change_password", "/profile/store_info",
        "/other/report", "/other/salary", "/other/setting", "/other/help",
        "/struk/setting", "/struk/preview",
        "/attendance/main", "/attendance/entry", "/attendance/history", "/attendance/history_detail",
        "/salary/list", "/salary/detail", "/salary/kasbon",
        "/opname_stock/main", "/opname_stock/success",
        "/report/sales", "/report/sales_detail", "/report/finance", "/report/analytics", "/report/top_products",
        "/report/profit", "/report/categories", "/report/payments", "/report/stock_alerts", "/report/shifts",
        "/report/shift_detail",
        "/offline/queue"};
    // clang-format on
    QStringList names;
    // Comparing whole lists catches a missing, doubled or moved page, so a new route also needs
    // its place in the expected list.
    for (const RouteEntry& route : BaseRoute::route())
        names << route.name;
    EXPECT_EQ(names, expected);
}

} // namespace dg::test
