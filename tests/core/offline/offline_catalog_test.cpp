/*
 * Drives the local copy of a store's catalogue against a sandbox service and a clock moved by
 * hand. A test sets what the service holds or answers, refreshes the copy and reads it back
 * through searches, lookups, stock counts and its age. Searches are compared with a plain scan of
 * the same database, and a second catalogue object over that database shows what survives a
 * restart. In the tests of freshness the order of refreshes and clock moves matters, since ages
 * count from the last contact.
 */
#include "support/offline_test.h"

namespace dg::test {
namespace {

struct OfflineCatalogTest : OfflineTest {
    void refreshWith(const Json& answer)
    {
        // Injected for one use, so that a later refresh meets the sandbox's own catalogue again.
        service.inject(Fault::answer("/offline/catalog", answer).once());
        await(catalog->refresh(store));
    }

    Decimal stockOf(const QString& id) { return await(catalog->available(store))[id]; }

    /// The variation ids of each product found.
    QStringList found(OfflineCatalog& source, const CatalogSearch& search)
    {
        QStringList groups;
        for (const ProductModel& product : await(source.products(store, search)).products) {
            // The reference is valid only until the next product is appended, which may move the
            // list's storage.
            QString& ids = groups.emplace_back();
            for (const ProductVariationsModel& variation : *product.variations)
                ids += *variation.id + u' ';
        }
        return groups;
    }

