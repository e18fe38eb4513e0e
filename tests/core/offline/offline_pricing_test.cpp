/*
 * Prices small carts against a catalogue written out in JSON and checks the amounts that
 * OfflinePricing gives back. Shop turns settings, promotion rules and that catalogue into a quote
 * at one fixed moment, and summary() flattens the quote into one line of text, so a whole cart
 * fits in a table row. The later tests go below that level: which gap in the catalogue is reported
 * first, how apportion() and divide() treat remainders, and what parse() makes of odd input. The
 * last one builds seeded random carts and checks that rounded lines still add up to the rounded
 * whole.
 */
#include "core/offline/pricing/offline_pricing.h"
#include "support/waiting.h"

#include <random>

namespace dg::test {
namespace {

// Friday evening in UTC, and already Saturday in the shop.
const QDateTime at({2026, 3, 6}, {19, 30}, Qt::UTC);

Decimal number(const char* text)
{
    return Decimal::parse(QString(text)).value();
}

// Settings and promotion rules differ between shops; the catalogue inside quote() is the same for
// all of them.
struct Shop {
    Json settings = Json::object();
    Json rules = Json::array();

    OfflineQuote quote(const OfflineCart& cart) const
    {
        // Static, so the text is parsed once and shared by all quotes. The ids say what an entry
        // is there for: "yesterday" ends on 6 March, which is still today in UTC but already past
        // in the shop.
        static const Json lists = R"({
            "variations": [
                {"id": "a", "sell_price": 1000,
                 "units": [{"id": "dus", "value": 12}, {"id": "pak", "value": 3, "price": "900"}, {"id": "void"}],
                 "level_prices": [{"customer_level_id": "gold", "price": 800}, {"customer_level_id": "free"},
                                  {"customer_level_id": 7, "price": 1}]},
                {"id": "b", "sell_price": "10000"},
                {"id": "on-top", "sell_price": 10000, "tax_rate": 11, "tax_type": "exclusive"},
                {"id": "within", "sell_price": 10000, "tax_rate": 11, "tax_type": "inclusive"},
                {"id": "half", "sell_price": 0.5},
                {"id": "gift", "sell_price": 0}],
            "discounts": [{"id": "150%", "type": "percentase", "amount": 150},
                          {"id": "today", "type": "fixed", "amount": 1000, "end_date": "2026-03-07"},
                          {"id": "yesterday", "type": "fixed", "amount": 1000, "end_date": "2026-03-06"}],
            "costs": [{"id": "5%", "type": "percent", "amount": 5}, {"id": "flat", "type": "percentase", "amount": 5}],
            "methods": [{"id": "card", "service": true, "amount": 2500}, {"id": "cash", "amount": 2500}]})"_js;
        // Keyed by id, since a cart line names its variation by id. An id without an entry here
        // ends in the refusal "product x".
        std::map<QString, std::shared_ptr<const Json>> variations;
        for (const Json& variation : lists["variations"])
            variations[textOf(variation, "id")] = std::make_shared<const Json>(variation);
        return OfflinePricing::fromCatalog(cart,
                                           {settings, lists["discounts"], lists["costs"], lists["methods"],
                                            PromoRule::listFromJson(rules), variations},
                                           at);
    }
};

OfflineCartItem item(const char* id, int qty = 1, const char* unit = "")
{
    return {id, id, qty, unit};
}

/// The line subtotals, each order amount that is not zero, and the total.
QString summary(const OfflineQuote& quote)
{
    // Amounts of zero are left out, so an expected text without "tax" also claims that the tax is
    // zero.
    QStringList parts;
    for (const OfflineLineQuote& line : quote.lines)
        parts.append(line.subtotal.toString());
    for (const auto& [name, amount] : {std::pair("discount", quote.discount),
                                       {"automatic", quote.automatic},
                                       {"tax", quote.tax},
                                       {"service", quote.service},
                                       {"additional", quote.additional},
                                       {"shipping", quote.shipping},
                                       {"fee", quote.paymentFee}}) {
        // The inner brackets matter: name is a plain char pointer, and adding u':' to it directly
        // would move the pointer instead of joining text.
        if (!amount.isZero())
            parts.append(name + (u':' + amount.toString()));
    }
    return parts.join(u' ') + " = " + quote.total.toString();
}

