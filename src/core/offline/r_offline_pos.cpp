/*
 * Answers the cashier's reads from the service or from the device, and forwards everything else to
 * the service. Each read hands `read` two sources, and it alone decides which one is asked and in
 * what order. Some online answers are stored per store as JSON text, and `kept` turns them back
 * into records when the service is away. The other offline answers are built from the catalogue,
 * and a missing catalogue or stored answer shows as a failure that `read` can act on.
 */
#include "core/offline/r_offline_pos.h"

#include "core/network/connectivity_guard.h"
#include "core/offline/offline_catalog.h"

namespace dg {
namespace {

constexpr int pageSize = 20;
constexpr int suggestionCount = 10;

// The store is part of the key, so one store's answers are not served in another: store "7" and
// name "setting" give "resp:7:setting".
QString keptKey(const QString& store, const QString& name)
{
    return "resp:" + store + u':' + name;
}

QString keptText(const Json& answer)
{
    return QString::fromUtf8(dumpJson(answer));
}

} // namespace

ROfflinePos::ROfflinePos(std::shared_ptr<RPos> online, std::shared_ptr<OfflineCatalog> catalog,
                         std::shared_ptr<ConnectivityGuard> guard, std::shared_ptr<OfflineDb> db, CurrentStore storeId)
    : online_(std::move(online)),
      catalog_(std::move(catalog)),
      guard_(std::move(guard)),
      db_(std::move(db)),
      storeId_(std::move(storeId))
{}

// Both sources are taken by value, because the callers return at once and the coroutine must own
// the lambdas until it ends. Those lambdas hold `this`, so the repository has to outlive the task.
template <class Online, class Offline>
std::invoke_result_t<Online> ROfflinePos::read(Online online, Offline offline, QString keepAs)
{
    const auto store = storeId_();
    // Without a store there is no key to read or keep an answer under, so the service is asked and
    // its failure passes on.
    if (!store)
        co_return co_await online();

    if (!guard_->isOnline()) {
        try {
            co_return co_await offline(*store);
        } catch (const ClientFailure&) {
            // A refusal is itself an answer, such as the 422 that `offlineScan` throws for an
            // unknown barcode, so the service is not asked after it.
            throw;
        } catch (const Failure&) {
            // The device has nothing to give, and the service may be back.
        }
    }
    // The failure is held in `answer` and not caught, because a coroutine cannot await inside a
    // catch handler and the fallback has to.
    auto answer = co_await attempt(guard_->whileReachable(online()));
    // Only an unreachable service leads to the device's data; any other failure is thrown on
    // below. If the device began offline, `offline` now runs a second time, and this time its
    // failure reaches the caller.
    if (isServerUnreachable(answer.error))
        co_return co_await offline(*store);
    if (!answer)
        std::rethrow_exception(answer.error);
    // Has to come before the answer is moved out. The result of the write is dropped, so a full or
    // broken database does not cost the cashier an answer that has already arrived.
    if (!keepAs.isEmpty())
        co_await attempt(db_->setValue(keptKey(*store, keepAs), keptText(answer->toJson())));
    co_return std::move(*answer);
}

template <class Record>
Task<Record> ROfflinePos::kept(QString store, QString name)
{
    const auto text = co_await db_->getValue(keptKey(store, name));
    // Nothing kept and a damaged text are told apart: `offlineCustomers` carries on after the
    // first and lets the second through.
    if (!text)
        throw ConnectionFailure();
    try {
        co_return Record::fromJson(parseJson(text->toUtf8()));
    } catch (const JsonError&) {
        throw DatabaseFailure();
    }
}

Task<SettingPosModel> ROfflinePos::getSettingPos()
{
    return read([this] { return online_->getSettingPos(); }, std::bind_front(&ROfflinePos::offlineSetting, this),
                "setting");
}

Task<SettingPosModel> ROfflinePos::offlineSetting(QString store)
{
    // The kept answer comes first, and the catalogue's settings stand in for it. If those are
    // empty too, the first failure is thrown on, so that missing settings do not pass for tax and
    // service switched off.
    try {
        co_return co_await kept<SettingPosModel>(store, "setting");
    } catch (const Failure&) {
        if (catalog_->storeSettings(store).empty())
            throw;
    }
    const Json& settings = catalog_->storeSettings(store);
    co_return SettingPosModel{.taxOn = isTrue(member(settings, "tax_on")),
                              .serviceOn = isTrue(member(settings, "service_on")),
                              .priceEdit = isTrue(member(settings, "price_edit")),
                              .tax = ifNumber(member(settings, "tax")),
                              .service = ifNumber(member(settings, "service")),
                              .additionalCosts = catalog_->additionalCosts(store)};
}

Task<CategoriesResponseModel> ROfflinePos::getCategories(CategoryQuery query)
{
    // The query shapes only the online request; offline the last kept answer comes back as it was.
    return read([this, query] { return online_->getCategories(query); },
                [this](const QString& store) { return kept<CategoriesResponseModel>(store, "categories"); },
                "categories");
}

Task<ShiftsSummaryResponseModel> ROfflinePos::getShiftSummary()
{
    return read([this] { return online_->getShiftSummary(); },
                [this](const QString& store) { return kept<ShiftsSummaryResponseModel>(store, "shift"); }, "shift");
}

Task<ProductResponseModel> ROfflinePos::getProducts(ProductQuery query)
{
    // Set before the lambdas copy the query, so that online and offline pages have the same size
    // and page numbers mean the same in both.
    query.limit = pageSize;
    query.mustStock = true;
    return read([this, query] { return online_->getProducts(query); },
                [this, query](const QString& store) { return offlineProducts(store, query); });
}

Task<ProductResponseModel> ROfflinePos::offlineProducts(QString store, ProductQuery query)
{
    // An empty page would read as "no such product", so a catalogue that was never loaded is
    // reported as a lost connection.
    if (catalog_->state() == CacheAge::none)
        throw ConnectionFailure();
    // These values are matched by position, so their order must follow the fields of the
    // catalogue's query.
    ProductPage page = co_await catalog_->products(store, {query.name, query.category, query.limit, query.page});
    co_return ProductResponseModel{std::move(page.products), Number(page.total)};
}

Task<SuggestionResponseModel> ROfflinePos::getSuggestion(QString name)
{
    return read([this, name] { return online_->getSuggestion(name); },
                [this, name](const QString& store) { return offlineSuggestions(store, name); });
}

Task<SuggestionResponseModel> ROfflinePos::offlineSuggestions(QString store, QString name)
{
    // Uses the same catalogue search as the product list, but asks for 10 matches and passes on
    // only id and name.
    const ProductPage page = co_await catalog_->products(store, {.name = name, .limit = suggestionCount});
    std::vector<SuggestionModel> suggestions;
    suggestions.reserve(page.products.size());
    for (const ProductModel& product : page.products)
        suggestions.push_back({product.id, product.name});
    co_return SuggestionResponseModel{std::move(suggestions)};
}

Task<ScanBarcodeResponseModel> ROfflinePos::scanBarcode(QString barcode)
{
    return read([this, barcode] { return online_->scanBarcode(barcode); },
                [this, barcode](const QString& store) { return offlineScan(store, barcode); });
}

Task<ScanBarcodeResponseModel> ROfflinePos::offlineScan(QString store, QString barcode)
{
    if (catalog_->state() == CacheAge::none)
        throw ConnectionFailure();
    const auto variation = co_await catalog_->byBarcode(store, barcode);
    // Thrown as a client failure, so that `read` passes it on and does not take it for a device
    // with nothing to give.
    if (!variation)
        throw ClientFailure("Maaf, Produk dengan barcode " + barcode + " Tidak tersedia", 422);

    const Decimal left = (co_await catalog_->available(store))[variation->id()];
    // A stocked variation needs at least one whole unit: with 0.5 left the answer is empty, which
    // is no failure. A variation without stock keeping passes whatever `left` says.
    if (variation->stocked() && left < 1)
        co_return ScanBarcodeResponseModel();
    const ProductVariationsModel model = variation->toModel(left);
    co_return ScanBarcodeResponseModel{ScanBarcodeModel{.id = model.id,
                                                        .name = model.name,
                                                        .fullName = variation->fullName(),
                                                        .productId = variation->productId(),
                                                        .barcode = model.barcode,
                                                        .price = model.price,
                                                        .stock = model.stock,
                                                        .unit = model.unit}};
}

Task<CustomersResponseModel> ROfflinePos::getCustomers(CustomerQuery query)
{
    query.limit = pageSize;
    // The online side goes through `onlineCustomers`, which also keeps the default customer. A
    // missing name becomes an empty one, which offline means the unfiltered list.
    return read(
        [this, query] { return onlineCustomers(query); },
        [this, query](const QString& store) { return offlineCustomers(store, query.name.value_or(QString())); });
}

Task<CustomersResponseModel> ROfflinePos::onlineCustomers(CustomerQuery query)
{
    // Read before the request is awaited, so that a change of store in the meantime does not file
    // the customer under the new one.
    const auto store = storeId_();
    const CustomersResponseModel answer = co_await online_->getCustomers(query);
    const auto& customers = answer.customers.orEmpty();
    const auto standard = std::ranges::find_if(customers, [](const CustomerModel& c) { return c.isDefault.orEmpty(); });
    // Kept for the offline road only: the online answer stands without it.
    if (store && standard != customers.end())
        co_await attempt(db_->setValue(keptKey(*store, "default_customer"), keptText(standard->toJson())));
    co_return answer;
}

Task<CustomersResponseModel> ROfflinePos::offlineCustomers(QString store, QString name)
{
    std::vector<CustomerModel> customers = co_await catalog_->customers(store, name);
    try {
        // Only the unfiltered list gets the default customer on top; a search shows what the
        // catalogue matched.
        if (name.isEmpty()) {
            const auto standard = co_await kept<CustomerModel>(store, "default_customer");
            // Its catalogue copy is removed before the kept one is put first, or the customer
            // would appear twice.
            std::erase_if(customers, [&](const CustomerModel& c) { return c.id.plain() == standard.id.plain(); });
            customers.insert(customers.begin(), standard);
        }
    } catch (const ConnectionFailure&) {
        // None was kept.
    }
    co_return CustomersResponseModel{std::move(customers)};
}

Task<PosPaymentResponseModel> ROfflinePos::getPayments()
{
    // The catalogue gives these values without waiting, so they are wrapped in a finished task,
    // since `read` awaits both sources.
    return read([this] { return online_->getPayments(); },
                [this](const QString& store) { return ready(PosPaymentResponseModel{catalog_->payments(store)}); });
}

Task<DiscountsResponseModel> ROfflinePos::getDiscounts()
{
    return read([this] { return online_->getDiscounts(); },
                [this](const QString& store) { return ready(DiscountsResponseModel{catalog_->discounts(store)}); });
}

Task<ListOrderResponseModel> ROfflinePos::getHoldBills(HoldBillQuery query)
{
    return read([this, query] { return online_->getHoldBills(query); },
                [](const QString&) {
                    // Held bills are not kept on the device. The list and the count are filled in
                    // all the same, so that the caller meets an empty page and not absent fields.
                    ListOrderResponseModel none;
                    none.transactions.emplace();
                    none.totalRows.emplace(0);
                    return ready(none);
                });
}

// From here on each call goes straight to the service, also while the guard reports offline, and
// its failure reaches the caller unchanged. Nothing is queued or kept.
Task<VoucherResponseModel> ROfflinePos::checkVoucher(Json body)
{
    return online_->checkVoucher(std::move(body));
}

Task<ExchangeResponseModel> ROfflinePos::getExchangeItems(std::optional<QString> levelId)
{
    return online_->getExchangeItems(levelId);
}

Task<SaleResult> ROfflinePos::createTransaction(Json body, QString idempotencyKey)
{
    return online_->createTransaction(std::move(body), idempotencyKey);
}

Task<BillDetailResponseModel> ROfflinePos::getBillDetail(QString id)
{
    return online_->getBillDetail(id);
}

Task<MainStatusModel> ROfflinePos::removeBill(QString id)
{
    return online_->removeBill(id);
}

Task<MainStatusModel> ROfflinePos::openShift(QString amount)
{
    return online_->openShift(amount);
}

Task<MainStatusModel> ROfflinePos::closeShift(QString amount, int pendingOffline)
{
    return online_->closeShift(amount, pendingOffline);
}

} // namespace dg