    /// The same from a scan of the database.
    QStringList scanned(const CatalogSearch& search)
    {
        // The two lists run in parallel: a product's position in the first is the position of its
        // variation ids in the second. Products keep the order in which their first matching row
        // appears.
        QStringList products;
        QStringList groups;
        for (const Json& row : await(db->catalog(store, CatalogKind::variation, {search.name}))) {
            if (search.category && ifText(member(row, "category_id")) != search.category)
                continue;
            if (!products.contains(textOf(row, "product_id"))) {
                products.append(textOf(row, "product_id"));
                groups.emplace_back();
            }
            groups[products.indexOf(textOf(row, "product_id"))] += textOf(row, "id") + u' ';
        }
        // Paging counts products, not variations. With a limit of 4, page 3 starts at the ninth
        // product, and a page beyond the last is empty.
        return groups.mid(search.limit * (search.page - 1), search.limit);
    }
};

TEST_F(OfflineCatalogTest, DownloadsInFullOnceADayAndOtherwiseOnlyChanges)
{
    download();
    EXPECT_TRUE(lastRequest("/catalog").query.isEmpty());
    EXPECT_FALSE(lastRequest("/catalog").headers.value("If-None-Match"));

    advance(1h);
    // Read before the refresh, because that may store new metadata over the values its request was
    // made with.
    const auto meta = await(db->catalogMeta(store)).value();
    await(catalog->refresh(store));
    EXPECT_EQ(lastRequest("/catalog").headers.value("If-None-Match"), meta.etag.value());
    EXPECT_EQ(lastRequest("/customers").query.value("since"), "1");
    EXPECT_EQ(catalog->lastSyncAt(), Clock::now());

    auto& variations = remote().catalog.variations;
    variations[0].price = 24000;
    variations[2].stock = 7;
    // Erased after the other two changes, since it shifts the rows behind it.
    variations.erase(variations.begin() + 1);
    remote().customers.pop_back();
    remote().customers[1].name = "Budi Baru";
    // Together with the hour above this makes exactly 24 hours since the full download, which
    // still asks for changes only. The millisecond added further down tips it over into a full
    // download without "since".
    advance(23h);
    await(catalog->refresh(store));
    EXPECT_EQ(lastRequest("/catalog").query.value("since"), "1");
    EXPECT_EQ(await(catalog->variation(store, "variation-1"))->sell(), 24000.0);
    // The row removed at the service must go from the copy as well, although only changes were
    // asked for.
    EXPECT_FALSE(await(catalog->variation(store, "variation-2")));
    EXPECT_EQ(stockOf("variation-3"), 7);
    EXPECT_EQ(await(catalog->version(store)), 2);
    EXPECT_EQ(await(catalog->customers(store, "budi")).at(0).name.orEmpty(), "Budi Baru");
    EXPECT_EQ(await(catalog->customers(store, "")).size(), remote().customers.size());

    advance(1ms);
    await(catalog->refresh(store));
    EXPECT_TRUE(lastRequest("/catalog").query.isEmpty());
    EXPECT_FALSE(lastRequest("/customers").query.contains("since"));
}

TEST_F(OfflineCatalogTest, FetchesEveryPageOfCustomers)
{
    // Enough customers for three pages. The second is emptied below, so customer 600 is lost while
    // 1000 on the third page must still arrive.
    for (int i = 0; i < 1001; ++i)
        remote().customers.push_back({.id = QString::number(i), .name = "Tamu"});
    // A page that comes back empty in between is not the end.
    service.tamper = [](const sandbox::Request& request, sandbox::Response& response) {
        if (request.path.endsWith("/customers") && request.query.value("page") == "2") {
            Json json = *tryParseJson(response.body);
            json["customers"] = Json::array();
            response.body = dumpJson(json);
        }
    };
    download();
    EXPECT_EQ(service.requests("/customers").size(), 3);
    EXPECT_TRUE(await(catalog->customer(store, "1000")));
    EXPECT_FALSE(await(catalog->customer(store, "600")));
    // A search for customers returns no more than 20, however many match.
    EXPECT_EQ(await(catalog->customers(store, "tamu")).size(), 20);
}

TEST_F(OfflineCatalogTest, ACountOfPagesBeyondAnyShopsEndsAtTheFirstEmptyOne)
{
    for (int i = 0; i < 600; ++i)
        remote().customers.push_back({.id = QString::number(i), .name = "Tamu"});
    service.tamper = [](const sandbox::Request& request, sandbox::Response& response) {
        if (request.path.endsWith("/customers")) {
            Json json = *tryParseJson(response.body);
            // The service now claims 2001 pages. The customers fill two, so the third request
            // brings an empty page and the download must stop there instead of asking 1998 more
            // times.
            json["last_page"] = 2001;
            response.body = dumpJson(json);
        }
    };
    download();
    EXPECT_EQ(service.requests("/customers").size(), 3);
    EXPECT_TRUE(await(catalog->customer(store, "599")));
}

TEST_F(OfflineCatalogTest, TheIndexFindsWhatAScanOfTheRowsWould)
{
    // Chosen to trip up a text index: names that differ only in case, accented letters, a
    // character outside the basic plane, and the percent sign and underscore that SQL's LIKE
    // treats as wildcards.
    const QStringList names{"Kopi",      "kopi",      "KOPI 100%",    "Éclair", "éclair",
                            "Teh_Manis", "Teh Manis", "Gula 😀 Aren", ""};
    const auto products = [&](int first, int count, int shift) {
        // The leading text is not an object and has to be skipped without spoiling the rows behind
        // it.
        Json list = Json::array({"no object"});
        for (int i = first; i < first + count; ++i) {
            // Ids repeat after 37, so of 45 rows the last eight reuse ids 0 to 7 with another
            // product or name. Index and database must agree on which row counts.
            list.push_back({{"id", i % 37},
                            {"product_id", (i + shift) % 11},
                            {"product_name", names[(i + shift) % names.size()]},
                            {"variation_name", i % 4 == 0 ? "Merah" : "-"},
                            {"category_id", i % 3 == 0 ? Json("c") : Json()}});
        }
        return list;
    };
    const auto compare = [&](OfflineCatalog& source) {
        for (const QString name :
             {"", "kOpI", "100%", "%", "É", "_clair", "é_l", "_", "h_m", "a _ a", "a __ a", "merah_", "i merah"}) {
            // An unfiltered search has eleven products, so with a limit of 4 the third page holds
            // the last three and the fourth is empty.
            for (const CatalogSearch& search : {CatalogSearch{name}, {name, "c"}, {name, {}, 4, 3}, {name, {}, 4, 4}})
                EXPECT_EQ(found(source, search), scanned(search)) << name.toStdString();
        }
    };

    refreshWith({{"products", products(0, 45, 0)}});
    compare(*catalog);
    EXPECT_EQ(await(catalog->products(store, {.limit = 4, .page = 4})).total, 11);
    // The shift moves ids 5 to 14 to other products and names, so their old index entries must go.
    // The deletions name an id as a number, one as text and one that does not exist; id 6 is also
    // among the rows sent with them.
    refreshWith({{"products", products(5, 10, 3)}, {"deleted_products", {6, "20", "unknown"}}});
    compare(*catalog);

    // A new object has no index yet and has to build it from the database, with the same results
    // as the one updated step by step.
    const auto restarted = std::make_shared<OfflineCatalog>(rOffline, db);
    compare(*restarted);
}

TEST_F(OfflineCatalogTest, ABigShopsRowsReadInPartsKeepTheirOrderAndTheirFailures)
{
    // Enough rows to be read in several parts, with names that each part shares.
    CatalogEntries rows;
    for (int i = 0; i < 9000; ++i) {
        // Three rows in a row share a product, and names repeat after 700, so the same name turns
        // up in many places of the 9000 rows.
        const Json row{{"id", QString::number(i)},
                       {"product_id", QString::number(i / 3)},
                       {"product_name", "Barang " + QString::number(i % 700)},
                       {"barcode", "B" + QString::number(i)}};
        rows.push_back({QString::number(i), CachedVariation{row}.fullName(), {}, dumpJson(row)});
    }
    await(db->upsertCatalog(store, CatalogKind::variation, rows));
    const auto restarted = std::make_shared<OfflineCatalog>(rOffline, db);
    // Taken from the beginning, the middle and the end, to notice rows lost or shifted where parts
    // are joined.
    for (const int i : {0, 2999, 4500, 8999})
        EXPECT_EQ(await(restarted->byBarcode(store, "B" + QString::number(i)))->id(), QString::number(i));
    for (const CatalogSearch& search : {CatalogSearch{"Barang 69"}, {"", {}, 20, 30}})
        EXPECT_EQ(found(*restarted, search), scanned(search));

    // The last row by name, in the last part.
    await(db->upsertCatalog(store, CatalogKind::variation, {{"bad", "Zzz", {}, "{\"id\": "}}));
    // The damaged row is not the one asked for, yet the lookup must fail: a failure in one part
    // may not pass for a catalogue with fewer rows.
    const auto again = std::make_shared<OfflineCatalog>(rOffline, db);
    EXPECT_ANY_THROW(await(again->byBarcode(store, "B0")));
}

TEST_F(OfflineCatalogTest, TheParsedRowsThatPricingKeepsFollowTheCatalogue)
{
    const auto products = [](int count, int price) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"id", "v" + std::to_string(i)}, {"product_id", "p"}, {"sell_price", price}});
        return list;
    };
    // Returns the kept row's handle together with its price, so a test can tell a row parsed again
    // from one that was reused. The unknown id must simply be absent from the result.
    const auto priceOf = [&](const QString& id) {
        const auto found = await(catalog->variationJsons(store, {id, "unknown"}));
        EXPECT_FALSE(found.contains("unknown"));
        return found.contains(id) ? std::pair(found.at(id), textOf(*found.at(id), "sell_price"))
                                  : std::pair(nullptr, "");
    };

    refreshWith({{"products", products(1100, 1000)}});
    const auto first = priceOf("v0");
    EXPECT_EQ(first.second, "1000");
    EXPECT_EQ(priceOf("v0").first, first.first) << "parsed once while it is asked for";
    // Asking for the other 1099 rows has to push v0 out, which shows that the number of rows kept
    // is bounded.
    for (int i = 1; i < 1100; ++i)
        priceOf("v" + QString::number(i));
    const auto again = priceOf("v0");
    EXPECT_NE(again.first, first.first) << "the longest unasked rows give their place up";
    EXPECT_EQ(again.second, "1000");

    // The price changes under the same id, so a row kept from before the refresh would still say
    // 1000.
    refreshWith({{"products", products(1, 2500)}});
    EXPECT_EQ(priceOf("v0").second, "2500");
}

