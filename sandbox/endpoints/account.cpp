/*
 * Signs accounts in and out and confirms their email. Sign-in hands out a token that later
 * requests carry in their Authorization header, and sign-out removes that same token. The code
 * that is sent and the code that is checked find each other because both handlers build the same
 * key, "confirm " plus the email.
 */
#include "sandbox/endpoints/endpoints.h"

namespace dg::sandbox {
namespace {

Json detail(const Account& account)
{
    return {{"id", account.id},       {"name", account.name},         {"email", account.email},
            {"phone", account.phone}, {"business", account.business}, {"verify", account.verified}};
}

Response signIn(const Call& call)
{
    const auto account = std::ranges::find(call.shop.accounts, call.required("email", "Email"), &Account::email);
    // The end check must come first, as the password is read through the iterator. An unknown
    // email and a wrong password get the same message.
    if (account == call.shop.accounts.end() || account->password != call.text("password"))
        throw Refusal{422, "Email atau password salah."};
    Json answer = done("Berhasil masuk.");
    answer["token"] = call.shop.signIn(*account);
    answer["detail"] = detail(*account);
    return answer;
}

Response signOut(const Call& call)
{
    // Skips seven characters, the length of "Bearer ", so that what is left equals a stored token.
    call.account().tokens.removeAll(call.request.headers.value("Authorization")->mid(7));
    return done("Anda sudah keluar.");
}

Response sendEmailCode(const Call& call)
{
    call.shop.sendCode("confirm " + call.account().email);
    return done("Kode verifikasi sudah dikirim.");
}

Response confirmEmail(const Call& call)
{
    call.shop.checkCode("confirm " + call.account().email, call.text("two_factor_code"), "two_factor_code");
    call.account().verified = true;
    return done("Email berhasil diverifikasi.");
}

} // namespace

void serveAccount(Router& router)
{
    router.post("/authentication/signin", signIn);
    router.post("/authentication/signout", signOut);
    router.post("/authentication/register/send-verify-code", sendEmailCode);
    router.post("/authentication/register/mail-verification", confirmEmail);
}

} // namespace dg::sandbox
