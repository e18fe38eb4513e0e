/*
 * Takes a newcomer from an emailed code to an account and then to a first store stocked with
 * groceries. The order is fixed: sendRegisterCode issues the code, registerAccount checks it and
 * answers with a token, and registerBusiness needs the account which that token signs in. The
 * remaining routes give the choices for the forms, the business types and a small tree of regions.
 */
#include "sandbox/endpoints/endpoints.h"
#include "sandbox/seed/grocery.h"

namespace dg::sandbox {
namespace {

// Uses the same field names as the detail that profileAnswer builds, so a field added to one is
// likely needed in the other.
Json accountJson(const Account& account)
{
    return {{"id", account.id},       {"name", account.name},         {"email", account.email},
            {"phone", account.phone}, {"business", account.business}, {"verify", account.verified}};
}

// Gives null when no account has the email. The comparison is exact, letter case included.
Account* accountOf(Shop& shop, const QString& email)
{
    const auto found = std::ranges::find(shop.accounts, email, &Account::email);
    return found == shop.accounts.end() ? nullptr : &*found;
}

Response sendRegisterCode(const Call& call)
{
    const QString email = call.required("email", "Email");
    if (accountOf(call.shop, email))
        refuseField("email", "Email sudah terdaftar.");
    call.shop.sendCode("register " + email, 4);
    return done("Kode OTP telah dikirim ke " + email + ".");
}

Response registerAccount(const Call& call)
{
    const QString email = call.required("email", "Email");
    // Asked again although sendRegisterCode has checked it, because the email may have been
    // registered between the two requests.
    if (accountOf(call.shop, email))
        refuseField("email", "Email sudah terdaftar.");
    const QString code = anyToString(member(member(call.body, "otp"), "email")).value_or("");
    // The user types the code with its prefix: "DG-1234" is checked as "1234". Without the prefix,
    // an empty string is checked in its place.
    call.shop.checkCode("register " + email, code.startsWith("DG-") ? code.mid(3) : QString(), "otp");
    if (call.text("password").size() < 8 || call.text("password") != call.text("password_confirmation"))
        refuseField("password", "Kata sandi tidak sama.");
    // Stays below the password check, so two passwords that differ don't remove the code.
    call.shop.codes.remove("register " + email);
    Account& account = call.shop.accounts.emplace_back(Account{.id = call.shop.newId("user"),
                                                               .name = call.required("name", "Nama"),
                                                               .email = email,
                                                               .phone = call.required("phone", "Nomor WhatsApp"),
                                                               .password = call.text("password")});
    Json answer = done("Akun berhasil dibuat.");
    // Signs the new account in at once, so the client can go on to registerBusiness without a
    // separate sign-in.
    answer["token"] = call.shop.signIn(account);
    answer["detail"] = accountJson(account);
    return answer;
}

Response registerBusiness(const Call& call)
{
    Account& account = call.account();
    const QString name = call.required("name", "Nama usaha");
    // Only its presence is checked; the chosen type isn't stored on the account or the store.
    if (call.text("business_type_id").isEmpty())
        refuseField("business_type_id", "Jenis usaha wajib dipilih.");
    account.business = call.shop.newId("business");
    // ownerId ties the store to the account, and the settings routes compare it before they show
    // or change a store.
    Store& store = call.shop.stores.emplace_back(Store{.id = call.shop.newId("store"),
                                                       .ownerId = account.id,
                                                       .name = name,
                                                       .email = account.email,
                                                       .phone = account.phone,
                                                       .address = call.text("address"),
                                                       .isDefault = true});
    stockGrocery(store, call.shop.now());
    return Json{{"status", true}, {"message", "Usaha berhasil didaftarkan."}, {"businessid", account.business}};
}

// A small part of the country is enough to pick from.
const std::vector<std::tuple<QString, QString, QString>> regions{
    // id, name, id of the level above
    {"32", "Jawa Barat", ""},
    {"31", "DKI Jakarta", ""},
    {"3273", "Kota Bandung", "32"},
    {"3277", "Kota Cimahi", "32"},
    {"3171", "Kota Jakarta Selatan", "31"},
    {"327301", "Sukasari", "3273"},
    {"327302", "Coblong", "3273"},
    {"327701", "Cimahi Utara", "3277"},
    {"317101", "Kebayoran Baru", "3171"},
};

// Gives the regions right below parent, or an empty array if it is unknown. Parent "32" with
// length 4 finds 3273 and 3277. The length keeps the levels apart: provinces have an empty parent,
// so an empty province in a request for cities would otherwise list provinces as cities.
Json regionsBelow(const QString& parent, qsizetype idLength)
{
    Json rows = Json::array();
    for (const auto& [id, name, above] : regions)
        if (above == parent && id.size() == idLength)
            rows.push_back({{"id", id}, {"name", name}});
    return rows;
}

} // namespace

void serveSignUp(Router& router)
{
    router.post("/authentication/register/otp/email", sendRegisterCode);
    router.post("/authentication/register", registerAccount);
    router.post("/authentication/register/business", registerBusiness);
    router.getWeb("/master/business-type", [](const Call&) {
        return Json{{"types",
                     {{{"id", "1"}, {"name", "Toko Kelontong"}},
                      {{"id", "2"}, {"name", "Minimarket"}},
                      {{"id", "3"}, {"name", "Warung Makan"}},
                      {{"id", "4"}, {"name", "Toko Bangunan"}}}}};
    });
    // Ids grow by two digits with each level, which is where the lengths 2, 4 and 6 in these
    // routes come from.
    router.getWeb("/directory/provinces", [](const Call&) { return Json{{"provinces", regionsBelow("", 2)}}; });
    router.getWeb("/directory/cities",
                  [](const Call& call) { return Json{{"cities", regionsBelow(call.query("province"), 4)}}; });
    router.getWeb("/directory/districts",
                  [](const Call& call) { return Json{{"districts", regionsBelow(call.query("city"), 6)}}; });
}

} // namespace dg::sandbox
