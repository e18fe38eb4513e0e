/*
 * Drives the sandbox's control paths over HTTP: forced statuses, refused batch sales, price rises,
 * the check for underpaid sales, and the listings of sales and held orders. The tests build bodies
 * with `sale` and `batch`, send them with `post`, and then check the answer as well as the `store`
 * behind the service. A control affects the requests after it, some for a set number of times and
 * some until changed, so the order of the calls matters.
 */
#include "base/http.h"
#include "base/iso_time.h"
#include "support/service_test.h"

namespace dg::test {

using namespace sandbox;

/// The controls that a soak drives the sandbox with, over HTTP as the soak does.
class SoakControlsTest : public SandboxTest {
protected:
    HttpResponse post(const QString& path, const Json& body = Json::object(), const QString& key = {})
    {
        HttpRequest request{.method = "POST",
                            .url = QUrl(service.origin() + path),
                            .headers = {{"Content-Type", "application/json"},
                                        {"Authorization", "Bearer " + token},
                                        {"Storeid", store.id}},
                            .body = dumpJson(body)};
        // Without a key the header is left out altogether, which is how a sale comes to be listed
        // under a dash.
        if (!key.isEmpty())
            request.headers.set("Idempotency-Key", key);
        return await(client->send(request));
    }
    QByteArray get(const QString& path) { return await(client->send({.url = QUrl(service.origin() + path)})).body; }

    // With a client id the body takes the shape of an offline sale, which states its own time and
    // total. Without one it has no total, and the service works out the price.
    Json sale(const QString& clientId = {}) const
    {
        Json body{
            {"items", Json::array({Json{{"key", "a"}, {"id", coffee.id}, {"qty", 1}}})},
            {"payment_information", {{"payment_methode", store.catalog.paymentMethods.front().id}, {"amount", 50000}}}};
        if (!clientId.isEmpty()) {
            body["client_id"] = clientId;
            body["sold_at"] = isoTime(Clock::now());
            body["total"] = "23500";
        }
        return body;
    }
    // One sale per id, in the order given; `statuses` then reads the results in the order of the
    // answer.
    Json batch(const QStringList& clientIds) const
    {
        Json transactions = Json::array();
        for (const QString& id : clientIds)
            transactions.push_back(sale(id));
        return {{"device_code", "till-1"}, {"transactions", transactions}};
    }
    QStringList statuses(const HttpResponse& answer) const
    {
        QStringList found;
        const Json body = parseJson(answer.body);
        // A result without "retryable" counts as not retryable and gets no suffix.
        for (const Json& result : member(body, "results"))
            found << textOf(result, "status") + (result.value("retryable", false) ? "+retry" : "");
        return found;
    }

    // Puts an open shift in the store before each test, so that the sales posted have one to fall
    // into.
    void SetUp() override { store.ledger.shifts.push_back({.id = "shift-open", .opened = Clock::now()}); }