TEST_F(OfflineCatalogTest, TurnsCachedRowsIntoTheCashiersRecords)
{
    // The input is untidy on purpose: a quantity as text with spaces, ids as numbers, a barcode
    // that is a number, and a 7 among the units.
    refreshWith(R"({"stocks": [{"variation_id": 10, "qty": " 5.5 "}], "products": [
        {"id": 9, "product_id": "p", "product_name": "Kaos", "variation_name": "Putih", "barcode": "123"},
        {"id": 8, "barcode": 456},
        {"id": 10, "product_id": "p", "product_name": "Kaos", "variation_name": "Merah", "barcode": "123",
         "sell_price": 10000, "tax_rate": 11, "tax_type": "exclusive", "stocked": true, "sale_unit_id": "",
         "unit_id": "pcs", "units": [{"id": "pcs", "name": "Pcs"}, 7, {"id": "lsn", "value": 12, "price": 9000}]},
        {"id": 11, "product_id": "q", "product_name": "Kantong", "stocked": false}, {"id": 12, "product_id": "q", "product_name": "Kantong"}],
        "payment_methods": [{"id": 1, "name": "Kartu", "amount": "2500", "service": true}, {"id": 2, "status": false}]})"_js);

    // Two rows share this barcode. The one whose name sorts first is taken, so Merah wins over
    // Putih although it came later.
    EXPECT_EQ(await(catalog->byBarcode(store, "123"))->fullName(), "Kaos Merah");
    // A barcode sent as a number is not treated as one.
    EXPECT_FALSE(await(catalog->byBarcode(store, "456")));
    EXPECT_FALSE(await(catalog->byBarcode(store, "")));
    const ProductModel product = await(catalog->products(store, {"kaos"})).products.at(0);
    EXPECT_EQ(product.stock.orEmpty(), 5.5);
    // Nobody counts a bag's stock, so it has none: not 0, which would read as sold out.
    EXPECT_FALSE(await(catalog->products(store, {"kantong"})).products.at(0).stock);
    // The tax is exclusive, so 11% of 10000 gives 1100. The base unit without value and price gets
    // 1 and 0, and the stray 7 is left out.
    EXPECT_EQ(product.variations->at(0).toJson(), R"({"id": "10", "name": "Merah", "barcode": "123",
        "price": {"taxrate_option": true, "sell": 10000, "tax": 1100}, "stock": {"qty": 5.5, "type": true},
        "unit": {"type": true, "id": "pcs", "name": "Pcs", "subunits": [
            {"id": "pcs", "name": "Pcs", "value": 1, "price": 0}, {"id": "lsn", "name": "", "value": 12, "price": 9000}]}})"_js);
    // A payment method with status false is dropped, while one without a status counts as active.
    ASSERT_EQ(catalog->payments(store).size(), 1);
    EXPECT_EQ(catalog->payments(store)[0].toJson(),
              R"({"id": "1", "name": "Kartu", "amount": 2500, "service": true, "status": true})"_js);
}

