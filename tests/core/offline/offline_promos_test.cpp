/*
 * Runs promotion rules over small carts and compares what they earn as short text. A test gives
 * the fields its rules share and, for each case, a JSON list of differences; earned() merges the
 * two into rules, has OfflinePromos check them at one fixed moment and writes out the discounts.
 * An empty text means that nothing was earned. The cases pin mostly choices between rules and
 * edges of ranges, so a changed tie-break or comparison shows up as a different text.
 */
#include "core/offline/pricing/offline_promos.h"
#include "support/waiting.h"

namespace dg::test {
namespace {

using Cart = std::vector<PromoCartItem>;

// Every item has the same product, category and brand, so a rule for "cat" or "brand" covers the
// whole cart, and only the variation tells lines apart.
PromoCartItem item(const char* id, int qty, const char* price = "10000")
{
    return {id, "p", "cat", "brand", Decimal::parse(QString(price)).value(), qty};
}

/// What a cart earns on Saturday, 7 March 2026 at 02:30 in the shop, under rules that differ from `common` as given.
QString earned(const Json& common, const Json& differences, const Cart& cart, const PromoCustomer& customer = {})
{
    std::vector<PromoRule> rules;
    for (const Json& difference : differences) {
        // Later updates win: a case's differences override the common fields, which override these
        // defaults.
        Json rule{{"id", "r"}, {"start_date", "2026-01-01"}, {"amount_type", "fix"}};
        rule.update(common);
        rule.update(difference);
        rules.push_back(PromoRule::fromJson(rule));
    }
    const PromoResult result =
        OfflinePromos::check(rules, cart, customer, PromoClock({{2026, 3, 6}, {19, 30}, Qt::UTC}));
    QStringList parts;
    // A line that earned zero is still written, as "a:0", which differs from a rule that did not
    // apply.
    for (const auto* lines : {&result.productDiscounts, &result.multiPrices}) {
        for (const PromoLine& line : *lines)
            parts.append(line.variationId + u':' + line.amount.toString());
    }
    for (const PromoApplied& entry : result.orderLevel)
        parts.append(entry.type + u'/' + entry.ruleId + u':' + entry.amount.toString());
    return parts.join(u' ');
}

// Without a cart of its own, a case buys five of a at 10000, 50000 in all, for a customer without
// id or level.
struct Case {
    const char* rules;
    QString expected;
    Cart cart = {item("a", 5)};
    PromoCustomer customer;
};

void expectAll(const Json& common, std::initializer_list<Case> cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(earned(common, parseJson(c.rules), c.cart, c.customer), c.expected) << c.rules;
}

// In the shop it is Saturday, 02:30. First and last day count, and so do the first and last
// minute.
TEST(OfflinePromos, KeepToTheShopsCalendar)
{
    // "2026-03-07 00:00:00" and "02:30:00" do not match although they name this very day and
    // minute: the extra characters put them after the current date and time. Day names ignore
    // case, but the space in "Fri, Sat" keeps Saturday from being found.
    expectAll(R"({"type": "product", "amount": 1000})"_js,
              {
                  {R"([{"start_date": null}])", ""},
                  {R"([{"start_date": "2026-03-07", "end_date": "2026-03-07"}])", "a:1000"},
                  {R"([{"end_date": "2026-03-06"}])", ""},
                  {R"([{"start_date": "2026-03-07 00:00:00"}])", ""},
                  {R"([{"day": "sat,Sun"}])", "a:1000"},
                  {R"([{"day": "Fri, Sat"}])", ""},
                  {R"([{"start_time": "02:30", "end_time": "02:30"}])", "a:1000"},
                  {R"([{"start_time": "02:30:00"}])", ""},
                  {R"([{"end_time": "02:29"}])", ""},
              });
}

TEST(OfflinePromos, ProductDiscounts)
{
    const Cart one{item("a", 1)};
    // With "kelipatan" true the amount counts per piece, 5 × 1000, up to the cap; the number 1
    // does not count as true. 12.5 % of 999 is 124.875 and is cut to 124. The newest rule wins,
    // and the first one listed on a tie. A rule for the customer's level displaces the general
    // rule, even when it has expired and earns nothing itself.
    expectAll(
        R"({"type": "product", "amount": 1000})"_js,
        {
            {R"([{"kelipatan": true}])", "a:5000"},
            {R"([{"kelipatan": true, "cap": "3000"}])", "a:3000"},
            {R"([{"kelipatan": 1}])", "a:1000"},
            {R"([{"amount_type": "percentase", "amount": "12.5"}])", "a:124", {item("a", 1, "999")}},
            {R"([{"created_at": 1}, {"created_at": 2, "amount": 5}, {"created_at": 2, "amount": 6}])", "a:5"},
            {R"([{"min_price": 10001}, {"min_price": 10000, "amount": 5}])", "a:5"},
            {R"([{"custom_type": "product", "items": [{"variation_id": "b"}]}])",
             "b:1000",
             {item("a", 1), item("b", 1), item("b", 1)}},
            {R"([{"custom_type": "category", "items": [{"subject": "category", "category_id": "cat", "qty": 3}]}])",
             "a:1000",
             {item("a", 2), item("b", 1)}},
            {R"([{"custom_type": "brand", "items": [{"subject": "category", "brand_id": "brand"}]}])", ""},
            {R"([{"levels": "gold", "customer_option": "all"}])", ""},
            {R"([{}, {"levels": "x,GOLD", "amount": 5}])", "a:5", one, {"c", "gold"}},
            {R"([{}, {"levels": "gold", "end_date": "2026-02-01"}])", "", one, {"c", "gold"}},
            {R"([{"customer_option": "pelanggan_tertentu", "items": [{"customer_id": "c"}]}])", "a:1000", one, {"c"}},
            {R"([{"customer_option": "pelanggan_tertentu", "items": [{}]}])", ""},
        });
}

TEST(OfflinePromos, MultiPrices)
{
    const Cart seven{item("a", 7)};
    const Cart ten{item("a", 10)};
    // Seven pieces hold two sets of 3, so "kelipatan" earns 2 × 500; without it every piece earns,
    // 7 × 500. A percentage is capped per piece: 10 % of 10000 is 1000, capped to 700, times 5 is
    // 3500. Between a variation's and a brand's rule, the brand's wins when it asks for 10 against
    // 3, but loses when both ask for 3.
    expectAll(R"({"type": "multiprice", "amount": 500, "items": [{"variation_id": "a", "qty": 3}]})"_js,
              {
                  {R"([{"kelipatan": true}])", "a:1000", seven},
                  {R"([{}])", "a:3500", seven},
                  {R"([{}])", "", {item("a", 2)}},
                  {R"([{"amount": 99999}])", "a:50000"},
                  {R"([{"amount_type": "percentase", "amount": 10, "cap": 700}])", "a:3500"},
                  {R"([{"kelipatan": true, "items": [{"variation_id": "a", "qty": 0.5}]}])", "a:0"},
                  {R"([{}, {"amount": 600}, {"amount": 900, "levels": "gold"}])", "a:3000"},
                  {R"([{}, {"amount": 600, "customer_option": "pelanggan_tertentu"}])", ""},
                  {R"([{"amount": 1}, {"amount": 2, "items": [{"category_id": "cat", "qty": 5}]},
             {"amount": 3, "items": [{"brand_id": "brand", "qty": 10}]}])",
                   "a:20", ten},
                  {R"([{"amount": 1}, {"amount": 3, "items": [{"brand_id": "brand", "qty": 10}]}])", "a:30", ten},
                  {R"([{"amount": 1}, {"amount": 3, "items": [{"brand_id": "brand", "qty": 3}]}])", "a:10", ten},
              });
}

