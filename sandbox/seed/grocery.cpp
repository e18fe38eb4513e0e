/*
 * Builds the starting state of a demo store: ways to pay, customers, products, price levels,
 * discounts, added costs and promotions. stockGrocery runs the steps in a fixed order, since
 * furnishStore overwrites the payment methods and customers that later steps add to, and the
 * promotions look their products up in the filled catalogue. Ids tie the parts together, so a
 * level given to a customer here has to be among the catalogue's levels. No sale is made here; the
 * ledger only notes the moment up to which its past reaches.
 */
#include "sandbox/seed/grocery.h"

#include "sandbox/seed/products.h"

namespace dg::sandbox {
namespace {

// Appends the regulars behind whoever is in the list, numbering each by the list's size before it
// is added. After furnishStore the walk-in customer holds index 0, so the first regular becomes
// "customer-1" with a phone number that ends in 01.
void addCustomers(Store& store, QDate today)
{
    const struct {
        const char* name;
        const char* street;
        const char* level;
        int points;
    } regulars[]{
        {"Budi Santoso", "Jl. Mawar No. 4", "level-member", 320},
        {"Siti Rahayu", "Jl. Anggrek No. 17", "level-member", 1250},
        {"Warung Bu Eneng", "Gg. Dahlia No. 2", "level-grosir", 4800},
        {"Agus Hermawan", "Jl. Cempaka No. 31", "", 0},
        {"Dewi Lestiani", "Jl. Flamboyan No. 9", "level-member", 85},
        {"Kantin Pak Ujang", "Jl. Teratai No. 22", "level-grosir", 2150},
        {"Rina Marlina", "Jl. Kamboja No. 6", "", 40},
        {"Hendra Gunawan", "Jl. Seroja No. 14", "level-member", 610},
        {"Yuni Kartika", "Gg. Bakung No. 5", "", 0},
        {"Asep Saepudin", "Jl. Tanjung No. 27", "", 15},
        {"Nur Aisyah", "Jl. Soka No. 3", "level-member", 190},
        {"Katering Ibu Wati", "Jl. Kemuning No. 11", "level-grosir", 3375},
    };
    for (const auto& regular : regulars) {
        const auto number = store.customers.size();
        // Joining dates lie six days apart and end today: of the twelve regulars, number 1 joined
        // 6 * (1 - 12) = -66 days from today and number 12 today itself. The cast keeps that
        // subtraction signed.
        store.customers.push_back({.id = "customer-" + QString::number(number),
                                   .name = regular.name,
                                   .phone = "62812000020" + QString::number(number).rightJustified(2, u'0'),
                                   .email = QString(regular.name).toLower().replace(u' ', u'.') + "@pelanggan.test",
                                   .address = regular.street,
                                   .levelId = regular.level,
                                   .points = regular.points,
                                   .joined = today.addDays(6 * (qint64(number) - std::ssize(regulars)))});
    }
}

/// One of each kind.
Json promotions(const Catalog& catalog)
{
    // The name must equal a variation's full name, because the search result is dereferenced at
    // once. A product renamed on its shelf has to be renamed in the rules below too.
    const auto item = [&](const QString& fullName, int qty) {
        const Variation& variation = *std::ranges::find(catalog.variations, fullName, &Variation::fullName);
        return Json{{"id", "item-" + variation.id}, {"subject", "product"},     {"product_id", variation.productId},
                    {"variation_id", variation.id}, {"product_name", fullName}, {"qty", qty}};
    };
    Json rules = Json::array({
        {{"id", "promo-1"},
         {"type", "product"},
         {"name", "Deterjen Hemat 10%"},
         {"custom_type", "product"},
         {"amount_type", "percentase"},
         {"amount", "10"},
         {"kelipatan", true},
         {"items", Json::array({item("Deterjen Bubuk Kilau Asri 800 g", 1)})}},
        {{"id", "promo-2"},
         {"type", "multiprice"},
         {"name", "Beli 3 Sabun Lebih Murah"},
         {"amount_type", "fix"},
         {"amount", "500"},
         {"items", Json::array({item("Sabun Mandi Embun Pagi Sereh", 3), item("Sabun Mandi Embun Pagi Mawar", 3)})}},
        {{"id", "promo-3"},
         {"type", "bundling"},
         {"name", "Paket Sarapan"},
         {"amount_type", "fix"},
         {"amount", "2000"},
         {"items", Json::array({item("Roti Tawar Pagi Ceria", 1), item("Margarin Dapur Nini 200 g", 1)})}},
        {{"id", "promo-4"},
         {"type", "custom"},
         {"name", "Belanja Bulanan"},
         {"custom_type", "price"},
         {"amount_type", "fix"},
         {"amount", "10000"},
         {"threshold", "300000"},
         {"items", Json::array()}},
    });
    // Adds the keys that the rules share; a key of the same name set above would be overwritten.
    for (Json& rule : rules)
        rule.update({{"customer_option", "all"}, {"start_date", "2020-01-01"}, {"created_at", 1577836800}});
    return rules;
}

} // namespace

// Assigns both lists, so a call on a filled store drops its other payment methods and customers.
void furnishStore(Store& store)
{
    store.catalog.paymentMethods = {{"payment-cash", "Tunai"}};
    store.customers = {{.id = "customer-walk-in", .name = "Pelanggan Umum", .isDefault = true}};
}

void stockGrocery(Store& store, const QDateTime& now)
{
    furnishStore(store);
    addCustomers(store, now.date());

    Catalog& catalog = store.catalog;
    catalog.variations = groceryProducts();
    catalog.settings.levelPrices = true;
    // Appended so that cash stays first, the method that makeUpPast picks most often.
    catalog.paymentMethods.insert(catalog.paymentMethods.end(), {{"payment-qris", "QRIS"},
                                                                 {"payment-transfer", "Transfer Bank"},
                                                                 {"payment-debit", "Kartu Debit", 1000, true}});
    catalog.discounts = {{"discount-percent", "Diskon Langganan", "percentase", 5},
                         {"discount-fixed", "Potongan Tetangga", "fixed", 2000}};
    catalog.additionalCosts = {{"cost-fixed", "Kardus dan Pengemasan", "number", 2000},
                               {"cost-percent", "Bungkus Parsel", "percent", 5}};
    catalog.levels = {{"level-member", "Member"}, {"level-grosir", "Grosir"}};
    // Needs the variations set above, since the rules carry their product and variation ids.
    catalog.promoRules = promotions(catalog);
    store.ledger.pastUntil = now;
}

} // namespace dg::sandbox