TEST_F(OfflineCatalogTest, AnUnreadableAnswerLeavesTheCopyAsItWas)
{
    download();
    // Makes the copy stale first, so that a failed refresh which wrongly renewed its age would
    // show in the state below.
    advance(25h);
    for (const QByteArray body :
         {"", "[]", "<html>", R"({"products": [{"id": 1}, {"id": 2)", R"({"products": [{"id": 1},]})",
          R"({"products": [{"id": 1} {"id": 2}]})", R"({"products" [], "a": 1})", R"({"products": [{"id": 1]}})",
          R"({"a": 1} {"b": 2})", R"({"products": 5})"}) {
        service.inject(Fault::answer("/offline/catalog", sandbox::Response::raw(200, body)).once());
        EXPECT_EQ(failureOf(catalog->refresh(store)).message, ParseFailure().message) << body.constData();
    }
    // A failure must also end the refresh, or the catalogue would seem busy for good.
    EXPECT_FALSE(catalog->refreshing());
    EXPECT_EQ(catalog->state(), CacheAge::stale);
    EXPECT_TRUE(await(catalog->variation(store, "variation-1")));

    // Brackets, commas, colons and escaped quotes stand inside the strings here, and the id ends
    // in an escaped backslash. A reader that looks for the ends of rows without following strings
    // and escapes would cut them in the wrong place.
    const QByteArray awkward = R"( { "a\"," : "}" , "products" : [ {"id": "]\\", "barcode": ",:\""} ] } )";
    service.inject(Fault::answer("/offline/catalog", sandbox::Response::raw(200, awkward)));
    await(catalog->refresh(store));
    EXPECT_EQ(await(catalog->byBarcode(store, ",:\""))->id(), "]\\");
}

