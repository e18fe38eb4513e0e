/*
 * Checks what the till's repository answers when the service fails. ROfflinePos wraps the HTTP
 * repository and draws on the guard's view of the service, on earlier answers and on the
 * downloaded catalogue. The order in a test matters: what is to be available offline must be read
 * or downloaded first, and the guard learns of a change only through a refresh or a request.
 * Refusals by the service and writes are never answered from the device.
 */
#include "core/offline/r_offline_pos.h"
#include "repository/r_pos/ri_pos.h"
#include "support/offline_test.h"

namespace dg::test {
namespace {

struct ROfflinePosTest : OfflineTest {
    // The refresh lets the guard notice the fault at once. Without it the next read would still go
    // to the service first.
    void loseService()
    {
        service.inject(Fault::down());
        await(guard->refresh());
    }

    // Counts from 1, like the ids: number 1 is "variation-1".
    const QString& barcodeOf(std::size_t number) { return remote().catalog.variations[number - 1].barcode; }

    std::shared_ptr<RPos> pos =
        std::make_shared<ROfflinePos>(std::make_shared<RIPos>(api), catalog, guard, db, currentStore);
};

TEST_F(ROfflinePosTest, AnswersFromWhatItKeptForThatStore)
{
    await(pos->openShift("1000"));
    const auto setting = await(pos->getSettingPos());
    const auto shift = await(pos->getShiftSummary());
    const auto categories = await(pos->getCategories({}));

    // A refusal is passed on even though an earlier answer for the same question is at hand.
    service.inject(Fault::status("/shifts", 422));
    EXPECT_EQ(failureOf(pos->getShiftSummary()).statusCode, 422);
    service.inject(Fault::status("", 503));
    EXPECT_EQ(await(pos->getShiftSummary()), shift);

    // The 503 has told the guard that the service is away, so the reads below must not add a
    // request. Held bills were never read before and come back as an empty page, not as a failure.
    const auto asked = service.requests().size();
    EXPECT_EQ(await(pos->getSettingPos()), setting);
    EXPECT_EQ(await(pos->getCategories({})), categories);
    EXPECT_TRUE(await(pos->getHoldBills({.page = 3})).transactions.value().empty());
    EXPECT_EQ(service.requests().size(), asked);

    // Answers are kept per store, so the shift of the first store must not turn up in the second.
    session->store = "store-2";
    failureOf<ConnectionFailure>(pos->getShiftSummary());
    session->store.reset();
    failureOf<ServerFailure>(pos->getShiftSummary());
}

TEST_F(ROfflinePosTest, WithoutACatalogueItTriesTheServiceAnyway)
{
    loseService();
    failureOf<ConnectionFailure>(pos->getProducts({}));
    failureOf<ConnectionFailure>(pos->scanBarcode("1"));
    failureOf<ConnectionFailure>(pos->getSettingPos());
    // Suggestions are a mere help while typing, so with nothing to search they come back empty
    // instead of failing.
    EXPECT_TRUE(await(pos->getSuggestion("kopi")).query.value().empty());

    // The guard is not refreshed here. The read itself reaches the service, and its success puts
    // the guard back online.
    service.recover();
    EXPECT_EQ(await(pos->getProducts({.limit = 3})).products->size(), 20);
    EXPECT_TRUE(guard->isOnline());
}

TEST_F(ROfflinePosTest, AReadWaitingOnASilentServiceTakesTheDevicesAnswerOnceItIsHeldUnreachable)
{
    download();
    const auto online = await(pos->getProducts({.page = 2}));
    await(pos->openShift("1000"));
    // From here on requests are accepted but not answered, so neither call below can finish by
    // itself.
    service.inject(Fault::hold(""));
    auto products = pos->getProducts({.page = 2});
    auto closing = pos->closeShift("1000", 0);
    idle();
    ASSERT_TRUE(products.isRunning());

    // Now the readiness check fails as well, which is what makes the guard give up on the service
    // while the read is still waiting.
    service.inject(Fault::down("/readyz"));
    await(guard->refresh());
    // Checked without waiting: the refresh alone must have completed the read.
    ASSERT_TRUE(products.isDone());
    EXPECT_EQ(await(products).totalRows.orEmpty(), online.totalRows.orEmpty());
    // A write may have reached the service: it waits for its answer.
    EXPECT_TRUE(closing.isRunning());
    // Releases the held write, so that the test does not end with a call still open.
    service.recover();
    await(closing);
}

TEST_F(ROfflinePosTest, TheCatalogueStandsInForTheService)
{
    download();
    const auto online = await(pos->getProducts({.page = 2}));
    const auto payments = await(pos->getPayments());
    const auto discounts = await(pos->getDiscounts());
    await(pos->getCustomers({}));
    loseService();

    const auto offline = await(pos->getProducts({.page = 2}));
    EXPECT_EQ(offline.totalRows.orEmpty(), online.totalRows.orEmpty());
    EXPECT_EQ(offline.products->size(), 20);
    EXPECT_EQ(await(pos->getPayments()), payments);
    EXPECT_EQ(await(pos->getDiscounts()).discounts.orEmpty(), discounts.discounts.orEmpty());
    // The search ignores case and looks at the variation's name too, but the suggestion is the
    // product's name.
    EXPECT_EQ(await(pos->getSuggestion("600 ML")).query->at(0).name.orEmpty(), "Air Mineral Tirta Embun");
    EXPECT_EQ(await(pos->getSettingPos()).additionalCosts->size(), 2);

    const auto customers = await(pos->getCustomers({})).customers.value();
    EXPECT_TRUE(customers.at(0).isDefault.orEmpty());
    EXPECT_EQ(customers.size(), remote().customers.size());
    // The level must come along offline, because level prices and promotions depend on it.
    EXPECT_EQ(await(pos->getCustomers({"eneng"})).customers->at(0).levelId.orEmpty(), "level-grosir");
}

TEST_F(ROfflinePosTest, ScansCountUnsentSalesAgainstTheStock)
{
    remote().catalog.variations[0].stock = 1;
    remote().catalog.variations[1].stock = 0;
    // Zero pieces, but not tracked: this variation must stay available to scans.
    remote().catalog.variations[1].stocked = false;
    download();
    loseService();
    // The service would answer again, but the guard has not been refreshed and still holds it
    // unreachable, so the scans below use the device.
    service.recover();

    EXPECT_EQ(await(pos->scanBarcode(barcodeOf(1))).detail->productId.orEmpty(), "product-1");
    sell("a");
    // The unsent sale took the last piece. A known product that has run out gives an answer
    // without detail, whereas an unknown barcode is a failure.
    EXPECT_FALSE(await(pos->scanBarcode(barcodeOf(1))).detail);
    EXPECT_EQ(await(pos->scanBarcode(barcodeOf(2))).detail->fullName.orEmpty(), "Air Mineral Tirta Embun 600 ml");
    EXPECT_EQ(failureOf<ClientFailure>(pos->scanBarcode("404")).message,
              "Maaf, Produk dengan barcode 404 Tidak tersedia");
    EXPECT_TRUE(service.requests("/barcode").empty());
}

} // namespace
} // namespace dg::test
