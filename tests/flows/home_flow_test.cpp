/*
 * Walks through the app around the shell: introduction, sign-up, sign-out, account and store
 * pages, shortcuts, command palette, product search, camera page and help. Tests act on widgets by
 * label or name and then compare the page, the route stack, the storage and the requests the
 * sandbox service received. Each test picks its own starting point, with startInShop() for a
 * signed-in shop and start() for a launch from what is stored. A fault has to be injected before
 * the request it is meant for, and the tests of late answers depend on which request meets it.
 */
#include "core/offline/sync_worker.h"
#include "core/storage/database_helper.h"
#include "feature/main/controller/c_scan_barcode.h"
#include "feature/main/widget/command_palette.h"
#include "feature/main/widget/onboarding_scene.h"
#include "feature/shared/c_logout.h"
#include "feature/shared/c_main.h"
#include "repository/r_pos/r_pos.h"
#include "support/app_test.h"
#include "support/queued_sale.h"
#include "ui/scroll.h"

namespace dg::test {

class HomeFlow : public AppTest {
protected:
    void pick(const QString& picker, const QString& item)
    {
        click(picker);
        click(item);
    }

    /// On the code page of a change of the phone number.
    void askForPhoneCode()
    {
        startInShop();
        open("/profile/owner_info");
        click("ownerInfo.phone");
        fill("changeContact.value", "628129999888");
        click("Kirim Kode");
        ASSERT_EQ(page(), "/main/otp");
    }
};

TEST_F(HomeFlow, AFirstStartLeadsThroughSignUpToTheDashboard)
{
    storage->values.remove("dagangora.intro_seen");
    start();
    ASSERT_EQ(page(), "/main/onboarding");
    EXPECT_FALSE(shows("onboarding-back"));
    EXPECT_EQ(textOf("onboarding-skip"), "Lewati");
    // Four clicks lead from the first slide to the fifth and last, where the button changes its
    // text and the skip button goes.
    for (int slide = 1; slide < 5; ++slide)
        click("onboarding-next");
    EXPECT_EQ(textOf("onboarding-next"), "Masuk dan mulai");
    EXPECT_FALSE(shows("onboarding-skip"));
    click("onboarding-register");
    ASSERT_EQ(page(), "/auth/register");
    EXPECT_EQ(storage->values.value("dagangora.intro_seen"), "1");
    EXPECT_EQ(Navigator::routes().front()->name(), "/auth/login");

    fill("register.name", " Budi Santoso ");
    fill("register.email", "budi@contoh.com");
    fill("register.phone", "0812-3456-789");
    fill("register.password", "rahasia123");
    fill("register.confirm", "rahasia123");
    click("register.next");
    EXPECT_TRUE(shows("Setujui syarat dan ketentuan dulu"));
    EXPECT_TRUE(service.requests("/register/otp/email").empty());
    click("register.terms");
    click("register.next");
    ASSERT_TRUE(showsPart("Kode OTP dikirim ke budi@contoh.com."));
    EXPECT_EQ(lastRequest("/register/otp/email").json()["name"], "Budi Santoso");

    // The sandbox keeps codes by purpose and address, so this entry sets the code for this
    // sign-up. The user types 1234 and the app sends it as DG-1234.
    service.shop().codes["register budi@contoh.com"] = "1234";
    fill("register.code", "1234\n");
    const Json sent = lastRequest("/authentication/register").json();
    // The phone is normalised for sending: "0812-3456-789" loses its hyphens and its leading 0
    // becomes 62, which gives 628123456789.
    EXPECT_EQ(sent["phone"], "628123456789");
    EXPECT_EQ(sent["otp"]["email"], "DG-1234");
    ASSERT_EQ(page(), "/auth/business");
    // The account exists now, so no page may lie below this one that would lead back to the
    // sign-up form.
    EXPECT_EQ(Navigator::routes().size(), 1u);

    fill("business.name", "Warung Budi");
    pick("business.type", "Toko Kelontong");
    pick("business.province", "Jawa Barat");
    pick("business.city", "Kota Bandung");
    pick("business.district", "Coblong");
    fill("business.address", "Jl. Dago No. 5");
    click("business.submit");
    ASSERT_EQ(page(), "/main/choose_store");
    EXPECT_EQ(lastRequest("/register/business").json()["district"]["name"], "Coblong");
    EXPECT_FALSE(find<CMain>()->user()->business->isEmpty());

    click("Warung Budi");
    ASSERT_EQ(page(), "/main/main");
    EXPECT_TRUE(shows("Warung Budi") && shows("Budi Santoso"));
    EXPECT_TRUE(shows("Laporan Keuangan"));

    // The introduction was marked as seen above, so a start without a token goes straight to
    // sign-in.
    storage->values.remove("dagangora.auth_token");
    start();
    EXPECT_EQ(page(), "/auth/login");
}

TEST_F(HomeFlow, AShortWindowScrollsTheSlideToItsLastLine)
{
    storage->values.remove("dagangora.intro_seen");
    start();
    resize(400, 420);
    wheel("Selamat datang di Dagangora", 5);
    const QWidget* last = control("Kasir, stok, dan laporan toko kamu dalam satu aplikasi di HP.");
    // The visible region is clipped by the parent widgets, so it matches the full size of the
    // label only when the last line is wholly in view.
    EXPECT_EQ(last->visibleRegion().boundingRect().size(), last->size());
}

TEST_F(HomeFlow, APickerThatLoadsShowsItsSpinnerInPlaceOfItsChevron)
{
    startInShop();
    service.inject(Fault::hold("/directory/provinces").once());
    open("/auth/business");
    const auto parts = [this] {
        int shown = 0;
        // Counts the parts that take up room on screen: visible, with a size and without child
        // widgets, so containers are left out. An equal count before and after the release means
        // that spinner and chevron replace each other instead of standing side by side.
        for (const QWidget* part : control("business.province")->findChildren<QWidget*>()) {
            shown += part->isVisible() && !part->size().isEmpty() && part->findChildren<QWidget*>().isEmpty();
        }
        return shown;
    };
    const int loading = parts();
    service.release();
    settle();
    EXPECT_EQ(parts(), loading);
}

TEST_F(HomeFlow, ACodeSentBeforeTheAddressChangedLeavesTheFirstStep)
{
    start();
    click("login.register");
    fill("register.name", "Budi");
    fill("register.email", "budi@contoh.com");
    fill("register.phone", "812345678901");
    fill("register.password", "rahasia123");
    fill("register.confirm", "rahasia123");
    click("register.terms");
    service.inject(Fault::hold("/register/otp/email"));
    click("register.next");
    // The address changes while the request for the first one is held, so the answer arrives for
    // an address the form no longer shows.
    fill("register.email", "lain@contoh.com");
    service.recover();
    settle();
    // The code went to the first address; the page must not claim the second.
    EXPECT_TRUE(shows("register.name"));
    click("register.next");
    EXPECT_EQ(lastRequest("/register/otp/email").json()["email"], "lain@contoh.com");
    EXPECT_TRUE(showsPart("Kode OTP dikirim ke lain@contoh.com."));

    click("Ubah data akun");
    click("register.next");
    // Two requests, one for each address: going back and on again with the same address relies on
    // the code already sent, and the wait before a resend still applies.
    EXPECT_EQ(service.requests("/register/otp/email").size(), 2u);
    EXPECT_TRUE(showsPart("Kirim ulang ("));
    EXPECT_FALSE(isEnabled("register.resend"));
    advance(60s);
    EXPECT_TRUE(isEnabled("register.resend"));
}

TEST_F(HomeFlow, SigningOutWaitsForUnsentSalesAndOtherwiseKeepsThePrinter)
{
    startInShop();
    registerPrinter();
    // With the service down the sale stays in the queue, and a queued sale is what blocks both
    // sign-out and the change of store.
    service.inject(Fault::down());
    queueSale();
    click("tab.Lainnya");
    EXPECT_TRUE(shows("1"));

    click("other.logout");
    ASSERT_TRUE(shows("other.logoutBlocked"));
    EXPECT_TRUE(showsPart("Masih ada 1 transaksi offline yang belum tersinkron."));
    EXPECT_TRUE(showsPart("sebelum keluar."));
    click("Buka antrean");
    EXPECT_EQ(page(), "/offline/queue");
    click("page.back");

    click("Ganti Toko");
    EXPECT_TRUE(showsPart("sebelum ganti toko."));
    click("Tutup");
    EXPECT_EQ(page(), "/main/main");
    EXPECT_TRUE(service.requests("/signout").empty());

    service.recover();
    await(find<SyncWorker>()->runSync());
    settle();
    // The queue is empty now. The service goes down again to show that sign-out ends the session
    // on the device without an answer from it.
    service.inject(Fault::down());
    click("other.logout");
    click("other.logoutConfirm");
    EXPECT_EQ(page(), "/auth/login");
    EXPECT_EQ(snackBar(), "Anda sudah keluar dari perangkat ini.");
    EXPECT_FALSE(storage->values.contains("dagangora.auth_token"));
    EXPECT_FALSE(await(find<DatabaseHelper>()->getUser()));
    EXPECT_EQ(await(find<DatabaseHelper>()->getDevices()).size(), 1u);
}

TEST_F(HomeFlow, AnOutboxThatCannotBeAskedLeavesSignOutReady)
{
    startInShop();
    const auto logout = std::make_shared<CLogout>();
    // A count that fails must not be read as zero: sign-out stops with an error and the user
    // stays. The second count is a real zero, and the same controller can then sign out, so the
    // failure has not left it stuck.
    logout->unsentOffline = []() -> Task<int> { throw std::runtime_error("outbox"); };
    await(logout->logout());
    EXPECT_EQ(logout->status->message(), "Terjadi kesalahan yang tidak diketahui.");
    EXPECT_EQ(snackBar(), "Terjadi kesalahan yang tidak diketahui.");
    EXPECT_TRUE(find<CMain>()->user());

    logout->unsentOffline = [] { return ready(0); };
    await(logout->logout());
    EXPECT_EQ(page(), "/auth/login");
}

TEST_F(HomeFlow, StoreDetailsGoBackWithoutTheGatewayKeys)
{
    // Adds the gateway fields to the store's answer, so that their absence from the update shows
    // that the app drops them. The numeric phone checks that a number can be shown as text, and
    // the logo that a field nobody edited goes back unchanged.
    service.tamper = [](const sandbox::Request& request, sandbox::Response& response) {
        if (request.path.contains("/stores/detail/")) {
            Json json = *tryParseJson(response.body);
            for (const char* key : {"payment_online", "payment_method", "xenplatform", "xendit_secret", "xendit_public",
                                    "xendit_callback"})
                json["stores"][key] = "rahasia";
            json["stores"]["logo"] = "https://contoh.test/logo.png";
            json["stores"]["phone"] = 812;
            response.body = dumpJson(json);
        }
    };
    startInShop();
    open("/profile/store_info");
    EXPECT_EQ(textOf("storeInfo.phone"), "812");
    // Outer blanks do not count: " Tok " has three characters after trimming, one below the
    // minimum of four.
    fill("storeInfo.name", " Tok ");
    fill("storeInfo.address", "Jl. Melati No. 12, Bandung");
    click("storeInfo.save");
    EXPECT_TRUE(shows("Nama toko minimal 4 karakter"));
    EXPECT_TRUE(service.requests("/stores/update/").empty());

    fill("storeInfo.name", "  Toko Baru  ");
    click("storeInfo.save");
    const Json sent = lastRequest("/stores/update/").json();
    EXPECT_EQ(sent["name"], "Toko Baru");
    EXPECT_EQ(sent["logo"], "https://contoh.test/logo.png");
    EXPECT_EQ(sent["radius"], 100);
    for (const char* key :
         {"payment_online", "payment_method", "xenplatform", "xendit_secret", "xendit_public", "xendit_callback"})
        EXPECT_FALSE(sent.contains(key)) << key;
    EXPECT_EQ(snackBar(), "Data toko berhasil diperbarui.");
    EXPECT_EQ(page(), "/profile/store_info");
}

TEST_F(HomeFlow, ShortcutsGoWhereTheySayAndAreTypingInAField)
{
    startInShop();
    type("gk");
    EXPECT_EQ(find<CMain>()->tabIndex(), 2);
    // The cashier puts the focus in its own field, where letters are typing.
    click("posDesk.leave");
    click("tab.Produk");
    settle();
    type("gd");
    EXPECT_EQ(find<CMain>()->tabIndex(), 0);
    // A lone "g" is forgotten after a while: two seconds later "k" no longer completes the
    // shortcut and the tab stays.
    type("g");
    advance(2s);
    type("k");
    EXPECT_EQ(find<CMain>()->tabIndex(), 0);
    type("gx");
    type("d");
    EXPECT_EQ(find<CMain>()->tabIndex(), 0);

    type("gc");
    EXPECT_EQ(page(), "/customer/list");
    click("page.back");
    type("gj");
    EXPECT_EQ(page(), "/report/sales");
    click("page.back");
    type("gn");
    EXPECT_EQ(page(), "/report/analytics");
    // closeAbove() on the first route drops whatever was opened over the shell, so the next
    // shortcut starts from the tabs again.
    Navigator::routes().front()->closeAbove();
    settle();
    type("gl");
    EXPECT_EQ(page(), "/other/report");
    Navigator::routes().front()->closeAbove();
    settle();
    type("ga");
    EXPECT_EQ(find<CMain>()->tabIndex(), 4);
    type("?");
    EXPECT_TRUE(shows("Shortcut keyboard"));
    // While the list of shortcuts is open, "gk" must not switch tabs behind it.
    type("gk");
    EXPECT_EQ(find<CMain>()->tabIndex(), 4);
    press(Qt::Key_Escape);

    click("tab.Keuangan");
    click("finance.search");
    type("gk/?");
    EXPECT_EQ(find<CMain>()->tabIndex(), 3);
    EXPECT_EQ(page(), "/main/main");
    EXPECT_EQ(textOf("finance.search"), "gk/?");
    // Unlike the letter pairs, Ctrl+K also works while a field has the focus.
    press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(shows("palette.search"));
}

TEST_F(HomeFlow, ThePaletteFindsAndOpensItsEntries)
{
    startInShop();
    press(Qt::Key_K, Qt::ControlModifier);
    type(" KASIR ");
    EXPECT_TRUE(shows("palette.Kasir"));
    EXPECT_EQ(count("Kasir"), 1);
    fill("palette.search", "laporan");
    EXPECT_EQ(paletteMatches(paletteItems(), "laporan").size(), 10u);
    EXPECT_TRUE(shows("palette.Produk Terlaris"));
    fill("palette.search", "g d");
    EXPECT_TRUE(shows("Tidak ada yang cocok."));
    // With no match there is nothing to open, so Enter leaves the palette as it is.
    press(Qt::Key_Return);
    EXPECT_TRUE(shows("palette.search"));

    fill("palette.search", "toko");
    // Up from the first match wraps round to the last one, here the change of store.
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    EXPECT_EQ(page(), "/main/choose_store");
    Navigator::routes().front()->closeAbove();
    settle();

    // Each entry opens its page: a tab, or a route of its own.
    const auto items = paletteItems();
    for (const PaletteItem& item : items) {
        press(Qt::Key_K, Qt::ControlModifier);
        fill("palette.search", item.label);
        click("palette." + item.label);
        EXPECT_FALSE(shows("palette.search")) << item.label.toStdString();
        // Entries under "Halaman" are tabs and stay on the shell. Those under "Laporan" open a
        // report page, except the entry "Laporan" itself, which like the remaining sections has a
        // route of its own. The label goes into the assertion so that a failure names its entry.
        if (item.section == "Halaman")
            EXPECT_EQ(page(), "/main/main") << item.label.toStdString();
        else if (item.section == "Laporan" && item.label != "Laporan")
            EXPECT_TRUE(page().startsWith("/report/")) << item.label.toStdString();
        else
            EXPECT_NE(Navigator::current()->name(), "/main/main") << item.label.toStdString();
        Navigator::routes().front()->closeAbove();
        settle();
    }
    press(Qt::Key_K, Qt::ControlModifier);
    fill("palette.search", "Akun Saya");
    press(Qt::Key_Return);
    EXPECT_EQ(find<CMain>()->tabIndex(), 4);
    EXPECT_EQ(page(), "/main/main");
}

TEST_F(HomeFlow, ThePalettesArrowsKeepTheHighlightInSightOverADimmedWindow)
{
    startInShop();
    const auto pixel = [this] { return window().grab().toImage().pixelColor(20, 800); };
    const QColor before = pixel();
    press(Qt::Key_K, Qt::ControlModifier);
    const QColor dimmed = pixel();
    // Each channel is expected at 0.62 of its value before, so 200 would become 124. The tolerance
    // of 2 leaves room for rounding.
    for (const auto& [channel, under] :
         {std::pair{dimmed.red(), before.red()}, {dimmed.green(), before.green()}, {dimmed.blue(), before.blue()}})
        EXPECT_NEAR(channel, under * 0.62, 2);

    const auto inSight = [this](const QString& label) {
        QWidget* row = control("palette." + label);
        const auto* view = ui::ancestor<ui::ScrollView>(row);
        // The row is mapped into the coordinates of the scroll view and has to lie in it
        // completely; a row cut off at the edge is not in sight.
        return view->rect().contains(QRect(row->mapTo(view, QPoint()), row->size()));
    };
    ASSERT_TRUE(inSight("Beranda"));
    // The list wraps: Up from the first entry goes to the last, and Down from there returns to the
    // first.
    press(Qt::Key_Up);
    EXPECT_TRUE(inSight("Daftar shortcut keyboard"));
    EXPECT_FALSE(inSight("Beranda"));
    press(Qt::Key_Down);
    EXPECT_TRUE(inSight("Beranda"));
    // Sixteen steps down from the first entry reach the seventeenth, so an entry added before that
    // one changes this number.
    for (int step = 0; step < 16; ++step)
        press(Qt::Key_Down);
    EXPECT_TRUE(inSight("Stok Opname"));
    press(Qt::Key_Return);
    EXPECT_EQ(page(), "/opname_stock/main");
}

TEST_F(HomeFlow, TheRailsLabelsAreOfOneSizeWhetherBesideOrBelowTheIcons)
{
    startInShop();
    const auto labelHeight = [this] {
        // The result is 0 when the label is not found, and the check for more than 0 keeps two
        // missing labels from passing as equal.
        for (const QWidget* part : control("tab.Produk")->findChildren<QWidget*>())
            if (part->accessibleName() == "Produk")
                return part->height();
        return 0;
    };
    resize(800);
    const int below = labelHeight();
    resize(1280);
    EXPECT_GT(below, 0);
    EXPECT_EQ(labelHeight(), below);
}

TEST_F(HomeFlow, TheOtherTabActsOnceForADoubleClickAndFollowsTheQueue)
{
    startInShop();
    click("tab.Lainnya");
    doubleClick("Ganti Toko");
    EXPECT_EQ(page(), "/main/choose_store");
    // Two routes are the shell and one page; a second click that opened the page again would make
    // three. The sign-out question counts as a route as well.
    EXPECT_EQ(Navigator::routes().size(), 2u);
    click("page.back");
    doubleClick("other.logout");
    EXPECT_EQ(Navigator::routes().size(), 2u);
    press(Qt::Key_Escape);
    EXPECT_EQ(Navigator::routes().size(), 1u);

    // The menu's hints may take two lines on a phone.
    resize(400);
    EXPECT_GT(control("Piutang dan hutang sebelum memakai Dagangora")->height(),
              control("Daftar dan data pelanggan")->height());
    resize(1280);

    EXPECT_FALSE(shows("other.queueBadge"));
    service.inject(Fault::down());
    queueSale();
    queueSale();
    settle();
    EXPECT_EQ(textOf("other.queueBadge"), "2");
    service.recover();
    await(find<SyncWorker>()->runSync());
    settle();
    EXPECT_FALSE(shows("other.queueBadge"));
}

TEST_F(HomeFlow, AProfileChangeThatEndsTheSessionWritesNothingBack)
{
    askForPhoneCode();
    // The phone change itself goes through, but reading the profile afterwards gets a 401. The
    // session ends there, and the new number must not bring the deleted user back into the
    // database or the controller.
    service.inject(Fault::status("/authentication/profile", 401).once());
    fill("otp.code", lastCode() + '\n');
    EXPECT_EQ(page(), "/auth/login");
    EXPECT_FALSE(await(find<DatabaseHelper>()->getUser()));
    EXPECT_FALSE(find<CMain>()->user());
}

TEST_F(HomeFlow, AContactChangeWithoutAUserStillEnds)
{
    askForPhoneCode();
    // The controller loses its user while the code page is open. Holding the phone request gives
    // the test time to set the 500 for the profile before the app asks for it, and the change must
    // still finish without user data from either side.
    find<CMain>()->user = std::nullopt;
    service.inject(Fault::hold("/profile/phone").once());
    fill("otp.code", lastCode() + '\n');
    service.inject(Fault::status("/authentication/profile", 500).once());
    service.release();
    settle();
    EXPECT_EQ(snackBar(), "No ponsel berhasil diubah.");
    EXPECT_EQ(page(), "/profile/owner_info");
}

TEST_F(HomeFlow, APhoneChangeShowsOnTheAccountPage)
{
    startInShop();
    open("/profile/owner_info");
    click("ownerInfo.phone");
    EXPECT_TRUE(shows("Saat ini: 6281200001234"));
    fill("changeContact.value", "628129999888");
    click("Kirim Kode");
    fill("otp.code", lastCode() + '\n');
    EXPECT_EQ(page(), "/profile/owner_info");
    EXPECT_EQ(snackBar(), "No ponsel berhasil diubah.");
    EXPECT_TRUE(shows("628129999888"));
    EXPECT_EQ(await(find<DatabaseHelper>()->getUser())->phone, "628129999888");
}

TEST_F(HomeFlow, AForgottenPasswordIsResetWithTheCode)
{
    start();
    click("Lupa kata sandi?");
    fill("forget.email", sandbox::demoEmail);
    click("forget.submit");
    ASSERT_EQ(page(), "/main/otp");
    fill("otp.code", lastCode() + '\n');
    ASSERT_EQ(page(), "/auth/reset-password");
    // Blanks count in a password. " baru1234" lacks the last blank of " baru1234 " and does not
    // match, while the full ten characters are sent as typed and accepted at the next sign-in.
    fill("reset.password", " baru1234 ");
    fill("reset.confirm", "baru");
    click("reset.submit");
    EXPECT_TRUE(shows("Password minimal 8 karakter"));
    fill("reset.confirm", " baru1234");
    click("reset.submit");
    EXPECT_TRUE(shows("Konfirmasi password tidak cocok"));
    fill("reset.confirm", " baru1234 ");
    click("reset.submit");
    EXPECT_EQ(page(), "/auth/login");
    EXPECT_EQ(Navigator::routes().size(), 1u);
    EXPECT_EQ(lastRequest("/forget-password/change").json()["password"], " baru1234 ");
    fill("login.email", sandbox::demoEmail);
    fill("login.password", " baru1234 \n");
    EXPECT_EQ(page(), "/main/choose_store");
}

} // namespace dg::test

