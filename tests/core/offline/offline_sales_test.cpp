/*
 * Checks that a sale made without the service costs the same as with it, and that it is stored
 * completely or not at all. The preview under test wraps the HTTP one and turns to the downloaded
 * catalogue when the service fails, so most tests download first and then inject a fault. Saving
 * puts a row with a payload and a receipt into the outbox, and such unsent rows lower the stock
 * that later sales see.
 */
#include "core/offline/pricing_preview.h"
#include "support/offline_test.h"

namespace dg::test {
namespace {

struct OfflineSalesTest : OfflineTest {
    /// Two crates of water and three bottles, for a wholesale customer, with every option.
    static EnPricingPreviewParam water()
    {
        // The first line is sold by the crate and the second by the piece. Both are the same
        // variation, so prices by quantity and stock have to add them up.
        return {.items = {{"a", "variation-2", "product-2", "2", "unit-dus"}, {"b", "variation-2", "product-2", "3"}},
                .customerId = "customer-3",
                .tax = true,
                .service = true,
                .shipping = "8000",
                .discountId = "discount-percent",
                .additionalId = "cost-fixed",
                .paymentMethodId = "payment-debit",
                .amount = "200000"};
    }

    std::shared_ptr<PricingPreview> pricing = std::make_shared<OfflineAwarePricingPreview>(
        std::make_shared<HttpPricingPreview>(api), sales, guard, currentStore);
};

TEST_F(OfflineSalesTest, ChargesOfflineWhatTheServiceCharges)
{
    // The session and the downloaded catalogue must name the same store, or there would be nothing
    // to price from offline.
    session->store = "store-2";
    download("store-2");
    const PricingPreviewResult online = await(pricing->preview(water()));
    EXPECT_FALSE(online.offline);
    // 48 × 3.325 + 3 × 3.350, less 5 %, with 11 % tax, 2 % service, packing, shipping and the card's fee.
    EXPECT_EQ(online.total, "193118");

    service.inject(Fault::status("/preview", 503));
    PricingPreviewResult offline = await(pricing->preview(water()));
    // Each exchange checks a mark of the offline answer and clears it, so that the comparison
    // below covers everything else in the result.
    EXPECT_TRUE(std::exchange(offline.offline, false));
    EXPECT_TRUE(std::exchange(offline.offlineNote, std::nullopt));
    EXPECT_EQ(offline, online);

    await(pricing->preview(water()));
    // The first preview and the one that got the 503 reached the service. The third did not,
    // because by then the guard held it unreachable.
    EXPECT_EQ(service.requests("/preview").size(), 2);
}

// A 422 is the service's own answer and must reach the caller. Only an unreachable service is
// replaced by the catalogue, and then only when a store is chosen.
TEST_F(OfflineSalesTest, ARefusalOrAMissingStoreIsNotPricedOffline)
{
    download();
    service.inject(Fault::status("/preview", 422));
    EXPECT_EQ(failureOf(pricing->preview(coffee())).statusCode, 422);

    service.inject(Fault::down());
    session->store.reset();
    failureOf<ConnectionFailure>(pricing->preview(coffee()));
}

TEST_F(OfflineSalesTest, SavesThePayloadAndTheReceipt)
{
    download();
    EnPricingPreviewParam request = coffee();
    // Bill, voucher, exchanges and declined gifts are set to show that they do not find their way
    // into the payload.
    request.billId = "bill";
    request.voucherCode = "HEMAT";
    request.exchanges = {{"mug"}};
    request.declined = {"gift"};
    request.discountId = "discount-fixed";
    request.items.push_back({"b", "variation-2", "product-2", "1", "unit-dus"});
    OfflineSale sale = paid("key", request);
    sale.cashier = "Sari";
    sale.shiftId = "shift";
    await(sales->save(sale));

    OutboxRow row = await(db->outboxRow("key")).value();
    const QString device = await(db->deviceCode());
    // The device code is not known beforehand, so it is put in for DEVICE. Parsing and dumping the
    // expected text gives it the same layout as the stored one.
    const auto expected = [&](QString text) { return dumpJson(parseJson(text.replace("DEVICE", device).toUtf8())); };
    // A crate costs 24 × 3325 = 79800. With the coffee at 23500 that makes 103300, and the fixed
    // discount of 2000 leaves 101300. The price in the payload stays per base unit, 3325.
    EXPECT_EQ(dumpJson(row.payload), expected(R"({
        "items": [{"id": "variation-1", "product_id": "product-1", "qty": "1", "price": "23500"},
                  {"id": "variation-2", "product_id": "product-2", "qty": "1", "unit": "unit-dus", "price": "3325"}],
        "hold_transaction": false, "tax": false, "service": false, "shipping": null,
        "discount": {"id": "discount-fixed", "type": "fixed", "amount": 0}, "additional": {"type": "number", "amount": 0},
        "payment_information": {"is_cicilan": false, "payment_methode": "payment-cash", "amount": "50000"},
        "client_id": "key", "sold_at": "2026-03-20T03:30:00.000Z", "offline_no": "OFF-DEVICE-000001",
        "device_code": "DEVICE", "shift_id": "shift", "total": "101300", "catalog_version": 1})"));
    // The payload gives the time in UTC, 03:30, and the receipt in the shop's time, 10:30.
    EXPECT_EQ(dumpJson(row.receipt), expected(R"({
        "store_name": "Toko Sari Makmur", "store_address": "Jl. Melati No. 12, Bandung", "store_phone": "02270001234",
        "no_ref": "OFF-DEVICE-000001", "date": "2026-03-20T10:30:00.000", "cashier": "Sari", "customer": null,
        "items": [{"name": "Kopi Bubuk", "qty": 1, "unit": "Pcs", "price": 23500.0, "subtotal": 23500.0}],
        "subtotal": 103300.0, "tax": 0.0, "service": 0.0, "shipping": 0.0, "total": 101300.0, "additional": 0.0,
        "discount": 2000.0, "payments": [{"name": "Tunai", "amount": 50000}], "change": 0})"));
    // The unsent sale already lowers the stock, counted in base units: one crate takes 24.
    EXPECT_EQ(await(catalog->available(store))["variation-2"], 240 - 24);

    const EnReceiptData receipt = OfflineSales::receipt(row, {});
    EXPECT_EQ(receipt.number, row.offlineNo);
    EXPECT_EQ(receipt.date, Clock::now());
    EXPECT_EQ(receipt.total.value(), 101300.0);
    EXPECT_EQ(receipt.items.at(0).price.value(), 23500.0);
    EXPECT_EQ(receipt.payments.at(0).amount.value(), 50000.0);
    // Once the server has given an invoice number it comes first, with the offline number kept in
    // brackets so that a printed receipt can still be found.
    row.serverInvoice = "INV-1";
    EXPECT_EQ(OfflineSales::receipt(row, {}).number, "INV-1 (" + row.offlineNo + ")");
}

// Every case starts from a sale that could be saved and spoils one thing. The message must name
// that one, and at the end the outbox must be empty.
TEST_F(OfflineSalesTest, StoresNothingThatItCannotPrice)
{
    EXPECT_EQ(failureOf(sales->preview(store, coffee())).message, "Katalog offline belum diunduh untuk toko ini.");
    download();
    const std::pair<std::function<void(OfflineSale&)>, QString> cases[]{
        {[](auto& sale) { sale.priced.offline = false; }, "Harga belum dihitung offline."},
        {[](auto& sale) { sale.request.hold = true; }, "Simpan pesanan (hold) tidak tersedia saat offline."},
        {[](auto& sale) { sale.request.items[0].id = "new"; },
         "Produk ini belum ada di katalog offline. Sinkronkan katalog saat online."},
        {[](auto& sale) { sale.request.items[0].unit = "new"; }, "Satuan produk ini tidak ada di katalog offline."},
        {[](auto& sale) { sale.request.paymentMethodId = "new"; }, "Metode bayar ini tidak ada di katalog offline."},
    };
    for (const auto& [spoil, message] : cases) {
        // Built anew each time, so that one case's damage does not reach the next.
        OfflineSale sale = paid("key");
        spoil(sale);
        EXPECT_EQ(failureOf<ClientFailure>(sales->save(sale)).message, message);
    }
    EXPECT_EQ(await(db->unsentCount()), 0);
}

TEST_F(OfflineSalesTest, WarnsOnceForEachTrackedVariationThatRunsShort)
{
    // Without stock tracking, even 999 pieces give no warning.
    remote().catalog.variations[0].stocked = false;
    // Water asks for 2 × 24 + 3 = 51 pieces, so 71 are enough for one such sale but not for two.
    remote().catalog.variations[1].stock = 71;
    download();
    EnPricingPreviewParam request = water();
    request.items.push_back({"c", "variation-1", "product-1", "999"});
    EXPECT_EQ(await(sales->stockWarnings(store, request)), QStringList());

    sell("a", request);
    // The first sale left 71 - 51 = 20. Crates and bottles share a variation and give one warning
    // with their sum, not one per line.
    EXPECT_EQ(await(sales->stockWarnings(store, request)),
              QStringList{"Air Mineral Tirta Embun 600 ml (stok 20, dijual 51)"});
}

} // namespace
} // namespace dg::test
