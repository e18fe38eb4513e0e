/*
 * Prices, checks and stores sales made without the service. quote collects the variations, the
 * customer and the settings from the catalogue copy and hands them to OfflinePricing; preview
 * turns the outcome into text for display, and save quotes once more before it queues the sale.
 * Only save writes, and the row gets its number while it is being enqueued. The store must have
 * been loaded or refreshed first, or quote refuses.
 */
#include "core/offline/offline_sales.h"

#include "base/iso_time.h"

#include <set>

namespace dg {
namespace {

QString refusalText(const QString& kind)
{
    const QHash<QString, QString> texts{
        {"unit", "Satuan produk ini tidak ada di katalog offline."},
        {"discount", "Diskon ini tidak ada di katalog offline atau sudah berakhir."},
        {"additional", "Biaya tambahan ini tidak ada di katalog offline."},
        {"payment_method", "Metode bayar ini tidak ada di katalog offline."},
    };
    // Kinds without an entry, among them the "product" that quote passes, get the text about a
    // missing product.
    return texts.value(kind, "Produk ini belum ada di katalog offline. Sinkronkan katalog saat online.");
}

// Ids left out become empty strings, and tax and service are on only when the request says true,
// so an unset flag counts as off. The customer's level is not known here; quote adds it after the
// lookup.
OfflineCart cartOf(const EnPricingPreviewParam& request)
{
    const auto id = [](const std::optional<QString>& text) { return text.value_or(QString()); };
    OfflineCart cart{.customer = {.id = id(request.customerId)},
                     .discountId = id(request.discountId),
                     .additionalId = id(request.additionalId),
                     .paymentMethodId = id(request.paymentMethodId),
                     .paid = OfflinePricing::parse(request.amount),
                     .shipping = OfflinePricing::parse(request.shipping),
                     .tax = request.tax == true,
                     .service = request.service == true};
    for (const EnPreviewLine& line : request.items)
        cart.items.push_back({line.key, line.id, OfflinePricing::parse(line.qty), id(line.unit)});
    return cart;
}

/// Its offline number is filled in when the sale gets one.
Json payloadOf(const OfflineSale& sale, const QDateTime& soldAt, const QString& deviceCode, qint64 catalogVersion)
{
    Json payload = sale.request.toSaleJson(sale.priced);
    // Vouchers and points are not counted in an offline price, so the stored sale must not claim
    // them.
    for (const char* onlineOnly : {"id", "voucher", "exchange_point", "declined"})
        payload.erase(onlineOnly);
    payload["hold_transaction"] = false;
    payload["payment_information"] = {
        {"is_cicilan", false}, {"payment_methode", sale.method.id.plain()}, {"amount", sale.amount}};
    payload["client_id"] = sale.clientId;
    // Written in UTC, so the moment does not depend on the zone the device is set to.
    payload["sold_at"] = isoTime(soldAt.toUTC());
    payload["offline_no"] = nullptr;
    payload["device_code"] = deviceCode;
    payload["shift_id"] = sale.shiftId;
    payload["total"] = sale.priced.total;
    payload["catalog_version"] = catalogVersion;
    return payload;
}

} // namespace

Task<OfflineQuote> OfflineSales::quote(QString storeId, EnPricingPreviewParam request, QDateTime at)
{
    // An empty object is what storeSettings gives when no blob is held for the store.
    if (catalog->storeSettings(storeId).empty())
        throw ClientFailure("Katalog offline belum diunduh untuk toko ini.");

    // The database's thread looks the customer up while the lines are found.
    std::optional<Task<std::optional<Json>>> customer;
    if (request.customerId) {
        customer = catalog->customer(storeId, *request.customerId);
        // A missing product ends the quote before this task is awaited, and its failure would then
        // have nobody to go to.
        customer->ignoreFailure();
    }
    std::vector<QString> ids;
    ids.reserve(request.items.size());
    for (const EnPreviewLine& line : request.items)
        ids.push_back(line.id);
    const auto variations = co_await catalog->variationJsons(storeId, ids);
    // Compared with the distinct ids, because a cart may hold one variation on several lines: A, A
    // and B need two entries. Fewer means that at least one product is not in the copy.
    if (variations.size() != std::set(ids.begin(), ids.end()).size())
        throw ClientFailure(refusalText("product"), 404);

    OfflineCart cart = cartOf(request);
    if (customer) {
        // A customer who is not found does not stop the sale; it is priced without a level.
        if (const auto found = co_await *customer)
            cart.customer.levelId = textOf(*found, "customer_level_id");
    }

    try {
        // The settings, lists and rules are fetched here, after the last wait, because a refresh
        // during a wait may replace the blob that these references point into.
        co_return OfflinePricing::fromCatalog(cart,
                                              {.settings = catalog->storeSettings(storeId),
                                               .discounts = catalog->list(storeId, "discounts"),
                                               .additionalCosts = catalog->list(storeId, "additional_costs"),
                                               .paymentMethods = catalog->list(storeId, "payment_methods"),
                                               .rules = catalog->promoRules(storeId),
                                               .variations = variations},
                                              at);
    } catch (const OfflinePricingRefusal& refusal) {
        throw ClientFailure(refusalText(refusal.kind), 422);
    }
}

Task<PricingPreviewResult> OfflineSales::preview(QString storeId, EnPricingPreviewParam request)
{
    const OfflineQuote quoted = co_await quote(storeId, std::move(request));
    // The offline flag is more than a label: save refuses a sale whose priced result lacks it.
    PricingPreviewResult result{.subtotal = quoted.subtotal.toString(),
                                .discount = quoted.discount.toString(),
                                .tax = quoted.tax.toString(),
                                .service = quoted.service.toString(),
                                .total = quoted.total.toString(),
                                .automatic = quoted.automatic.toString(),
                                .additional = quoted.additional.toString(),
                                .shipping = quoted.shipping.toString(),
                                .paymentFee = quoted.paymentFee.toString(),
                                .offline = true,
                                .offlineNote = "Harga offline: promo otomatis dari katalog tetap dihitung; voucher, "
                                               "tukar poin, dan hadiah produk tidak berlaku sampai server kembali."};
    for (const OfflineLineQuote& line : quoted.lines)
        result.lines.push_back({line.key, line.unitPrice.toString(), line.subtotal.toString()});
    for (const PromoApplied& entry : quoted.applied)
        result.applied.push_back({entry.ruleId, entry.type, entry.amount.toString()});
    co_return result;
}

// Only warns and refuses nothing. It adds up what the cart takes of each variation and compares
// the sum with the stock less unsent sales.
Task<QStringList> OfflineSales::stockWarnings(QString storeId, EnPricingPreviewParam request)
{
    struct Sold {
        QString id;
        QString name;
        Decimal qty;
    };
    const AvailableStock available = co_await catalog->available(storeId);
    std::vector<Sold> sold;
    for (const EnPreviewLine& line : request.items) {
        const auto variation = co_await catalog->variation(storeId, line.id);
        // What is unknown or not counted cannot be said to run short.
        if (!variation || !variation->stocked())
            continue;
        // Lines of one variation are added up, since each alone may fit: 6 and 6 against a stock
        // of 10 must warn as 12.
        auto entry = std::ranges::find(sold, line.id, &Sold::id);
        if (entry == sold.end())
            entry = sold.insert(entry, {line.id, variation->fullName()});
        // Sums are in base units: 2 boxes of 12 take 24. A unit that is not found counts as 1.
        const auto unit = variation->unit(line.unit);
        entry->qty += OfflinePricing::parse(line.qty) * (unit ? unit->value.toDecimal() : 1);
    }

    QStringList warnings;
    for (const auto& [id, name, qty] : sold) {
        // Selling exactly what is left gives no warning.
        if (const Decimal stock = available[id]; qty > stock)
            warnings.append(name + " (stok " + stock.toString() + ", dijual " + qty.toString() + u')');
    }
    co_return warnings;
}

Task<OutboxRow> OfflineSales::save(OfflineSale sale)
{
    if (!sale.priced.offline)
        throw ClientFailure("Harga belum dihitung offline.");
    if (sale.request.hold)
        throw ClientFailure("Simpan pesanan (hold) tidak tersedia saat offline.");

    const QString deviceCode = co_await db->deviceCode();
    // Read beside the quote's own lookups, so that the cashier waits for one trip to the database's thread before the
    // commit and not two.
    const auto askedVersion = catalog->version(sale.storeId);
    askedVersion.ignoreFailure();
    // One moment serves the quote, the payload, the receipt and the row, so promos are judged by
    // the same time that is stored as the time of sale.
    const QDateTime now = Clock::now();
    const OfflineQuote quoted = co_await quote(sale.storeId, sale.request, now);
    const qint64 version = co_await askedVersion;

    std::vector<StockLine> stock;
    stock.reserve(quoted.lines.size());
    // Base quantities, not those typed in: one box of 12 takes 12 from the stock.
    for (const OfflineLineQuote& line : quoted.lines)
        stock.push_back({line.variationId, line.baseQty});
    // The row's total is the one in sale.priced, as in the payload, while the receipt takes its
    // amounts from the quote just made.
    OutboxRow row{.clientId = sale.clientId,
                  .storeId = sale.storeId,
                  .total = sale.priced.total,
                  .shiftId = sale.shiftId,
                  .payload = payloadOf(sale, now, deviceCode, version),
                  .receipt = receiptContent(sale, quoted, member(catalog->storeSettings(sale.storeId), "receipt"), now),
                  .soldAt = now,
                  .createdAt = now};
    // Called once, on the database's thread, so the row moves there whole.
    auto numbered = [row = std::move(row), deviceCode](qint64 sequence) mutable {
        OutboxRow stored = std::move(row);
        // The sequence is known only now, so the payload and the receipt were built with a null in
        // its place, and all three get the same text here. On device A1, sequence 42 gives
        // OFF-A1-000042; a number longer than six digits is kept whole.
        stored.offlineNo = "OFF-" + deviceCode + u'-' + QString::number(sequence).rightJustified(6, u'0');
        stored.payload["offline_no"] = stored.offlineNo;
        stored.receipt["no_ref"] = stored.offlineNo;
        return stored;
    };
    co_return co_await db->enqueue(std::move(numbered), std::move(stock), sale.hold);
}

} // namespace dg