namespace dg::test {

TEST_F(HomeFlow, ProductsAreSearchedByWhatWasSubmittedAndOpenRead)
{
    startInShop();
    click("tab.Produk");
    ASSERT_TRUE(shows("Daftar Produk"));
    const auto asked = service.requests("/reports/products/stocks").size();
    click("product.search");
    type("kopi");
    EXPECT_EQ(service.requests("/reports/products/stocks").size(), asked);
    type("\n");
    EXPECT_EQ(lastRequest("/reports/products/stocks").query.value("name"), "kopi");
    ASSERT_TRUE(showsPart("Stok: "));
    fill("product.search", "zzz tidak ada\n");
    EXPECT_TRUE(shows("Produk tidak ditemukan."));
}

TEST_F(HomeFlow, TheRecentSalesAreSaleTiles)
{
    // Three shapes of a sale: a void one, an unpaid one with a customer, and one with little more
    // than a number and a total. The first and third have no customer and read "Umum", hence the
    // count of two. The third also has no id, so a click on it opens nothing.
    service.inject(Fault::answer("/reports/sales", R"({"totalRows":3,"transactions":[
        {"id":"a","ref_no":"INV-1","status":"void","total":15000,"payment":{"status":"paid"}},
        {"id":"b","ref_no":"INV-2","total":20000,"payment":{"status":"due"},"customer":{"name":"Budi"}},
        {"ref_no":"INV-3","total":5000}]})"_js));
    startInShop();
    EXPECT_TRUE(shows("Void") && shows("Piutang") && shows("- · Budi"));
    EXPECT_EQ(count("Total Belanja"), 3);
    EXPECT_EQ(count("- · Umum"), 2);
    click("sale.INV-3");
    EXPECT_EQ(page(), "/main/main");
    click("sale.INV-2");
    EXPECT_EQ(page(), "/report/sales_detail");
}