TEST_F(OfflineCatalogTest, OnlyADownloadMovesTheStockCursorBack)
{
    download();
    sell("a");
    remote().changeStock("variation-1", -8);
    await(catalog->refreshStocks(store));
    // The stock shown is the service's count less what unsent sales took: 40 there and one sold
    // here leave 39.
    EXPECT_EQ(stockOf("variation-1"), 39);
    EXPECT_EQ(await(catalog->stockCursor(store)), 2);

    // The older cursor 1 comes with a row that is applied, but the cursor stays at 2.
    await(catalog->applyStocks(store, R"([{"variation_id": "variation-2", "qty": 3}])"_js, 1));
    EXPECT_EQ(stockOf("variation-2"), 3);
    EXPECT_EQ(await(catalog->stockCursor(store)), 2);

    refreshWith(R"({"stocks": [], "stock_cursor": 1})"_js);
    // The download brought no stock rows, so the count starts at 0 and the unsent sale still takes
    // one off.
    EXPECT_EQ(stockOf("variation-1"), -1);
    EXPECT_EQ(await(catalog->stockCursor(store)), 1);
}

TEST_F(OfflineCatalogTest, AnOldCopyFirstRefusesAShiftAndThenSelling)
{
    service.inject(Fault::down());
    EXPECT_EQ(failureOf<ClientFailure>(catalog->ensureFreshForShift(store)).message,
              "Katalog offline belum diunduh. Hubungkan ke server sebelum membuka shift.");
    EXPECT_EQ(catalog->offlineRefusal(), "Katalog offline belum diunduh. Hubungkan ke server sekali dulu.");

    service.recover();
    remote().catalog.settings.shiftCacheHours = 30;
    await(catalog->ensureFreshForShift(store));
    // The guard is closed before the service goes away, so the copy can age without its probes.
    guard->onClose();
    service.inject(Fault::down());
    // The new object must take the age of the copy and the limit of 30 hours from the database.
    catalog = std::make_shared<OfflineCatalog>(rOffline, db);

    advance(24h);
    await(catalog->ensureFreshForShift(store));
    EXPECT_EQ(catalog->state(), CacheAge::fresh);
    // Now 72 hours have passed in all. That is over the 30 hours for opening a shift, but selling
    // is refused only beyond 72, hence the extra millisecond below.
    advance(48h);
    EXPECT_EQ(failureOf(catalog->ensureFreshForShift(store)).message,
              "Katalog offline lebih dari 30 jam. Perbarui katalog sebelum membuka shift.");
    EXPECT_FALSE(catalog->offlineRefusal());
    advance(1ms);
    EXPECT_EQ(catalog->offlineRefusal(), "Data offline lebih dari 72 jam. Sinkronkan dulu sebelum berjualan offline.");
}

TEST_F(OfflineCatalogTest, AClockMovedBackMakesNoCopyFresh)
{
    download();
    service.inject(Fault::down());
    const QDateTime synced = QDateTime::fromMSecsSinceEpoch(Clock::nowMs());
    struct Case {
        Duration back;
        CacheAge state;
    };
    // A copy from the future has a negative age, which a simple comparison would call fresh until
    // the clock caught up. Up to five minutes are put down to small corrections of the clock;
    // beyond that the copy counts as expired.
    for (const Case& moved : {Case{2min, CacheAge::fresh}, Case{5min, CacheAge::fresh}, Case{6min, CacheAge::expired},
                              Case{std::chrono::days(30), CacheAge::expired}}) {
        // Counted from the time of the download in each case, so the moves do not add up. The last
        // leaves the clock thirty days back for the checks below.
        clock.set(synced.addMSecs(-moved.back.count()));
        EXPECT_EQ(catalog->state(), moved.state) << moved.back.count();
    }
    EXPECT_EQ(catalog->offlineRefusal(), "Data offline lebih dari 72 jam. Sinkronkan dulu sebelum berjualan offline.");
    EXPECT_EQ(failureOf(catalog->ensureFreshForShift(store)).message,
              "Katalog offline lebih dari 24 jam. Perbarui katalog sebelum membuka shift.");

    // A contact made on the clock as it now stands gives the copy an age again.
    service.recover();
    await(catalog->refresh(store));
    EXPECT_EQ(catalog->state(), CacheAge::fresh);
}

TEST_F(OfflineCatalogTest, AShiftDoesNotRideOnAnotherStoresRefresh)
{
    await(catalog->load(store));
    // Left running on purpose. Opening the shift must not take the other store's refresh for its
    // own, so the last catalogue request has to carry this store's id.
    const auto other = catalog->refresh("store-2");
    await(catalog->ensureFreshForShift(store));
    EXPECT_TRUE(await(other));
    EXPECT_EQ(lastRequest("/catalog").headers.value("Storeid"), store);
    EXPECT_EQ(catalog->state(), CacheAge::fresh);
}

} // namespace
} // namespace dg::test
