/*
 * Checks small rules value by value, then runs keyboard shortcuts and the onboarding scenes
 * against a clock that the test moves. The rule tests hand text or parsed JSON straight to
 * functions and compare what comes back. The clock tests advance time by hand or set a scene's
 * progress directly, so the outcome hangs on the milliseconds given and not on the speed of the
 * machine. Scenes are then judged by their progress, pixels and painted texts.
 */
#include "feature/auth/controller/c_register.h"
#include "feature/main/controller/c_product.h"
#include "feature/main/view/v_other.h"
#include "feature/main/widget/app_shortcuts.h"
#include "feature/main/widget/onboarding_scene.h"
#include "feature/other/controller/c_help.h"
#include "support/painted_texts.h"
#include "support/service_test.h"
#include "ui/animation.h"

#include <gtest/gtest.h>

namespace dg::test {

TEST(SignUpRules, NumbersCodesAndFields)
{
    // A leading 0 gives way to 62, and a number with neither gets 62 in front. Letters alone leave
    // nothing, while a lone 0 still becomes a bare 62.
    for (const auto& [typed, normal] : std::vector<std::pair<QString, QString>>{
             {"0812", "62812"}, {"+62 812", "62812"}, {"812", "62812"}, {"abc", ""}, {"0", "62"}}) {
        EXPECT_EQ(normalizeWaNumber(typed), normal) << typed.toStdString();
    }
    EXPECT_EQ(otpCode(" 1234 "), "DG-1234");
    EXPECT_EQ(otpCode(" abc "), "abc");

    EXPECT_EQ(CRegister::validatePhone("0"), "Nomor WhatsApp tidak valid");
    // Ten to fifteen digits pass; the 9 and 16 digits below are the first lengths refused on
    // either side.
    EXPECT_EQ(CRegister::validatePhone("62812345678"), std::nullopt); // 11 digits
    EXPECT_EQ(CRegister::validatePhone("6281234567"), std::nullopt);  // 10
    EXPECT_EQ(CRegister::validatePhone("628123456"), "Nomor WhatsApp tidak valid");
    EXPECT_EQ(CRegister::validatePhone("628123456789012"), std::nullopt);
    EXPECT_EQ(CRegister::validatePhone("6281234567890123"), "Nomor WhatsApp tidak valid");
    EXPECT_EQ(CRegister::validatePassword("1234567"), "Kata sandi minimal 8 karakter");
    // Blanks count towards a password's length: four of them and 1234 make the eight needed.
    EXPECT_EQ(CRegister::validatePassword("    1234"), std::nullopt);
    EXPECT_EQ(CRegister::validatePassword(QString(21, 'a')), "Kata sandi maksimal 20 karakter");
    // A name is trimmed before it is measured, so ab stays at two characters.
    EXPECT_EQ(CRegister::validateName(" ab "), "Nama minimal 3 karakter");
    for (const QString code : {"123", "123456789", "12 34", "12a4"})
        EXPECT_EQ(CRegister::validateCode(code), "Kode OTP berupa angka") << code.toStdString();
    EXPECT_EQ(CRegister::validateCode(" 1234 "), std::nullopt);
}

TEST(HomeRules, InitialsLinksAndAmounts)
{
    EXPECT_EQ(VOther::initials("sari dewi wulandari"), "SD");
    EXPECT_EQ(VOther::initials("  budi "), "B");
    EXPECT_EQ(VOther::initials("   "), "?");
    EXPECT_EQ(VOther::initials(std::nullopt), "?");
    // The accent is a combining character of its own and must stay with its letter, so the initial
    // is two code units long.
    EXPECT_EQ(StockView::initial("e\u0301clair"), "E\u0301");
    EXPECT_EQ(StockView::initial("-"), "-");
    EXPECT_EQ(sceneRupiah(0), "Rp 0");
    EXPECT_EQ(sceneRupiah(5000), "Rp 5.000");
    EXPECT_EQ(sceneRupiah(2450000), "Rp 2.450.000");
}

TEST(HomeRules, StockRows)
{
    const auto row = [](const char* json) { return StockReportModel::fromJson(parseJson(json)); };
    EXPECT_TRUE(StockView::isOutOfStock(row(R"({"stock":{"stock":0}})")));
    // An unknown stock is not an empty one: only a stated 0 marks the row as sold out.
    EXPECT_FALSE(StockView::isOutOfStock(row(R"({"stock":{}})")));
    EXPECT_EQ(StockView::stockText(row(R"({"first_unit":{"name":"pcs"}})")), "- pcs");
    EXPECT_EQ(StockView::displayName(row(R"({"product":{"name":""}})")), "-");
}

class ClockTest : public SandboxTest {};

TEST_F(ClockTest, GThenALetterWithinItsTime)
{
    AppKeyHandler handler;
    const auto key = [&](QString character, bool typing = false) {
        const auto shortcut = handler.handle({.key = Qt::Key_unknown, .character = character, .typing = typing});
        return shortcut ? shortcut->keys : QString();
    };
    // The g alone gives no shortcut; it only waits for the letter after it, and a capital G does
    // the same.
    EXPECT_EQ(key("g"), "");
    EXPECT_EQ(key("k"), "g k");
    EXPECT_EQ(key("G"), "");
    // The wait includes its last millisecond: 1500 still completes the pair, 1501 below does not.
    advance(1500ms);
    EXPECT_EQ(key("d"), "g d");
    key("g");
    advance(1501ms);
    EXPECT_EQ(key("k"), "");
    key("g");
    // A second g ends the wait instead of starting a new one, so the d after it finds nothing to
    // complete.
    EXPECT_EQ(key("g"), "");
    EXPECT_EQ(key("d"), "");
    key("g");
    // A letter typed into a field neither fires the shortcut nor uses up the waiting g, which the
    // next d completes.
    EXPECT_EQ(key("d", true), "");
    EXPECT_EQ(key("d"), "g d");
    EXPECT_EQ(key("/"), "/");
    EXPECT_EQ(key("?", true), "");
    const auto ctrl = [&](Qt::Key pressed, bool alt = false) {
        // The character stays k for each key pressed here, so Ctrl+G giving nothing shows that the
        // key decides. Ctrl+K works even while typing, but not with Alt held.
        const auto shortcut =
            handler.handle({.key = pressed, .character = "k", .ctrl = true, .alt = alt, .typing = true});
        return shortcut ? shortcut->keys : QString();
    };
    EXPECT_EQ(ctrl(Qt::Key_K), "Ctrl+K");
    EXPECT_EQ(ctrl(Qt::Key_K, true), "");
    EXPECT_EQ(ctrl(Qt::Key_G), "");
}

TEST_F(ClockTest, AScenePlaysWhileItsSlideIsCurrent)
{
    Observable<bool> active;
    WOnboardingScene scene(OnboardingScene::cashier, [&active] { return active(); }, 200);
    EXPECT_EQ(scene.progress(), 0);
    scene.replay();
    EXPECT_EQ(scene.progress(), 0);

    active = true;
    idle();
    // Half the run after 1300 ms means about 2600 ms in all, so 1400 more pass the end and
    // progress stops at exactly 1.
    advance(1300ms);
    EXPECT_NEAR(scene.progress(), 0.5, 0.02);
    advance(1400ms);
    EXPECT_EQ(scene.progress(), 1);
    scene.replay();
    EXPECT_EQ(scene.progress(), 0);

    active = false;
    idle();
    EXPECT_EQ(scene.progress(), 0);
    // With reduced motion the scene goes straight to its end. The setting does not belong to the
    // scene, so it is put back for the tests that follow.
    ui::setReduceMotion(true);
    active = true;
    idle();
    EXPECT_EQ(scene.progress(), 1);
    ui::setReduceMotion(false);
}

TEST_F(ClockTest, TheShopFadesInAndItsAwningComesOutOfNothing)
{
    WOnboardingScene scene(OnboardingScene::welcome, [] { return false; }, 278);
    scene.resize(320, 278);
    const auto frame = [&](double t) {
        scene.setProgress(t);
        return scene.grab().toImage();
    };
    const auto distance = [](QColor a, QColor b) {
        // The largest difference in one colour channel, from 0 for equal colours to 255.
        return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
    };
    const QImage ground = frame(0);

    // The door, a tenth into the run: an ease-out shop is almost there, a linear one half.
    const QColor door = frame(0.1).pixelColor(198, 182);
    const QColor bare = ground.pixelColor(198, 182);
    // Measures how far the door has gone from the bare ground at 0 to the primary colour at 1. The
    // bare pixel must differ from the primary colour, or the division has no meaning.
    const double shown = 1 - double(distance(door, ui::colors::primary)) / distance(bare, ui::colors::primary);
    EXPECT_GT(shown, 0.8);

    // Below the roof, where the first scallop will hang once the awning begins to drop.
    const QImage undropped = frame(0.2);
    for (const int x : {80, 83, 86})
        EXPECT_LT(distance(undropped.pixelColor(x, 88), ground.pixelColor(x, 88)), 24) << x;
}

TEST_F(ClockTest, TheReceiptsHeadingIsSpacedByTheFontNotByBlanks)
{
    WOnboardingScene scene(OnboardingScene::cashier, [] { return false; }, 278);
    scene.resize(320, 278);
    scene.setProgress(1);
    const auto painted = paintedTexts(scene);
    // Blanks are removed for the search only, so a heading spaced out by hand would be found too
    // and then fail the exact comparison.
    const auto heading = std::ranges::find_if(
        painted, [](const PaintedText& shown) { return QString(shown.text).remove(u' ') == "STRUK"; });
    ASSERT_NE(heading, painted.end());
    EXPECT_EQ(heading->text, "STRUK");
    EXPECT_EQ(heading->font.letterSpacing(), 1.5);
}

} // namespace dg::test
