/*
 * Exercises the point-of-sale repository against the sandbox shop: products, scanned codes, store
 * terms, shifts, sales and held bills. Requests are checked through the last one the service
 * received, and answers through the parsed models. The store in the session decides whose terms
 * are read, and the shift test also writes a sale straight into the service's data to check the
 * totals. Injected answers cover shapes that the sandbox does not produce by itself.
 */
#include "repository/r_pos/ri_pos.h"
#include "support/service_test.h"

namespace dg::test {

using namespace sandbox;
using Query = QMap<QString, QString>;

class RPosTest : public ServiceTest {
protected:
    std::shared_ptr<RPos> rPos = std::make_shared<RIPos>(api);
};

TEST_F(RPosTest, PagesAndSearchesTheProducts)
{
    const auto page = await(rPos->getProducts({.category = "", .page = 2}));
    // The empty category is dropped, while the page size and must_stock are sent without being
    // asked for.
    EXPECT_EQ(lastRequest().query, (Query{{"limit", "20"}, {"page", "2"}, {"must_stock", "true"}}));
    EXPECT_EQ(page.products->size(), 20u);
    EXPECT_GT(*page.totalRows, 50);

    const auto category = await(rPos->getCategories({.name = "minum"})).categories->at(0);
    const auto water = await(rPos->getProducts({.name = "air", .category = category.id})).products->at(0);
    EXPECT_EQ(water.price->range, "3500 - 6500");
    EXPECT_EQ(water.variations->at(0).unit->subunits->at(1).value, 24);
    // Suggestions come back under query, and the first must be the same product that the filtered
    // search found.
    EXPECT_EQ(await(rPos->getSuggestion("air mineral")).query->at(0).id, water.id);
}

TEST_F(RPosTest, AScannedCodeBecomesAProductAndItsVariation)
{
    const auto found = *await(rPos->scanBarcode(demoCoffee::barcode)).detail;

    // The product made from a scan holds just the id and name; price and stock go to the
    // variation.
    EXPECT_EQ(found.toProduct(), (ProductModel{.id = demoCoffee::productId, .name = demoCoffee::name}));
    EXPECT_EQ(found.toVariation().price->sell, demoCoffee::price);
    EXPECT_EQ(found.toVariation().stock->qty, demoCoffee::stock);
    EXPECT_EQ(failureOf<ClientFailure>(rPos->scanBarcode("0")).statusCode, 404);
}

TEST_F(RPosTest, ReadsTheTermsOfTheChosenStore)
{
    EXPECT_EQ(await(rPos->getSettingPos()).taxOn, false);
    // Switching the store in the session is enough to get other terms from the same call.
    session->store = "store-2";
    const auto settings = await(rPos->getSettingPos());
    EXPECT_EQ(settings.tax, 11);
    EXPECT_EQ(settings.cartOption, CartOptionModel::join);
    EXPECT_TRUE(settings.additionalCosts->back().isPercent());
    EXPECT_TRUE(await(rPos->getDiscounts()).discounts->front().isPercent());
    EXPECT_EQ(await(rPos->getPayments()).payments->back().amount, 1000);
    EXPECT_EQ(await(rPos->getCustomers({})).customers->front().isDefault, true);
    EXPECT_EQ(await(rPos->getCustomers({.name = "budi"})).customers->at(0).levelName, "Member");

    // A store that the user may not use is refused with 403, and no default terms are returned.
    session->store = "someone-elses";
    EXPECT_EQ(failureOf<ClientFailure>(rPos->getSettingPos()).statusCode, 403);
}

TEST_F(RPosTest, AShiftCountsTheCashThatStaysInTheDrawer)
{
    // Without an open shift the service answers 419, so the summary can be asked for only after
    // openShift.
    EXPECT_EQ(failureOf<ClientFailure>(rPos->getShiftSummary()).statusCode, 419);
    await(rPos->openShift("100000"));
    // This must be a reference: the sale has to land in the service's own store, and the last
    // check reads the state that closeShift changed there.
    Store& store = service.shop().stores.front();
    store.record({.time = Clock::now(),
                  .lines = {SaleLine::of(store.catalog.variations.front(), 2)},
                  .subtotal = 47000,
                  .total = 47000,
                  .payments = {{store.catalog.paymentMethods.front(), 50000}}});

    const auto summary = await(rPos->getShiftSummary());
    // The times can be compared exactly because the test does not advance the clock after opening
    // the shift.
    EXPECT_EQ(summary.detail->open, Clock::now());
    // The customer hands over 50000 for a total of 47000 and gets 3000 back, so the drawer holds
    // 100000 plus 47000.
    EXPECT_EQ(summary.detail->cashInHand, 147000);
    EXPECT_EQ(summary.detail->productSales->at(0).qty, 2);
    EXPECT_EQ(ShiftsSummaryResponseModel::fromJson(summary.toJson()), summary);

    await(rPos->closeShift("147000", 0));
    EXPECT_EQ(lastRequest().body, R"({"amount":"147000","pending_offline":0})");
    EXPECT_FALSE(store.openShift());
}

TEST_F(RPosTest, ASaleCarriesItsKeyInTheHeaderAndIsReadFromTheTopOfTheAnswer)
{
    service.inject(Fault::answer(
        "/create", R"({"message":"OK","details":{"id":7,"finalTotal":23500},"change":1500,"items":[]})"_js));

    const auto sale = await(rPos->createTransaction(R"({"items":[],"shipping":null})"_js, "key-1"));

    EXPECT_EQ(lastRequest().headers.value("Idempotency-Key"), "key-1");
    // The null shipping is removed before sending, and the key travels in the header without
    // touching the body.
    EXPECT_EQ(lastRequest().body, R"({"items":[]})");
    // The change and items beside details in the answer are gathered into the same detail, and the
    // numeric id becomes text.
    EXPECT_EQ(dumpJson(sale.detail->toJson()), R"({"details":{"id":"7","finalTotal":23500},"change":1500,"items":[]})");
}

TEST_F(RPosTest, AsksForHeldBillsByEncodedId)
{
    service.inject(Fault::status("/transactions", 200));
    await(rPos->getHoldBills({.page = 2, .ref = ""}));
    EXPECT_EQ(lastRequest().query, (Query{{"status", "hold"}, {"limit", "10"}, {"page", "2"}}));
    // The slash in the id must be encoded, or the path would gain another segment.
    await(rPos->removeBill("a/b"));
    EXPECT_EQ(lastRequest().method + ' ' + lastRequest().path,
              "DELETE /mobile-service/v1/app/pos/transactions/remove-bill/a%2Fb");
}

TEST_F(RPosTest, AStockAsTextFailsTheAnswerButARangeMayBeANumber)
{
    service.inject(Fault::answer("/products", R"({"products":[{"stock":"5"}]})"_js));
    failureOf<ParseFailure>(rPos->getProducts({}));

    service.inject(Fault::answer("/products", R"({"products":[{"price":{"range":12.0}}]})"_js));
    // A range is text in the model, so a number is accepted and keeps its spelling, "12.0" and not
    // "12".
    EXPECT_EQ(await(rPos->getProducts({})).products->at(0).price->range, "12.0");
}

} // namespace dg::test
