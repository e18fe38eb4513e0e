/*
 * Lets an account read and change its profile and reset a forgotten password. A new email, a new
 * phone number and a forgotten password are each confirmed by a code: one request calls
 * Shop::sendCode under a key such as "email " plus the new address, and a later one passes the
 * same key to checkCode. Prefix and value must therefore be built alike in both handlers. The
 * profile routes act on call.account(), while the forget-password routes find the account by its
 * email.
 */
#include "sandbox/endpoints/endpoints.h"

namespace dg::sandbox {
namespace {

Json profileAnswer(const Account& account, const QString& message)
{
    Json answer = done(message);
    answer["detail"] = {{"id", account.id},       {"name", account.name},         {"email", account.email},
                        {"phone", account.phone}, {"business", account.business}, {"verify", account.verified}};
    return answer;
}

// Serves the routes that run without a signed-in account. The match is exact, letter case
// included. refuseField must not return here, because the line after it dereferences found.
Account& accountByEmail(const Call& call)
{
    const auto found = std::ranges::find(call.shop.accounts, call.required("email", "Email"), &Account::email);
    if (found == call.shop.accounts.end())
        refuseField("email", "Email tidak terdaftar.");
    return *found;
}

Response changePassword(const Call& call)
{
    Account& account = call.account();
    if (call.text("password") != account.password)
        refuseField("password", "Kata sandi saat ini salah.");
    if (call.text("new_password").size() < 8 || call.text("new_password") != call.text("password_confirmation"))
        refuseField("new_password", "Kata sandi baru tidak valid.");
    account.password = call.text("new_password");
    return done("Kata sandi berhasil diubah.");
}

Response changeEmail(const Call& call)
{
    const QString email = call.required("email", "Email");
    // The key contains the new address, so a code sent for one address can't confirm another. The
    // account changes only after the code has passed.
    call.shop.checkCode("email " + email, call.text("code"), "code");
    call.account().email = email;
    return done("Email berhasil diubah.");
}

Response changePhone(const Call& call)
{
    const QString phone = call.required("phone", "No Ponsel");
    // The code sits in the body as otp.whatsapp; when it is absent, checkCode gets an empty
    // string.
    call.shop.checkCode("phone " + phone, anyToString(member(member(call.body, "otp"), "whatsapp")).value_or(""),
                        "otp");
    call.account().phone = phone;
    return done("No ponsel berhasil diubah.");
}

Response resetPassword(const Call& call)
{
    Account& account = accountByEmail(call);
    call.shop.checkCode("reset " + account.email, call.text("two_factor_code"), "two_factor_code");
    // The length is counted without the blanks at either end, so "abcdef" with two blanks around
    // it counts as 6 and is refused. An accepted password is stored with its blanks.
    if (call.text("password").trimmed().size() < 8 || call.text("password") != call.text("password_confirmation"))
        refuseField("password", "Kata sandi baru tidak valid.");
    // Comes after the password check, so a refused password doesn't remove the code.
    call.shop.codes.remove("reset " + account.email);
    account.password = call.text("password");
    // Drops the tokens of earlier sign-ins, so the user has to sign in again with the new
    // password.
    account.tokens.clear();
    return done("Kata sandi berhasil diatur ulang. Silakan masuk.");
}

} // namespace

void serveProfile(Router& router)
{
    router.get("/authentication/profile", [](const Call& call) { return profileAnswer(call.account(), "OK"); });
    router.post("/authentication/profile/update", [](const Call& call) {
        Account& account = call.account();
        account.name = call.required("name", "Nama");
        return profileAnswer(account, "Profil berhasil diperbarui.");
    });
    router.post("/authentication/profile/password", changePassword);
    router.post("/authentication/profile/email/ask-code", [](const Call& call) {
        // Needed only for the account lookup, which comes before the code is sent; the result
        // isn't used.
        call.account();
        call.shop.sendCode("email " + call.required("email", "Email"));
        return done("Kode verifikasi dikirim ke email baru.");
    });
    router.post("/authentication/profile/email/change-email", changeEmail);
    router.post("/authentication/profile/ask-verification", [](const Call& call) {
        call.account();
        call.shop.sendCode("phone " + call.required("phone", "No Ponsel"));
        return done("Kode verifikasi dikirim lewat WhatsApp.");
    });
    router.post("/authentication/profile/phone", changePhone);
    router.post("/authentication/forget-password/ask-code", [](const Call& call) {
        call.shop.sendCode("reset " + accountByEmail(call).email);
        return done("Kode verifikasi dikirim ke email.");
    });
    router.post("/authentication/forget-password/verification-code", [](const Call& call) {
        // Leaves the code in place, since resetPassword checks it again under the same key.
        call.shop.checkCode("reset " + accountByEmail(call).email, call.text("two_factor_code"), "two_factor_code");
        return done("Kode benar.");
    });
    router.post("/authentication/forget-password/change", resetPassword);
}

} // namespace dg::sandbox
