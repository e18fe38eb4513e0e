/*
 * Generates a shop whose records follow from their numbers, so that products, stocks, promo rules
 * and customers can refer to one another without a lookup. `toJson` puts the catalogue together;
 * `writeCatalog` has a second process do so, and `writeCatalogIfAsked` is that process's side of
 * the exchange. `cart` picks its goods by the same numbering, `sale` has a cart priced, and
 * `queueSales` saves such sales one after another.
 */
#include "bench/support/big_shop.h"

#include "base/random.h"
#include "bench/support/bench.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QUuid>

namespace dg::bench {
namespace {

// Consecutive numbers share a product: variations 14 and 15 both belong to product 7.
constexpr int variationsPerProduct = 2;
constexpr int categoryCount = 40;
constexpr int brandCount = 150;

const QStringList goods{"Kopi Bubuk",  "Teh Celup",   "Gula Pasir", "Beras Pulen", "Minyak Goreng",
                        "Mi Instan",   "Sabun Mandi", "Sampo",      "Biskuit",     "Susu Kotak",
                        "Kecap Manis", "Air Mineral", "Deterjen"};
const QStringList makes{"Lereng Asri", "Pucuk Senja", "Padang Hijau", "Dapur Nini",
                        "Embun Pagi",  "Kebun Ria",   "Tirta Embun"};
const QStringList people{"Budi", "Siti", "Agus", "Dewi", "Rina", "Hendra", "Yuni", "Asep", "Nur"};

/// As long and as unordered as a real service's ids.
QString idOf(const QString& kind, int number)
{
    // A version 5 UUID is a hash of its name, so a kind and number give the same id in every
    // process. The kind keeps product 3 and brand 3 apart.
    return QUuid::createUuidV5({}, kind + QString::number(number)).toString(QUuid::WithoutBraces);
}

// Takes the number of a variation, not of a product.
QString productIdOf(int variation)
{
    return idOf("product", variation / variationsPerProduct);
}

template <class Write>
Json listOf(int count, Write write)
{
    // Set to an array from the start, so that a count of 0 gives an empty list and not null.
    Json list = Json::array();
    for (int number = 0; number < count; ++number)
        list.push_back(write(number));
    return list;
}

Json variation(int number, const QString& barcode)
{
    const int product = number / variationsPerProduct;
    // Reads as (number % 97) * 500, so prices run from 2000 to 50,000: number 100 gives 2000 + 3 *
    // 500 = 3500.
    const int price = 2000 + number % 97 * 500;
    // Every variation carries the same two unit ids, 0 and 1, and `cart` chooses between them
    // without looking at the variation.
    const auto unit = [](int id, const char* name, int value, int each) {
        return Json{{"id", idOf("unit", id)}, {"name", name}, {"value", value}, {"price", each}};
    };
    // The lowest price is 2000, so this reduction of 250 and the 100 off the larger unit stay
    // above zero.
    const Json levelPrice{{"customer_level_id", idOf("level", 0)}, {"price", price - 250}};
    // The names cycle through 13 goods and 7 makes, and the product's number keeps them distinct:
    // product 7 is "Sampo Lereng Asri 7". Tax goes by the variation: number 0 has 11 exclusive, 5
    // has 11 inclusive, and 3 has 0 inclusive.
    return {{"id", idOf("variation", number)},
            {"product_id", productIdOf(number)},
            {"product_name",
             goods[product % goods.size()] + u' ' + makes[product % makes.size()] + u' ' + QString::number(product)},
            {"variation_name", number % variationsPerProduct == 0 ? "Kecil" : "Besar"},
            {"sku", "SKU-" + QString::number(product)},
            {"barcode", barcode},
            {"image", nullptr},
            {"category_id", idOf("category", product % categoryCount)},
            {"category_name", "Rak " + QString::number(product % categoryCount + 1)},
            {"brand_id", idOf("brand", product % brandCount)},
            {"sell_price", price},
            {"tax_rate", number % 5 == 0 ? 11 : 0},
            {"tax_type", number % 10 == 0 ? "exclusive" : "inclusive"},
            {"stocked", true},
            {"unit_id", idOf("unit", 0)},
            {"sale_unit_id", idOf("unit", 0)},
            {"units", Json::array({unit(0, "Pcs", 1, 0), unit(1, "Dus", 12, price - 100)})},
            {"level_prices", Json::array({levelPrice})}};
}

/// All kinds and scopes in turn, and all in force.
Json promoRule(int number, int variations)
{
    // The cycles of 4 and 3 share no factor, so twelve rules in a row meet every pairing, but for
    // bundling, which stays with products. Rule 5 is a multiprice on a brand.
    const QString type = QStringList{"product", "multiprice", "bundling", "custom"}[number % 4];
    const QString scope = type == u"bundling" ? "product" : QStringList{"product", "category", "brand"}[number % 3];
    const auto item = [&](int place) {
        // Place 2 of rule 5 falls on variation 5 * 37 + 2 = 187, wrapped to the shop's size.
        // `variations` is the divisor, so it must not be 0 when there are rules.
        const int target = (number * 37 + place) % variations;
        // The factor 3 is the number of items in each rule, as asked of `listOf` below; with more
        // items, ids of neighbouring rules would coincide.
        Json json{{"id", idOf("item", number * 3 + place)}, {"subject", scope}, {"qty", 1 + place}};
        if (scope == u"product")
            json.update({{"product_id", productIdOf(target)}, {"variation_id", idOf("variation", target)}});
        else
            json[scope.toStdString() + "_id"] = idOf(scope, target % (scope == u"brand" ? brandCount : categoryCount));
        // In either branch the ids are made with the same kind words and counts as in `variation`,
        // so that they match ids in the catalogue. The scope is also the start of the key, as in
        // "brand_id".
        return json;
    };
    // Blocks of four alternate, so that a type gets both kinds of amount: the product rules 0 and
    // 4 are a percentage and a fixed amount. Bundling is always fixed.
    const bool isPercent = type != u"bundling" && number % 8 < 4;
    return {{"id", idOf("rule", number)},
            {"type", type},
            {"name", "Promo " + QString::number(number + 1)},
            {"custom_type", type == u"custom" ? "price" : scope},
            {"amount_type", isPercent ? "percentase" : "fix"},
            {"amount", isPercent ? "2.5" : "300"},
            {"threshold", QString::number(50'000 * (number + 1))},
            {"customer_option", "all"},
            {"start_date", "2020-01-01"},
            {"day", "Mon,Tue,Wed,Thu,Fri,Sat,Sun"},
            {"kelipatan", number % 5 != 0},
            {"created_at", 1'600'000'000 + number},
            {"items", listOf(3, item)}};
}

Json customer(int number)
{
    // Customer 0 is the default and has no level. The odd numbers have the one level there is,
    // among them customer 1, who pays for every `cart`.
    return {{"id", idOf("customer", number)},
            {"name", people[number % people.size()] + u' ' + QString::number(number)},
            {"phone", "62812" + QString::number(10'000'000 + number)},
            {"is_default", number == 0},
            {"customer_level_id", number % 2 == 1 ? Json(idOf("level", 0)) : Json()}};
}

} // namespace

Json BigShop::toJson() const
{
    const Json store{{"tax_on", true},
                     {"tax", 11},
                     {"service_on", true},
                     {"service", 2.5},
                     {"level_price", true},
                     {"receipt", {{"name", "Grosir Sari Makmur"}, {"address", "Jl. Melati No. 12, Bandung"}}}};
    const Json cash{{"id", "payment-cash"}, {"name", "Tunai"}, {"amount", 0}, {"status", true}};
    const Json level{{"id", idOf("level", 0)}, {"name", "Grosir"}};
    const auto stock = [](int number) {
        return Json{{"variation_id", idOf("variation", number)}, {"qty", 5000 + number % 100}};
    };
    return {{"version", 1},
            {"store", store},
            {"products", listOf(variations, [&](int number) { return variation(number, barcode(number)); })},
            {"stocks", listOf(variations, stock)},
            {"stock_cursor", 1},
            {"payment_methods", Json::array({cash})},
            {"discounts", Json::array()},
            {"additional_costs", Json::array()},
            {"customer_levels", Json::array({level})},
            {"promo_rules", listOf(promoRules, [&](int number) { return promoRule(number, variations); })},
            {"customers", listOf(customers, customer)}};
}

namespace {
const QString writeCatalogSwitch = "--write-catalog";
}

void BigShop::writeCatalog(const QString& path) const
{
    // The order must be the one that `writeCatalogIfAsked` reads. `unsentSales` is left out, as
    // the catalogue does not depend on it.
    const QStringList arguments{writeCatalogSwitch, path, QString::number(variations), QString::number(customers),
                                QString::number(promoRules)};
    if (QProcess::execute(QCoreApplication::applicationFilePath(), arguments) != 0)
        throw std::runtime_error("the catalogue could not be written");
}

std::optional<int> BigShop::writeCatalogIfAsked(const QStringList& arguments)
{
    // The program's own path and the five arguments make six. Without a match, `main` goes on to
    // the benchmarks; otherwise the value is its exit code.
    if (arguments.size() != 6 || arguments[1] != writeCatalogSwitch)
        return std::nullopt;
    const BigShop shop{
        .variations = arguments[3].toInt(), .customers = arguments[4].toInt(), .promoRules = arguments[5].toInt()};
    QFile file(arguments[2]);
    const bool isWritten =
        file.open(QIODevice::WriteOnly) && file.write(QByteArray::fromStdString(shop.toJson().dump())) >= 0;
    // `write` may only have filled the file's buffer, so a full disk can first show at the flush.
    return isWritten && file.flush() ? 0 : 1;
}

void BigShop::queueSales(OfflineSales& sales, const QString& storeId) const
{
    // The number serves as the seed as well, and sales have 1 to 5 lines: number 7 has 3. Each
    // save is done before the next sale is priced.
    for (int number = 0; number < unsentSales; ++number)
        finish(sales.save(sale(sales, storeId, 1 + number % 5, number)));
}

QString BigShop::barcode(int number) const
{
    // Always 13 digits. With 20,000 variations, 20,007 wraps to variation 7 and gives
    // 2000000000007.
    return QString::number(2'000'000'000'000 + number % variations);
}

EnPricingPreviewParam BigShop::cart(int lines, int seed) const
{
    EnPricingPreviewParam request{
        .customerId = idOf("customer", 1), .paymentMethodId = "payment-cash", .amount = "100000000"};
    for (int line = 0; line < lines; ++line) {
        const int number = (seed * 131 + line * 37) % variations;
        request.items.push_back({.key = QString::number(line),
                                 .id = idOf("variation", number),
                                 .productId = productIdOf(number),
                                 .qty = QString::number(1 + line % 7),
                                 .unit = idOf("unit", line % 4 == 3 ? 1 : 0)});
    }
    return request;
}

OfflineSale BigShop::sale(OfflineSales& sales, const QString& storeId, int lines, int seed) const
{
    const EnPricingPreviewParam request = cart(lines, seed);
    // The client id is new at each call, so two sales from one seed stay distinct. The receipt
    // lines are as many as the cart's but all alike, and do not name its goods. Pricing runs the
    // event loop, so other events may be handled before this returns.
    return {.storeId = storeId,
            .clientId = randomUuid(),
            .request = request,
            .priced = finish(sales.preview(storeId, request)),
            .lines = std::vector(std::size_t(lines), OfflineReceiptLine{"Kopi Bubuk Lereng Asri Kecil", 1, "Pcs"}),
            .method = {.id = request.paymentMethodId, .name = "Tunai"},
            .amount = request.amount,
            .cashier = "Rani Puspita"};
}

} // namespace dg::bench