TEST(OfflinePromos, Bundles)
{
    const Json pair = R"({"type": "bundling", "amount": 1500, "items": [
        {"subject": "product", "product_id": "p", "variation_id": "a", "qty": 2},
        {"subject": "product", "product_id": "p", "variation_id": "b", "qty": 1}]})"_js;
    // A bundle is granted once, even if the cart holds several. Of two that fit, the one with id
    // 10 is taken, though as text "10" sorts before "9". The last two cases show that the split
    // into lines matters, not just the summed quantities.
    expectAll(pair, {
                        {R"([{}])", "bundling/r:1500", {item("a", 9), item("b", 9)}},
                        {R"([{}])", "", {item("a", 1), item("b", 1)}},
                        {R"([{"id": 9}, {"id": 10}])", "bundling/10:1500", {item("a", 3), item("b", 2)}},
                        {R"([{}])", "bundling/r:1500", {item("a", 2), item("a", 2)}},
                        {R"([{}])", "", {item("a", 2), item("a", 2), item("b", 1)}},
                    });
}

TEST(OfflinePromos, SubtotalDiscounts)
{
    const Cart large{item("a", 35)};
    // 350000 holds the threshold of 100000 three times, so "kelipatan" earns 30000. A higher
    // threshold wins even with a smaller discount: 10000 at 200000 displaces those 30000.
    // Fractions are cut, so 10 % of 12345.6 gives 1234.
    expectAll(R"({"type": "custom", "custom_type": "price", "amount": 10000, "threshold": 100000})"_js,
              {
                  {R"([{}])", ""},
                  {R"([{"kelipatan": true}])", "price/r:30000", large},
                  {R"([{"kelipatan": true, "cap": 25000.9}])", "price/r:25000", large},
                  {R"([{"kelipatan": true}, {"id": 9, "threshold": 200000}, {"id": 10, "threshold": "2e5"}])",
                   "price/10:10000", large},
                  {R"([{"threshold": 0, "amount_type": "percentase", "amount": 10}])",
                   "price/r:1234",
                   {item("a", 1, "12345.6")}},
              });
}

TEST(OfflinePromos, ReadTheNumericPrefixOfAText)
{
    // Leading spaces are skipped and reading stops at the first character that does not fit. An
    // exponent counts only with digits after it, so "2e" is 2, and a number too large to hold
    // becomes 0.
    for (const auto& [text, value] : {std::pair("", "0"),
                                      {".", "0"},
                                      {"-", "0"},
                                      {"e5", "0"},
                                      {"abc", "0"},
                                      {".5", "0.5"},
                                      {"7.", "7"},
                                      {"  12abc", "12"},
                                      {"-1.5", "-1.5"},
                                      {"2e3", "2000"},
                                      {"2e", "2"},
                                      {"1e999", "0"}})
        EXPECT_EQ(phpNumber(text).toString(), value) << text;
    // The creation time is given as a number in the cases above; a date as text is thrown out
    // instead of being read as a prefix, 2026.
    EXPECT_THROW(PromoRule::fromJson({{"created_at", "2026-01-01"}}), JsonError);
}

} // namespace
} // namespace dg::test