TEST_F(HomeFlow, AChangedSystemSettingReachesThePages)
{
    storage->values.remove("dagangora.intro_seen");
    start();
    ASSERT_EQ(page(), "/main/onboarding");
    const auto scenes = [this] {
        std::vector<const WOnboardingScene*> found;
        for (const QWidget* widget : window().findChildren<QWidget*>())
            if (const auto* scene = dynamic_cast<const WOnboardingScene*>(widget))
                found.push_back(scene);
        return found;
    };
    ASSERT_FALSE(scenes().empty());
    // Below 1 the scene is still moving; once motion is reduced, each scene on the page has to
    // stand at its end.
    EXPECT_LT(scenes().front()->progress(), 1);
    systemSettings->answer.reduceMotion = true;
    systemSettings->reload();
    settle();
    for (const WOnboardingScene* scene : scenes())
        EXPECT_EQ(scene->progress(), 1);

    startInShop();
    // The shift is opened through the repository, so the controller has to load it before the
    // cashier tab is opened.
    await(find<RPos>()->openShift("0"));
    await(find<CMain>()->loadShift());
    click("tab.Kasir");
    const QString product = "Kopi Bubuk Lereng Asri 165 g";
    ASSERT_EQ(control(product)->height(), 172);
    systemSettings->answer.textScale = 2;
    systemSettings->reload();
    settle();
    EXPECT_EQ(control(product)->height(), 241); // 172 x 1.4, the most that the tiles grow
}

