/*
 * Sets up the service's state, one account that owns two stocked stores, and issues its sign-in
 * tokens and one-time codes. openShop settles the clock and the printer first, then stocks the
 * stores, then applies what sets them apart.
 */
#include "sandbox/shop.h"

#include "base/random.h"
#include "sandbox/router.h"
#include "sandbox/sandbox.h"

#include "sandbox/state/catalog_json.h"
#include <QRandomGenerator>

namespace dg::sandbox {

// Adds a token and keeps the account's earlier ones, so several sign-ins can stand side by side.
QString Shop::signIn(Account& account)
{
    account.tokens.append(newId("token") + u'-' + randomBytes(16).toHex());
    return account.tokens.last();
}

void Shop::sendCode(const QString& purpose, int digits)
{
    // The draw has nine digits and the last ones are kept, so a code may start with zeros and
    // still has its full length: 123004567 gives 004567 for six digits. A new code replaces the
    // purpose's old one.
    codes[purpose] = QString::number(QRandomGenerator::global()->bounded(100'000'000, 1'000'000'000)).right(digits);
    print("Code to " + purpose + ": " + codes[purpose]);
}

// A purpose that was never sent a code is refused just like a wrong code.
void Shop::checkCode(const QString& purpose, const QString& code, std::string_view field) const
{
    if (!codes.contains(purpose) || codes[purpose] != code)
        refuseField(field, "Kode OTP salah.");
}

std::unique_ptr<Shop> openShop(const SandboxOptions& options)
{
    auto shop = std::make_unique<Shop>();
    // Set before now() is read to stock the stores.
    shop->fixedNow = options.now;
    // Never left empty, since sendCode calls it without a test.
    shop->print = options.print ? options.print : [](const QString&) {};
    shop->accounts.push_back({.id = "user-1",
                              .name = "Sari Wulandari",
                              .email = demoEmail,
                              .phone = "6281200001234",
                              .password = demoPassword,
                              .business = "business-1"});
    shop->stores.push_back({.id = "store-1",
                            .ownerId = "user-1",
                            .name = "Toko Sari Makmur",
                            .email = "pusat@dagangora.test",
                            .phone = "02270001234",
                            .address = "Jl. Melati No. 12, Bandung",
                            .isDefault = true});
    shop->stores.push_back({.id = "store-2",
                            .ownerId = "user-1",
                            .name = "Sari Makmur Cimahi",
                            .email = "cimahi@dagangora.test",
                            .phone = "02270005678",
                            .address = "Jl. Kenanga No. 8, Cimahi"});
    for (Store& store : shop->stores)
        stockGrocery(store, shop->now());
    // Only the branch has these, so that the first store's totals can be checked by eye.
    shop->stores.back().catalog.settings.tax = {.on = true, .percent = 11};
    shop->stores.back().catalog.settings.service = {.on = true, .percent = 2};
    // Comes after the stocking, which would overwrite a loaded catalogue. Catalogues beyond the
    // number of stores are ignored.
    for (std::size_t index = 0; index < options.catalogs.size() && index < shop->stores.size(); ++index)
        loadCatalog(shop->stores[index], options.catalogs[index]);
    return shop;
}

} // namespace dg::sandbox