    const QString sales = "/mobile-service/v1/app/pos/transactions/create";
    const QString sync = "/mobile-service/v1/app/pos/transactions/sync";
    Store& store = service.shop().stores.front();
    // Must stay below `store`, since members are initialised in the order in which they are
    // declared.
    const Variation& coffee = store.catalog.variations[0];
    std::shared_ptr<HttpClient> client = std::make_shared<HttpClient>();
    QString token = service.shop().signIn(service.shop().accounts.front());
};

TEST_F(SoakControlsTest, AStatusAfterTheWorkRecordsTheSaleAndStillFails)
{
    // With `after=1` the service does its work first and then answers 502, as when an answer is
    // lost on the way. Without it, the 503 below comes before the work and nothing is recorded.
    post("/sandbox/status?path=/transactions/create&code=502&times=1&after=1");
    EXPECT_EQ(post(sales, sale(), "mob-1").status, 502);
    EXPECT_TRUE(store.saleWithKey("mob-1"));

    post("/sandbox/status?path=/transactions/create&code=503&times=1");
    EXPECT_EQ(post(sales, sale(), "mob-2").status, 503);
    EXPECT_FALSE(store.saleWithKey("mob-2"));
}

TEST_F(SoakControlsTest, SomeSalesOfABatchAreRefusedAloneForTheBatchesAsked)
{
    // With `every=2` the first sale of the three is refused, the second passes and the third is
    // refused. With `times=1` this holds for one batch.
    post("/sandbox/refuse?every=2&times=1&retryable=1");
    EXPECT_EQ(statuses(post(sync, batch({"c1", "c2", "c3"}))),
              QStringList({"failed+retry", "created", "failed+retry"}));
    EXPECT_FALSE(store.saleWithKey("c1"));
    EXPECT_TRUE(store.saleWithKey("c2"));
    // Only the batches asked for.
    EXPECT_EQ(statuses(post(sync, batch({"c1", "c3"}))), QStringList({"created", "created"}));

    // Here each sale is refused, and -1 sets no number of batches, so the refusals last until
    // `/sandbox/up`.
    post("/sandbox/refuse?every=1&times=-1");
    EXPECT_EQ(statuses(post(sync, batch({"c4"}))), QStringList({"failed"}));
    post("/sandbox/up");
    EXPECT_EQ(statuses(post(sync, batch({"c4"}))), QStringList({"created"}));
}

TEST_F(SoakControlsTest, AnOnlineSalePaidBelowItsTotalIsRefusedUntilSwitchedOff)
{
    // Builds an online sale that pays the given amount. The price is 23500, so 23499 is one short
    // and 23500 is just enough.
    const auto paying = [&](int amount) {
        Json body = sale();
        body["payment_information"]["amount"] = amount;
        return body;
    };
    const HttpResponse refused = post(sales, paying(23499), "mob-1");
    EXPECT_EQ(refused.status, 422);
    EXPECT_EQ(parseJson(refused.body),
              Json({{"status", false}, {"message", "Nominal bayar kurang dari total tagihan."}}));
    EXPECT_FALSE(store.saleWithKey("mob-1"));
    EXPECT_EQ(post(sales, paying(23500), "mob-2").status, 200);
    // Priced as the request arrives: a price raised after the page priced the cart leaves it short.
    post("/sandbox/reprice?by=3000&times=1");
    // The price is now 26500, so the amount that passed a moment ago is 3000 short.
    EXPECT_EQ(post(sales, paying(23500), "mob-3").status, 422);
    EXPECT_FALSE(store.saleWithKey("mob-3"));

    // A sale sold offline has been paid already: it is recorded as it was.
    Json offline = batch({"c1"});
    // Below even the total of 23500 that the sale itself states, and still accepted.
    offline["transactions"][0]["payment_information"]["amount"] = 20000;
    EXPECT_EQ(statuses(post(sync, offline)), QStringList({"created"}));

    post("/sandbox/underpaid?refuse=0");
    // Leaves both the switched-off check and the raised price in place: the next sale passes
    // although it is underpaid.
    post("/sandbox/up");
    EXPECT_EQ(post(sales, paying(23500), "mob-4").status, 200);
    ASSERT_TRUE(store.saleWithKey("mob-4"));
    // 26500 - 23500 = 3000 is still owed on the recorded sale.
    EXPECT_EQ(store.saleWithKey("mob-4")->due(), Decimal(3000));
    post("/sandbox/underpaid?refuse=1");
    EXPECT_EQ(post(sales, paying(23500), "mob-5").status, 422);
}

TEST_F(SoakControlsTest, TheListingsHoldEverySaleThatCameByARequestAndEveryHeldOrder)
{
    post(sync, batch({"c1"}));
    // A repeat of a key that the sync recorded has no body of its own kind to differ from.
    post(sales, sale(), "c1");
    // Has no key, so it is recorded as a second sale.
    post(sales, sale());
    const QList<QByteArray> lines = get("/sandbox/sales").split('\n');
    // Two sales give three parts, because the text after the last line break is an empty one. The
    // assertion guards the indexing below.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("c1 ")) << lines[0].toStdString();
    // The 0 is the count of repeats: the second request with the key "c1" was not counted.
    EXPECT_TRUE(lines[0].contains(" 0 - " + coffee.id.toUtf8() + "*1*")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("- ")) << lines[1].toStdString();

    Json held = sale();
    held["hold_transaction"] = true;
    post(sales, held, "mob-h");
    // The same hold again, under the same key, adds no second order.
    post(sales, held, "mob-h");
    const QString id = store.id + "-hold-1";
    EXPECT_EQ(get("/sandbox/holds"), (id + " mob-h " + store.id + " 0 open\n").toUtf8());
    Json resumed = sale();
    // Naming the held order closes it, and the number before its state goes from 0 to 1.
    resumed["id"] = id;
    post(sales, resumed, "mob-r");
    EXPECT_EQ(get("/sandbox/holds"), (id + " mob-h " + store.id + " 1 closed\n").toUtf8());
}

TEST_F(SoakControlsTest, ASaleSettlesTheHeldOrdersWhoseLinesItNamesAndARepeatedHoldAnswersWithItsOrder)
{
    Json held = sale();
    held["hold_transaction"] = true;
    const auto holdAs = [&](const QString& key) { return parseJson(post(sales, held, key).body); };
    const QString first = textOf(member(holdAs("mob-h1"), "details"), "id");
    const QString second = textOf(member(holdAs("mob-h2"), "details"), "id");
    const QString third = textOf(member(holdAs("mob-h3"), "details"), "id");
    // The three bodies are alike, so only their keys make them separate orders.
    ASSERT_EQ(QSet<QString>({first, second, third}).size(), 3);

    // Online by a line alone, and through the sync, which never sends the request's "id".
    Json online = sale();
    // A line of a held order is named by the order's id and the line's number. The first line is
    // enough to settle the order without the request's own "id".
    online["items"][0]["bill"] = first + "-1";
    post(sales, online, "mob-s1");
    Json offline = batch({"c1"});
    offline["transactions"][0]["items"][0]["bill"] = second + "-1";
    EXPECT_EQ(statuses(post(sync, offline)), QStringList({"created"}));
    // A line of no held order, or none at all, settles nothing.
    Json other = sale();
    // The order has a single line, so "-9" names none of its lines and the order stays open.
    other["items"][0]["bill"] = third + "-9";
    post(sales, other, "mob-s2");
    post(sales, sale(), "mob-s3");

    const QString prefix = " " + store.id + " ";
    EXPECT_EQ(get("/sandbox/holds"), (first + " mob-h1" + prefix + "1 closed\n" + second + " mob-h2" + prefix
                                      + "1 closed\n" + third + " mob-h3" + prefix + "0 open\n")
                                         .toUtf8());
    // Its key answers with the order it held, open or closed, and holds nothing more.
    EXPECT_EQ(textOf(member(holdAs("mob-h1"), "details"), "id"), first);
    EXPECT_EQ(textOf(member(holdAs("mob-h3"), "details"), "id"), third);
    // One line break per order: still three, so the repeated keys held nothing new.
    EXPECT_EQ(get("/sandbox/holds").count('\n'), 3);
}

} // namespace dg::test