TEST_F(HomeFlow, TheCameraPageHandsBackOneCodeAndFollowsThePermission)
{
    startInShop();
    permissions->answer = PermissionStatus::denied;
    // The result of the page stays pending here and is awaited further down, once a code has been
    // found.
    auto result = resultOf<QString>(Navigator::push("/main/scan"));
    settle();
    EXPECT_TRUE(shows("Izin kamera dibutuhkan untuk memindai barcode."));
    permissions->answer = PermissionStatus::granted;
    click("Coba lagi");
    // The desktop has no camera to start.
    EXPECT_TRUE(shows("Kamera tidak bisa dibuka (unavailable)."));

    const auto c = findController<CScanBarcode>();
    // Missing and blank values are skipped, and the first usable one is trimmed and handed back.
    // After that the controller takes no further code, so "123" in a later call gives nothing.
    EXPECT_EQ(c->onDetect({std::nullopt, "  "}), std::nullopt);
    EXPECT_EQ(c->onDetect({" 899100 ", "123"}), "899100");
    EXPECT_EQ(c->onDetect({"123"}), std::nullopt);
    settle();
    EXPECT_EQ(await(std::move(result)), "899100");
    EXPECT_EQ(page(), "/main/main");

    // After a permanent refusal the page offers the system settings instead of another try, and it
    // gets there through the permissions and not through the link launcher.
    permissions->answer = PermissionStatus::permanentlyDenied;
    open("/main/scan");
    click("Buka Pengaturan");
    EXPECT_EQ(permissions->settingsOpened, std::vector{Permission::camera});
    EXPECT_TRUE(launcher->opened.empty());
}

