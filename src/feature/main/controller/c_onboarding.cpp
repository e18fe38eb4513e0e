/*
 * Holds the texts of the introduction in two languages and leads through its slides. goTo() guards
 * the range of the page index, and the steps forward and back go through it. The last step,
 * skipping and registering all end in finish(), which marks the introduction as seen and then
 * leaves it. Where it leaves to depends on replay.
 */
#include "feature/main/controller/c_onboarding.h"

#include "core/storage/intro_storage.h"
#include "feature/auth/auth_route.h"
#include "feature/shared/c_main.h"

namespace dg {

// The order of the slides is the order in which they are shown. Their number is read from the list
// wherever it matters, so a slide can be added here alone, but the list must not be empty:
// isLast() would then never be true and the introduction could not be finished by stepping on.
const OnboardingTexts OnboardingTexts::id{
    .slides = {{OnboardingScene::welcome, "Selamat datang di Dagangora",
                "Kasir, stok, dan laporan toko kamu dalam satu aplikasi di HP."},
               {OnboardingScene::cashier, "Jualan cepat dari HP",
                "Scan barang, terima bayaran, lalu cetak atau kirim struk. Pembeli tidak perlu menunggu lama."},
               {OnboardingScene::sync, "Stok sama di semua perangkat",
                "Setiap penjualan langsung mengurangi stok di semua HP dan semua toko kamu."},
               {OnboardingScene::report, "Pantau toko dari mana saja",
                "Lihat penjualan hari ini, bon pelanggan, hutang ke pemasok, dan absensi karyawan kapan pun."},
               {OnboardingScene::start, "Siap mulai jualan?",
                "Masuk dengan akun Dagangora kamu, pilih toko, lalu buka kasir."}},
    .skipLabel = "Lewati",
    .nextLabel = "Lanjut",
    .backLabel = "Kembali",
    .startLabel = "Masuk dan mulai",
    .closeLabel = "Tutup",
    .registerLabel = "Belum punya akun? Daftar gratis",
    .stepLabel = [](int n, int total) { return QString("Langkah %1 dari %2").arg(n).arg(total); },
};

// Has the same scenes in the same order as the Indonesian texts, so a page index means the same
// slide in both. stepLabel takes a number counted from 1: 2 and 5 give "Step 2 of 5".
const OnboardingTexts OnboardingTexts::en{
    .slides = {{OnboardingScene::welcome, "Welcome to Dagangora",
                "Checkout, stock and reports for your shop in one app on your phone."},
               {OnboardingScene::cashier, "Sell fast from your phone",
                "Scan items, take payment, then print or send the receipt. No long queues."},
               {OnboardingScene::sync, "Same stock on every device",
                "Every sale updates stock on all your phones and all your shops right away."},
               {OnboardingScene::report, "Watch your shop from anywhere",
                "See today's sales, customer debts, supplier debts and staff attendance at any time."},
               {OnboardingScene::start, "Ready to sell?",
                "Sign in with your Dagangora account, pick a shop, then open the cashier."}},
    .skipLabel = "Skip",
    .nextLabel = "Next",
    .backLabel = "Back",
    .startLabel = "Sign in and start",
    .closeLabel = "Close",
    .registerLabel = "No account yet? Sign up free",
    .stepLabel = [](int n, int total) { return QString("Step %1 of %2").arg(n).arg(total); },
};

const OnboardingTexts& OnboardingTexts::of(const std::optional<QString>& languageCode)
{
    // The match is exact, and an empty optional equals no text. So "en" gives English, while
    // "en_US", "EN" and no code at all give Indonesian.
    return languageCode == "en" ? en : id;
}

void COnBoarding::goTo(int page)
{
    // A page outside the list is ignored and not clamped. With five slides 0 to 4 are accepted;
    // the -1 that previous() asks for on the first slide changes nothing.
    if (page >= 0 && page < int(texts.slides.size()))
        index = page;
}

void COnBoarding::changePage()
{
    // With five slides, indexes 0 to 3 move on and index 4 finishes. The cast gives both branches
    // of the conditional the type void.
    isLast() ? void(finish()) : goTo(index() + 1);
}

Task<> COnBoarding::finish()
{
    // The next start shows the introduction again if this fails, which is all it costs.
    if (const auto session = tryFind<CMain>())
        co_await attempt(session->intro->markSeen());
    // A replay lies on top of the page that opened it, so it only closes itself, and only if it
    // was not closed while the mark was being stored. The first showing has no page to return to
    // and goes to the sign-in.
    if (replay) {
        if (route()->isOpen())
            route()->close();
    } else {
        AuthRoute::toLogin();
    }
}

Task<> COnBoarding::registerAccount()
{
    // Finishing comes first, so the introduction is marked as seen before registration opens. A
    // replay merely closes.
    co_await finish();
    if (!replay)
        AuthRoute::toRegister();
}

} // namespace dg