TEST(OfflinePricing, WorkedExamples)
{
    const Shop plain;
    const Shop levels{R"({"level_price": true})"_js};
    const Shop taxed{R"({"tax_on": true, "tax": 10, "service_on": true, "service": "5", "service_change": true})"_js};
    // The start date is filled in here because a rule without one earns nothing.
    const auto withRule = [](Json rule) {
        rule["start_date"] = "2026-01-01";
        return Shop{.rules = Json::array({rule})};
    };
    // Four of b in two lines hold one full set of 3, which earns 4000 once. Spread over the four
    // pieces that is 1000 each, so the lines come to 9000 and 27000.
    const Shop multi = withRule(
        R"({"type": "multiprice", "amount": 4000, "kelipatan": true, "items": [{"variation_id": "b", "qty": 3}]})"_js);
    // 5000 off a line, but no more than the line is worth: 3 × 1000 falls to 0, while 3 × 10000
    // falls to 25000.
    const Shop perLine = withRule(R"({"type": "product", "amount_type": "fix", "amount": 5000})"_js);
    const Shop perOrder =
        withRule(R"({"type": "custom", "custom_type": "price", "amount_type": "fix", "amount": 700})"_js);

    const struct {
        const char* what;
        // A reference, so the shops above must outlive the table.
        const Shop& shop;
        // A unit multiplies the quantity: 2 "dus" of 12 at 1000 make 24000. A unit's own price
        // wins over the level price and counts per base unit, so 2 "pak" of 3 at 900 make 5400.
        OfflineCart cart;
        // In "charges follow the discount", 1000 off 20000 takes 500 from each line. The line with
        // its own rate pays 11 % of 9500, which is 1045 and sits in its subtotal. The other pays
        // the store's 10 % of 9500, which is 950. Service and the extra cost are 5 % of 19000, 950
        // each. Together that is 10000 + 11045 - 1000 + 3 × 950 = 22895.
        QString expected;
    } cases[]{
        {"a unit without a price", plain, {{item("a", 2, "dus")}}, "24000 = 24000"},
        {"a unit's price is per base unit", levels, {{item("a", 2, "pak")}, {"c", "gold"}}, "5400 = 5400"},
        {"a level price", levels, {{item("a")}, {"c", "gold"}}, "800 = 800"},
        {"level prices off", plain, {{item("a")}, {"c", "gold"}}, "1000 = 1000"},
        {"a level that is no text never matches", levels, {{item("a")}, {"c", "7"}}, "1000 = 1000"},
        {"a level entry without a price", levels, {{item("a")}, {"c", "free"}}, "0 = 0"},
        {"half rounds up", plain, {{item("half")}}, "1 = 1"},
        {"halves are rounded together", plain, {{item("half"), item("half")}}, "1 0 = 1"},
        {"lines share their variation's promotion", multi, {{item("b"), item("b", 3)}}, "9000 27000 = 36000"},
        {"a promotion above the price", perLine, {{item("a", 3), item("b", 3)}}, "0 25000 = 25000"},
        {"the manual discount comes first",
         perOrder,
         {.items = {item("b")}, .discountId = "150%"},
         "10000 discount:10000 = 0"},
        {"a discount that ends today",
         perOrder,
         {.items = {item("b")}, .discountId = "today"},
         "10000 discount:1000 automatic:700 = 8300"},
        {"own rates stay out of the store's tax",
         taxed,
         {{item("b"), item("on-top"), item("within")}},
         "10000 11100 10000 tax:1000 = 32100"},
        {"charges follow the discount",
         taxed,
         {.items = {item("b"), item("on-top")}, .discountId = "today", .additionalId = "5%", .service = true},
         "10000 11045 discount:1000 tax:950 service:950 additional:950 = 22895"},
        {"a cost is a percentage only as \"percent\"",
         plain,
         {.items = {item("b")}, .additionalId = "flat"},
         "10000 additional:5 = 10005"},
        {"free goods",
         taxed,
         {.items = {item("gift")},
          .discountId = "today",
          .additionalId = "flat",
          .paymentMethodId = "card",
          .paid = 1,
          .shipping = 8000},
         "0 shipping:8000 fee:2500 = 10500"},
        {"no fee before an amount",
         plain,
         {.items = {item("b")}, .paymentMethodId = "card", .shipping = -5},
         "10000 = 10000"},
        {"a fee that is not charged",
         plain,
         {.items = {item("b")}, .paymentMethodId = "cash", .paid = 1},
         "10000 = 10000"},
    };
    for (const auto& [what, shop, cart, expected] : cases)
        EXPECT_EQ(summary(shop.quote(cart)), expected) << what;

    // The unit price stays as listed, while the net one carries the promotion and the line's own
    // tax: (30000 - 5000) × 1.11 = 27750, divided by 3 is 9250.
    const OfflineLineQuote line = perLine.quote({{item("on-top", 3)}}).lines.at(0);
    EXPECT_EQ(line.unitPrice, 10000);
    EXPECT_EQ(line.netUnitPrice, number("9250.0000"));
}

// Pins the order of the checks: cart lines in their order, then discount, additional cost and
// payment method. Each cart but the last lacks two things, and the expected text names the one
// reported.
TEST(OfflinePricing, RefusesWhatTheCatalogueLacksLinesFirst)
{
    const std::pair<OfflineCart, std::string> cases[]{
        {{.items = {item("x")}, .discountId = "x"}, "product x"},
        {{{item("a", 1, "x"), item("y")}}, "unit x"},
        {{.discountId = "yesterday", .additionalId = "x"}, "discount yesterday"},
        {{.additionalId = "x", .paymentMethodId = "x"}, "additional x"},
        {{.paymentMethodId = "x"}, "payment_method x"},
    };
    for (const auto& [cart, expected] : cases) {
        try {
            Shop().quote(cart);
            // Reached only when quote() returned without throwing. An exception of another type is
            // not caught below and fails the test as well.
            ADD_FAILURE() << expected;
        } catch (const OfflinePricingRefusal& refusal) {
            EXPECT_EQ(refusal.what(), "OfflinePricingRefusal(" + expected + ")");
        }
    }
    // The unit "void" is in the catalogue but has no value to multiply by. That is an invalid
    // argument, not a refusal.
    EXPECT_THROW(Shop().quote({{item("a", 1, "void")}}), std::invalid_argument);
}