TEST_F(HomeFlow, EmptyNamesReadAsADash)
{
    startInShop();
    // Category and unit are present but their names are empty, and these must read like missing
    // ones.
    service.inject(Fault::answer("/reports/products/stocks", R"({"totalRows":1,"stocks":[{"full_name":"Kopi Curah",
        "product":{"name":"Kopi"},"category":{"name":""},"first_unit":{"name":""},"stock":{"stock":4}}]})"_js));
    click("tab.Produk");
    click("Kopi Curah");
    ASSERT_TRUE(shows("Detail Produk"));
    const QStringList detail = texts();
    // texts() gives a label and its value one after the other, so the value is the entry that
    // follows the label.
    EXPECT_EQ(detail.value(detail.indexOf("Kategori") + 1), "-");
    EXPECT_EQ(detail.value(detail.indexOf("Satuan dasar") + 1), "-");

    UserModel user = *find<CMain>()->user();
    user.phone = QString();
    user.email = QString();
    await(find<CMain>()->updateUser(user));
    open("/profile/owner_info");
    EXPECT_EQ(textOf("ownerInfo.phone"), "No Ponsel | -");
    EXPECT_EQ(textOf("ownerInfo.email"), "Email | -");
}

TEST_F(HomeFlow, TheReportMenuHeadsItsGroupsAsWritten)
{
    startInShop();
    open("/other/report");
    for (const QString group : {"Penjualan", "Produk", "Keuangan"})
        EXPECT_TRUE(shows(group)) << group.toStdString();
}

TEST_F(HomeFlow, HelpOpensTheChatWithTheNumbersDigits)
{
    startInShop();
    open("/other/help");
    click("help.whatsapp");
    ASSERT_EQ(launcher->opened.size(), 1);
    // The link has to end in bare digits after its last slash, with no plus sign, blanks or
    // hyphens.
    EXPECT_TRUE(launcher->opened.front().endsWith("/6281200009999"));
    launcher->succeeds = false;
    click("help.whatsapp");
    EXPECT_EQ(snackBar(), "Tidak dapat membuka WhatsApp.");
}

} // namespace dg::test
