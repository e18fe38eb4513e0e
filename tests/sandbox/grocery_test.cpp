/*
 * Checks the state that the sandbox's grocery keeps: its past sales and shifts, the stock that a
 * sale moves, a catalogue loaded from JSON, and the text listing of keyed sales. The tests mostly
 * change and read the first store directly; the last one also sends HTTP requests to the same
 * service.
 */
#include "base/http.h"
#include "sandbox/state/catalog_json.h"
#include "sandbox/state/shift_totals.h"
#include "support/service_test.h"

namespace dg::test {

using namespace sandbox;

class GroceryTest : public SandboxTest {
protected:
    // A reference into the running service, so a change made here shows in its HTTP answers.
    Store& store = service.shop().stores.front();
};

TEST_F(GroceryTest, ThePastAddsUpAndIsTheSameEveryTime)
{
    const auto& sales = store.sales();
    EXPECT_GT(sales.front().time.daysTo(Clock::now()), 60);
    EXPECT_EQ(sales.back().time.date(), Clock::today());
    EXPECT_LT(sales.back().time, Clock::now());
    EXPECT_TRUE(std::ranges::is_sorted(sales, std::less(), &Sale::time));
    // Looks for a neighbour whose number is not higher than the one before. Finding none means
    // that the numbers strictly rise, without duplicates.
    EXPECT_EQ(std::ranges::adjacent_find(sales, std::greater_equal(), &Sale::number), sales.end());
    for (const Shift& shift : store.shifts()) {
        // The counted cash may fall short of the expected sum by up to 5000 but may not exceed it.
        const Decimal missing = ShiftTotals(store, shift).cashInHand - shift.closingCash;
        EXPECT_TRUE(shift.closed && missing >= 0 && missing <= 5000) << shift.id.toStdString();
    }

    // A second sandbox, built from nothing, must come to the same totals in the same order.
    Sandbox again;
    EXPECT_TRUE(std::ranges::equal(sales, again.shop().stores.front().sales(), {}, &Sale::total, &Sale::total));
}

TEST_F(GroceryTest, ASaleMovesTheStockInBaseUnitsAndFollowsThePast)
{
    // Held by reference, so `stock` shows each movement; `before` is the copy to compare with.
    const Variation& water = store.catalog.variations[1];
    const Decimal before = water.stock;
    Sale& sale = store.record({.key = "k", .time = Clock::now(), .lines = {SaleLine::of(water, 2, "unit-dus")}});

    // Two of this unit take 48 from the stock, which makes 24 base units in each.
    EXPECT_EQ(water.stock, before - 48);
    EXPECT_EQ(&store.sales().back(), &sale);
    EXPECT_EQ(store.saleWithKey("k"), &sale);
    // An empty key matches nothing, although sales may have been recorded without one.
    EXPECT_FALSE(store.saleWithKey(""));

    store.voidSale(sale);
    // The second void must do nothing, or the stock would end 48 too high.
    store.voidSale(sale);
    EXPECT_EQ(water.stock, before);
}

TEST_F(GroceryTest, ACatalogueFileReplacesTheFirstStoresOwn)
{
    const auto catalogJson = [](const Store& source) {
        Json json = termsJson(source);
        json["products"] = jsonList(source.catalog.variations, variationJson);
        json["stocks"] = stocksJson(source.catalog);
        return json;
    };
    // Taken from the last store and loaded into the first, so that a match shows the first store's
    // own catalogue was replaced.
    Json file = catalogJson(service.shop().stores.back());
    // Copied before the customers are added, because the JSON built from the loaded store does not
    // list them.
    const Json catalogue = file;
    file["customers"] = R"([{"id":7,"name":"Budi","customer_level_id":"gold"}])"_js;

    Sandbox other({.catalogs = {file}});

    const Store& loaded = other.shop().stores.front();
    EXPECT_EQ(catalogJson(loaded), catalogue);
    ASSERT_EQ(loaded.customers.size(), 1u);
    // The id was given as the number 7 and is kept as text.
    EXPECT_EQ(loaded.customers.front().id, "7");
    EXPECT_EQ(loaded.customers.front().levelId, "gold");
}

TEST_F(GroceryTest, TheKeyedSalesAreListedWithWhatWasHandedOver)
{
    const Variation& coffee = store.catalog.variations[0];
    store.record({.key = "mob-1",
                  .time = Clock::now(),
                  .lines = {SaleLine::of(coffee, 1)},
                  .total = Decimal(23500),
                  .payments = {{store.catalog.paymentMethods.front(), Decimal(50000)}}});
    const Sale& last = store.sales().back();

    const auto client = std::make_shared<HttpClient>();
    // A repeat of the key with another body is counted.
    store.sales().back().request = "{}";
    // Differs from the stored body "{}", so the listing counts one repeat, and no second sale is
    // recorded for the key.
    const Json other{{"hold_transaction", false}};
    await(
        client->send({.method = "POST",
                      .url = QUrl(service.origin() + "/mobile-service/v1/app/pos/transactions/create"),
                      .headers = {{"Idempotency-Key", "mob-1"},
                                  {"Content-Type", "application/json"},
                                  {"Authorization", "Bearer " + service.shop().signIn(service.shop().accounts.front())},
                                  {"Storeid", store.id}},
                      .body = dumpJson(other)}));
    const HttpResponse answer = await(client->send({.url = QUrl(service.origin() + "/sandbox/sales")}));
    const QString unit = last.lines.front().unit.id;
    // The change is 50000 - 23500 = 26500. The 1 after the payment method is the count of
    // differing repeats, and a line is written as product, quantity and unit, with a dash for no
    // unit.
    EXPECT_EQ(answer.body, "mob-1 " + last.number.toUtf8() + " 23500 50000 26500 " + store.id.toUtf8() + " Tunai 1 - "
                               + coffee.id.toUtf8() + "*1*" + (unit.isEmpty() ? "-" : unit).toUtf8() + "\n");
}

} // namespace dg::test