TEST(OfflinePricing, ApportionsByLargestRemainder)
{
    using Amounts = std::vector<Decimal>;
    // The whole parts 3, 3 and 3 leave one unit over, which goes to the largest remainder, 0.4.
    EXPECT_EQ(OfflinePricing::apportion({number("3.3"), number("3.3"), number("3.4")}, 10), (Amounts{3, 3, 4}));
    // With equal remainders the earlier share gets the unit.
    EXPECT_EQ(OfflinePricing::apportion({number("0.5"), number("0.5")}, 1), (Amounts{1, 0}));
    EXPECT_EQ(OfflinePricing::apportion({number("2.7"), number("1.2")}, 4), (Amounts{3, 1}));
    // There are more units than shares, so handing them out goes round more than once: two for
    // each, then one more for the first two.
    EXPECT_EQ(OfflinePricing::apportion({0, number("-0.1"), 0}, 8), (Amounts{3, 3, 2}));
    // The whole parts already exceed the target. Nothing is taken back, so here the result adds up
    // to 10, not 3.
    EXPECT_EQ(OfflinePricing::apportion({5, 5}, 3), (Amounts{5, 5}));
}

TEST(OfflinePricing, ReadsAndDividesExactly)
{
    // The quotient ends after 20 decimals, and none of them may be lost.
    EXPECT_EQ(OfflinePricing::divide(1, 1 << 20), number("0.00000095367431640625"));
    // An endless quotient is cut after 16 decimals, not rounded, or the last digit would be 7.
    EXPECT_EQ(OfflinePricing::divide(-2, 3), number("-0.6666666666666666"));
    EXPECT_EQ(OfflinePricing::divide(number("0.3"), number("0.0024")), 125);
    // A JSON number arrives as a double, yet must give 0.1 and not its long binary expansion.
    EXPECT_EQ(OfflinePricing::parse(0.1), number("0.1"));
    EXPECT_EQ(OfflinePricing::parse(" 1.5e3 "), 1500);
    // Unreadable input counts as 0 without throwing. "12abc" is 0 here, whereas phpNumber() in the
    // promotions reads it as 12.
    for (const Json& unreadable : R"([null, true, "12abc", "", "1e1000", "1e-99999999999", [1]])"_js)
        EXPECT_EQ(OfflinePricing::parse(unreadable), 0) << unreadable;
}

TEST(OfflinePricing, ApportionedAmountsOfRandomCartsAddUp)
{
    // The seed is fixed and the standard defines this generator's sequence, so a failing cart
    // comes back on the next run.
    std::mt19937 random(2026);
    const auto upTo = [&](int limit) { return int(random() % unsigned(limit)); };
    for (int round = 0; round < 300; ++round) {
        // The discount's flag alternates, so both settings get 150 rounds, with amounts from 1 to
        // 99.
        OfflinePricingInput input{.at = at, .tax = {true, 11}, .discount = {round % 2 == 0, 1 + upTo(99)}};
        // With one own rate for all lines, the sum of their taxes can be told without apportioning.
        const Decimal ownRate = 1 + upTo(20);
        Decimal exact;
        for (int lines = 1 + upTo(12); lines > 0; --lines) {
            // Quantities run from 0.01 to 40.00 and prices from 0 to 8999.999, so most products
            // have fractions to round away.
            input.lines.push_back({.qty = Decimal(1 + upTo(4000)) * number("0.01"),
                                   .sellPrice = Decimal(upTo(9'000'000)) * number("0.001"),
                                   .taxRate = ownRate,
                                   .exclusive = true});
            exact += input.lines.back().qty * input.lines.back().sellPrice;
        }

        const OfflineQuote quote = OfflinePricing::quote(input);
        Decimal goods;
        Decimal taxes;
        for (std::size_t k = 0; k < quote.lines.size(); ++k) {
            const OfflineLineQuote& line = quote.lines[k];
            ASSERT_TRUE(line.subtotal.isWhole());
            // Rounding may move a line by less than one unit from its exact value, even when it
            // receives a leftover unit.
            ASSERT_LT((line.subtotal - line.tax - input.lines[k].qty * input.lines[k].sellPrice).abs(), 1);
            goods += line.subtotal - line.tax;
            taxes += line.tax;
        }
        // The exact sum is rounded once. Rounding line by line and adding up could drift away from
        // it.
        ASSERT_EQ(goods, exact.rounded());
        ASSERT_EQ(taxes, OfflinePricing::percentOf(ownRate, goods - quote.discount).rounded());
        // The store's tax of 11 % is switched on but adds nothing, because every line has its own
        // rate.
        ASSERT_EQ(quote.total, goods + taxes - quote.discount);
    }
}

} // namespace
} // namespace dg::test
