#include "feature/pos_cashier/controller/c_pos_cashier.h"

#include "base/decimal.h"
#include "base/json.h"
#include "base/random.h"
#include "base/worker.h"
#include "core/offline/pricing_preview.h"
#include "core/storage/database_helper.h"
#include "core/utils/formatter.h"
#include "core/widget/w_snack_bar.h"
#include "feature/main/main_route.h"
#include "feature/main/session/c_main.h"

namespace dg {
namespace {

constexpr int maxQty = 1000;

std::optional<VariationSubunitModel> defaultUnit(const ProductVariationsModel& variation)
{
    const VariationUnitModel& unit = variation.unit.orEmpty();
    for (const VariationSubunitModel& node : unit.subunits.orEmpty())
        if (node.id && node.id == unit.id)
            return node;
    return std::nullopt;
}

/// A money amount as whole digits; a fraction rounds up, as the service's own reckoning does.
QString wholeDigits(const Number& amount)
{
    const Decimal whole = amount.toDecimal().rounded(0, Decimal::Rounding::ceiling);
    return whole.sign() > 0 ? whole.toString() : QString("0");
}

bool nonZero(const std::optional<SaleAmountModel>& amount)
{
    return amount && amount->amount && double(*amount->amount) != 0;
}

/// The local engine refuses a unit that holds nothing in words of its own, which say more than "unknown".
QString previewFailureOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::invalid_argument& refusal) {
        return QString::fromUtf8(refusal.what());
    } catch (...) {
        return messageOf(error);
    }
}

/// Keeps the cart's changes from being saved one by one while it lives, also where its scope is left early.
class QuietEdits {
public:
    explicit QuietEdits(bool& quiet) : quiet_(quiet) { quiet_ = true; }
    QuietEdits(const QuietEdits&) = delete;
    QuietEdits& operator=(const QuietEdits&) = delete;
    ~QuietEdits() { quiet_ = false; }

private:
    bool& quiet_;
};

} // namespace

CPosCashier::CPosCashier(CPosCashierOptions options)
    : PagedList(20),
      pendingSale{CheckoutKey(options.newId ? options.newId : std::function<QString()>(randomUuid))},
      holdKey{CheckoutKey(options.newId ? options.newId : std::function<QString()>(randomUuid))},
      rPos(options.rPos ? options.rPos : find<RPos>()),
      oMain(options.oMain ? options.oMain : find<CMain>()),
      pricing(options.pricing ? options.pricing : find<PricingPreview>()),
      scan_(options.scan ? options.scan : [] { return MainRoute::toScanBarcode(); }),
      newId_(options.newId ? options.newId : std::function<QString()>(randomUuid)),
      previewDebounce_(options.previewDebounce.value_or(Duration(300)))
{}

void CPosCashier::onInit()
{
    resetSwitches();
    const auto changed = [this] { onCheckoutChanged(); };
    for (const Notifier* value :
         std::initializer_list<const Notifier*>{&cart, &customer, &discount, &additional, &taxOn, &serviceOn, &shipping,
                                                &voucherCode, &exchanges, &declined})
        workers_.push_back(value->listen(changed));
    spawn(loadCategories());
    spawn(refreshList());
    spawn(loadHoldCount());
    spawn(start());
}

void CPosCashier::onClose()
{
    previewTimer_.stop();
    workers_.clear();
}

Task<> CPosCashier::start()
{
    co_await restoreLocalCart();
    restored = true;
    // A restored customer stays, also for the sales after this cart.
    if (!customer())
        co_await loadDefaultCustomer();
}

void CPosCashier::onCheckoutChanged()
{
    schedulePreview();
    if (!quiet_)
        spawn(saveLocalCart());
}

void CPosCashier::resetSwitches()
{
    const auto& setting = oMain->setting();
    taxOn = setting && setting->taxOn.value_or(false);
    serviceOn = setting && setting->serviceOn.value_or(false);
}

// The catalogue.

ProductPageQuery CPosCashier::query() const
{
    const Untracked untracked;
    const auto& category = selectedCategory();
    return {searchController.trimmed(), category ? category->id.plain() : std::nullopt};
}

Task<PageResult<ProductModel>> CPosCashier::fetchPage(ProductPageQuery asked, int page)
{
    const auto answer =
        co_await rPos->getProducts({.name = asked.name, .category = asked.category, .limit = 20, .page = page});
    co_return {answer.products.orEmpty(), answer.totalRows};
}

Task<> CPosCashier::loadCategories()
{
    try {
        categories = (co_await rPos->getCategories({})).categories.orEmpty();
    } catch (const Failure&) {
        categories = std::vector<CategoriesModel>();
    }
}

void CPosCashier::onSelectCategories(std::optional<CategoriesModel> category)
{
    selectedCategory = std::move(category);
    spawn(refreshList());
}

Task<> CPosCashier::onSubmitSearch(QString text)
{
    searchController = text.trimmed();
    keyword = text.trimmed();
    suggestions = std::vector<SuggestionModel>();
    return refreshList();
}

Task<> CPosCashier::onSearch(QString text)
{
    const auto ticket = suggestions_.begin();
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        suggestions = std::vector<SuggestionModel>();
        co_return;
    }
    SuggestionModel own;
    own.id = QString("");
    own.name = typed;
    suggestions = std::vector{own};
    auto answer = co_await attempt(rPos->getSuggestion(typed));
    if (!ticket.isCurrent())
        co_return;
    if (!answer) {
        answer.rethrowUnless<Failure>();
        co_return;
    }
    std::vector rows{own};
    for (const SuggestionModel& row : answer->query.orEmpty())
        rows.push_back(row);
    suggestions = std::move(rows);
}

// The cart.

bool CPosCashier::refusesEdit() const
{
    if (!isHolding())
        return false;
    WSnackBar::show("Pesanan sedang disimpan. Tunggu sebentar.", WSnackBarType::warning);
    return true;
}

ProductTapResult CPosCashier::onClickProduct(const ProductModel& product)
{
    const auto& variations = product.variations.orEmpty();
    if (variations.size() == 1)
        return addVariation(product, variations.front()) ? ProductTapResult::added : ProductTapResult::rejected;
    return variations.empty() ? ProductTapResult::rejected : ProductTapResult::chooseVariation;
}

bool CPosCashier::addVariation(const ProductModel& product, const ProductVariationsModel& variation)
{
    if (refusesEdit())
        return false;
    const auto& setting = oMain->setting();
    const bool join = setting && setting->cartOption == CartOptionModel::join;
    std::vector<EnPosCart> candidate = cart();
    const auto same =
        std::ranges::find_if(candidate, [&](const EnPosCart& line) { return line.variation.id == variation.id; });
    QString touched;
    if (join && same != candidate.end()) {
        if (same->qty >= maxQty)
            return false;
        ++same->qty;
        touched = same->id;
    } else {
        touched = newId_();
        candidate.push_back({.id = touched,
                             .qty = 1,
                             .product = product,
                             .variation = variation,
                             .selectedUnit = defaultUnit(variation)});
    }
    if (isOverQty(variation, candidate)) {
        warnStock(variation);
        return false;
    }
    touchedLine = {touched, touchedLine().second + 1};
    cart = std::move(candidate);
    return true;
}

bool CPosCashier::isOverQty(const ProductVariationsModel& variation, const std::vector<EnPosCart>& lines)
{
    const auto& stock = variation.stock;
    if (!stock || !stock->type.value_or(false))
        return false;
    Decimal base;
    for (const EnPosCart& line : lines) {
        if (line.variation.id != variation.id)
            continue;
        const auto value = line.selectedUnit ? line.selectedUnit->value.plain() : std::nullopt;
        base += Decimal(line.qty) * (value ? value->toDecimal() : Decimal(1));
    }
    return base > stock->qty.value_or(0).toDecimal();
}

void CPosCashier::warnStock(const ProductVariationsModel& variation) const
{
    const Number left = variation.stock ? variation.stock->qty.value_or(0) : Number(0);
    WSnackBar::show("Maaf, Stok Tidak Mencukupi, Sisa Stok Adalah " + Formatter::qty(left), WSnackBarType::warning);
}

Task<bool> CPosCashier::onScanBarcode()
{
    if (scanning())
        co_return false;
    scanning = true;
    bool added = false;
    try {
        const auto code = co_await scan_();
        if (code) {
            const auto found = (co_await rPos->scanBarcode(*code)).detail;
            if (!found)
                WSnackBar::show("Produk dengan barcode " + *code + " tidak ditemukan", WSnackBarType::warning);
            else
                added = addVariation(found->toProduct(), found->toVariation());
        }
    } catch (...) {
        WSnackBar::show(messageOf(), WSnackBarType::danger);
    }
    scanning = false;
    co_return added;
}

Task<std::optional<ScanBarcodeModel>> CPosCashier::lookUp(QString code)
{
    co_return (co_await rPos->scanBarcode(code)).detail.plain();
}

Task<std::optional<bool>> CPosCashier::addByBarcode(QString text)
{
    const QString code = text.trimmed();
    if (code.isEmpty() || std::ranges::any_of(code, [](QChar c) { return c.isSpace(); }))
        co_return std::nullopt;
    // The lookups run side by side; the lines go in in the order of the scans.
    Task<std::optional<ScanBarcodeModel>> lookup = lookUp(code);
    const std::optional<Task<>> before = barcodeTurn_;
    const Completer<> mine;
    barcodeTurn_ = mine.task();
    struct Turn {
        Completer<> done;
        ~Turn() { done.complete(); }
    } turn{mine};
    if (before)
        co_await attempt(*before);
    auto found = co_await attempt(std::move(lookup));
    if (!found) {
        found.rethrowUnless<Failure>();
        co_return std::nullopt;
    }
    if (!*found)
        co_return std::nullopt;
    co_return addVariation((*found)->toProduct(), (*found)->toVariation());
}

int CPosCashier::quantityOnCart(const ProductModel& product) const
{
    int sum = 0;
    for (const EnPosCart& line : cart())
        if (line.product.id == product.id)
            sum += line.qty;
    return sum;
}

int CPosCashier::cartQuantity() const
{
    int sum = 0;
    for (const EnPosCart& line : cart())
        sum += line.qty;
    return sum;
}

// The line editor.

EnPosCart CPosCashier::onClickCartItem(const EnPosCart& line)
{
    editedItem = line;
    return line;
}

void CPosCashier::increaseCartQty()
{
    if (editedItem() && editedItem()->qty < maxQty)
        editedItem.update([](auto& line) { ++line->qty; });
}

void CPosCashier::decreaseCartQty()
{
    if (editedItem() && editedItem()->qty > 1)
        editedItem.update([](auto& line) { --line->qty; });
}

void CPosCashier::changeCartQty(int qty)
{
    if (editedItem())
        editedItem.update([qty](auto& line) { line->qty = std::clamp(qty, 1, maxQty); });
}

void CPosCashier::selectUnit(std::optional<VariationSubunitModel> unit)
{
    if (editedItem())
        editedItem.update([&](auto& line) { line->selectedUnit = std::move(unit); });
}

bool CPosCashier::onSaveEditedItem()
{
    if (!editedItem() || refusesEdit())
        return false;
    const EnPosCart edited = *editedItem();
    std::vector<EnPosCart> candidate = cart();
    const auto place = std::ranges::find(candidate, edited.id, &EnPosCart::id);
    if (place == candidate.end())
        return false;
    *place = edited;
    if (isOverQty(edited.variation, candidate)) {
        warnStock(edited.variation);
        return false;
    }
    cart = std::move(candidate);
    editedItem = std::nullopt;
    return true;
}

void CPosCashier::deleteCartItem(const QString& key)
{
    if (refusesEdit())
        return;
    std::vector<EnPosCart> kept = cart();
    std::erase_if(kept, [&](const EnPosCart& line) { return line.id == key; });
    cart = std::move(kept);
    if (editedItem() && editedItem()->id == key)
        editedItem = std::nullopt;
}

Task<> CPosCashier::loadDefaultCustomer()
{
    try {
        const auto answer = co_await rPos->getCustomers({});
        const auto& all = answer.customers.orEmpty();
        const auto marked =
            std::ranges::find_if(all, [](const CustomerModel& c) { return c.isDefault.value_or(false); });
        if (marked != all.end())
            defaultCustomer_ = *marked;
        else if (!all.empty())
            defaultCustomer_ = all.front();
        if (!customer() && defaultCustomer_) {
            // A restored cart that was being paid or held stays the cart of that attempt.
            const QString before = currentParam().signature();
            customer = defaultCustomer_;
            for (PendingSale* attempt : {&pendingSale, &holdKey})
                if (attempt->pendingKey && attempt->pendingCart == before)
                    attempt->pendingCart = currentParam().signature();
        }
    } catch (const Failure&) {
        // Without it the cashier picks a customer by hand, as for a store that names none.
    }
}

// The saved cart.

Task<> CPosCashier::saveLocalCart(bool surely)
{
    const auto store = oMain->storeId();
    if (!store)
        co_return;
    const auto ticket = saves_.begin();
    try {
        if (cart().empty() && !parentBillId()) {
            co_await oMain->db->deleteCart(*store);
            co_return;
        }
        // Written off the UI thread: a long cart would otherwise hold up the next scan.
        const QByteArray document = co_await Worker::shared().run(
            [lines = cart(), bill = parentBillId(), person = customer(), tax = taxOn(), service = serviceOn(),
             amount = shipping(), pending = pendingSale.toJson(), holding = holdKey.toJson()] {
                Json all = Json::array();
                for (const EnPosCart& line : lines)
                    all.push_back(line.toJson());
                Json made = Json::object();
                made["lines"] = std::move(all);
                made["parent_bill_id"] = bill ? Json(*bill) : Json();
                if (person)
                    made["customer"] = person->toJson();
                made["tax_on"] = tax;
                made["service_on"] = service;
                made["shipping"] = amount;
                if (!pending.is_null())
                    made["pending_sale"] = pending;
                if (!holding.is_null())
                    made["pending_hold"] = holding;
                return dumpJson(made);
            });
        // A later save or a deletion has taken over, unless this one must be on the disk when it ends.
        if (surely || ticket.isCurrent())
            co_await oMain->db->storeCartText(*store, document);
    } catch (const Failure&) {
        // An attempt's key that is not on the disk must stop its request; an ordinary save is tried again soon.
        if (surely)
            throw;
    }
}

Task<> CPosCashier::keepAttempts()
{
    co_await saveLocalCart(true);
}

Task<std::optional<QString>> CPosCashier::beginAttempt(Attempt which, QString key, QString cart,
                                                       std::optional<PaymentChoice> choice)
{
    PendingSale& pending = which == Attempt::sale ? pendingSale : holdKey;
    const PendingSale before = pending;
    pending.begin(key, cart, std::move(choice));
    const auto written = co_await attempt(keepAttempts());
    if (written)
        co_return std::nullopt;
    // Not sent: a restart would find the cart without its key and send it under another.
    (which == Attempt::sale ? pendingSale : holdKey) = before;
    co_return messageOf(written.error);
}

Task<> CPosCashier::deleteLocalCart()
{
    saves_.supersede();
    if (const auto store = oMain->storeId()) {
        try {
            co_await oMain->db->deleteCart(*store);
        } catch (const Failure&) {
            // A sold cart that comes back after a restart still holds the key it was paid under, so paying it again
            // finds the first sale.
        }
    }
}

Task<> CPosCashier::restoreLocalCart()
{
    const auto store = oMain->storeId();
    if (!store)
        co_return;
    std::optional<Json> document;
    try {
        document = co_await oMain->db->getCart(*store);
    } catch (const Failure&) {
        co_return;
    }
    if (!document || !document->is_object() || !cart().empty())
        co_return;
    try {
        const Json& doc = *document;
        const auto member = [&](const char* key) { return doc.contains(key) ? doc.at(key) : Json(); };
        {
            const QuietEdits quiet(quiet_);
            if (const auto at = doc.find("customer"); at != doc.end() && at->is_object())
                customer = CustomerModel::fromJson(*at);
            const Json bill = member("parent_bill_id");
            if (!bill.is_null() && !bill.is_string())
                throw JsonError("parent_bill_id");
            parentBillId =
                bill.is_string() ? std::optional(QString::fromStdString(bill.get<std::string>())) : std::nullopt;
            for (const auto& [key, target] : {std::pair{"tax_on", &taxOn}, std::pair{"service_on", &serviceOn}}) {
                const Json flag = member(key);
                if (!flag.is_null() && !flag.is_boolean())
                    throw JsonError(key);
                if (flag.is_boolean())
                    *target = flag.get<bool>();
            }
            const Json amount = member("shipping");
            if (!amount.is_null() && !amount.is_string())
                throw JsonError("shipping");
            shipping = amount.is_string() ? QString::fromStdString(amount.get<std::string>()) : QString("0");
        }
        std::vector<EnPosCart> lines;
        if (const Json all = member("lines"); !all.is_null()) {
            if (!all.is_array())
                throw JsonError("lines");
            for (const Json& line : all)
                if (line.is_object())
                    lines.push_back(EnPosCart::fromJson(line));
        }
        // Before the cart, whose change saves it again: the attempts must stay in what is saved.
        const Json pending = member("pending_sale");
        const Json holding = member("pending_hold");
        pendingSale.restore(pending, {});
        holdKey.restore(holding, {});
        cart = std::move(lines);
        pendingSale.restore(pending, currentParam().signature());
        holdKey.restore(holding, currentParam().signature());
    } catch (...) {
        pendingSale.reset();
        holdKey.reset();
        spawn(deleteLocalCart());
    }
}

// The checkout options.

void CPosCashier::selectCustomer(const CustomerModel& chosen)
{
    if (refusesEdit())
        return;
    if (!customer() || customer()->id != chosen.id)
        exchanges = std::vector<EnExchange>();
    customer = chosen;
}

Task<std::vector<CustomerModel>> CPosCashier::searchCustomers(QString name)
{
    const auto answer = co_await rPos->getCustomers({.name = name});
    co_return answer.customers.orEmpty();
}

Task<bool> CPosCashier::applyVoucher(QString code)
{
    const QString typed = code.trimmed();
    if (typed.isEmpty() || cart().empty() || refusesEdit())
        co_return false;
    Json body = currentParam().toJson();
    body["voucher"] = Json{{"code", typed}};
    body["shipping"] = shipping();
    try {
        const auto answer = co_await rPos->checkVoucher(body);
        voucher = answer.voucher.plain();
        voucherCode = typed;
        co_return true;
    } catch (...) {
        WSnackBar::show(messageOf(), WSnackBarType::danger);
        co_return false;
    }
}

void CPosCashier::clearVoucher()
{
    voucher = std::nullopt;
    voucherCode = std::nullopt;
}

Task<> CPosCashier::loadExchangeItems()
{
    try {
        const auto level = customer() ? customer()->levelId.plain() : std::nullopt;
        exchangeItems = (co_await rPos->getExchangeItems(level)).exchanges.orEmpty();
    } catch (...) {
        WSnackBar::show(messageOf(), WSnackBarType::danger);
    }
}

void CPosCashier::toggleExchange(const ExchangeItemModel& item)
{
    if (!item.id || refusesEdit())
        return;
    std::vector<EnExchange> chosen = exchanges();
    if (std::ranges::find(chosen, *item.id, &EnExchange::id) != chosen.end()) {
        std::erase_if(chosen, [&](const EnExchange& entry) { return entry.id == *item.id; });
    } else {
        const auto name =
            item.customName ? item.customName.plain() : (item.productId ? item.productId->name.plain() : std::nullopt);
        chosen.push_back({.id = *item.id, .qty = 1, .name = name});
    }
    exchanges = std::move(chosen);
}

Task<> CPosCashier::loadDiscounts()
{
    try {
        discounts = (co_await rPos->getDiscounts()).discounts.orEmpty();
    } catch (...) {
        WSnackBar::show(messageOf(), WSnackBarType::danger);
    }
}

void CPosCashier::selectDiscount(std::optional<ManualDiscountModel> chosen)
{
    if (!refusesEdit())
        discount = std::move(chosen);
}

std::vector<AdditionalCostModel> CPosCashier::additionalCosts() const
{
    const auto& setting = oMain->setting();
    return setting ? setting->additionalCosts.orEmpty() : std::vector<AdditionalCostModel>();
}

void CPosCashier::selectAdditional(std::optional<AdditionalCostModel> chosen)
{
    if (!refusesEdit())
        additional = std::move(chosen);
}

void CPosCashier::setShipping(const QString& text)
{
    if (refusesEdit())
        return;
    QString digits;
    for (const QChar c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    shipping = digits.isEmpty() ? QString("0") : digits;
}

void CPosCashier::toggleTax(bool on)
{
    if (!refusesEdit())
        taxOn = on;
}

void CPosCashier::toggleService(bool on)
{
    if (!refusesEdit())
        serviceOn = on;
}

// The price.

void CPosCashier::schedulePreview()
{
    previewTimer_.stop();
    if (previewDebounce_ == Duration::zero()) {
        spawn(refreshPreview());
        return;
    }
    previews_.supersede();
    if (!cart().empty())
        previewStatus = Status::loading();
    previewTimer_.start(previewDebounce_, [this] { spawn(refreshPreview()); });
}

Task<> CPosCashier::refreshPreview()
{
    const auto ticket = previews_.begin();
    if (cart().empty()) {
        preview = std::nullopt;
        previewSignature_.reset();
        previewStatus = Status::initial();
        co_return;
    }
    previewStatus = Status::loading();
    const EnPricingPreviewParam request = currentParam();
    auto answer = co_await attempt(pricing->preview(request));
    if (!ticket.isCurrent())
        co_return;
    if (answer) {
        previewSignature_ = request.signature();
        preview = std::move(*answer);
        previewStatus = Status::success();
    } else {
        previewSignature_.reset();
        preview = std::nullopt;
        previewStatus = Status::error(previewFailureOf(answer.error));
    }
}

EnPricingPreviewParam CPosCashier::currentParam(bool hold) const
{
    EnPricingPreviewParam param;
    for (const EnPosCart& line : cart())
        param.items.push_back(line.toPreviewLine());
    param.customerId = customer() ? customer()->id.plain() : std::nullopt;
    param.hold = hold;
    param.billId = parentBillId();
    param.tax = taxOn();
    param.service = serviceOn();
    param.shipping = shipping();
    param.discountId = discount() ? discount()->id.plain() : std::nullopt;
    param.additionalId = additional() ? additional()->id.plain() : std::nullopt;
    param.voucherCode = voucherCode();
    param.exchanges = exchanges();
    param.declined = declined();
    return param;
}

bool CPosCashier::previewIsCurrent() const
{
    return !cart().empty() && customer() && customer()->id && preview() && previewStatus->isSuccess() && !isHolding()
           && previewSignature_ == currentParam().signature();
}

// Held orders and the end of a sale.

Task<bool> CPosCashier::saveHold()
{
    if (isHolding())
        co_return false;
    if (!previewIsCurrent() || !preview()) {
        WSnackBar::show("Tunggu ringkasan harga dari server.", WSnackBarType::warning);
        co_return false;
    }
    const Json body = currentParam(true).toSaleJson(*preview());
    const QString cart = currentParam().signature();
    const QString key = holdKey.keyFor(body, cart);
    holdStatus = Status::loading();
    // Kept as a sale's key is: a restart before the answer must not hold the cart twice.
    if (const auto failed = co_await beginAttempt(Attempt::hold, key, cart)) {
        holdStatus = Status::error(*failed);
        WSnackBar::show(failed, WSnackBarType::danger);
        co_return false;
    }
    auto answer = co_await attempt(rPos->createTransaction(body, key));
    if (!answer) {
        QString message = messageOf(answer.error);
        if (answer.failedWith<ClientFailure>() && !holdKey.refused()) {
            co_await attempt(keepAttempts());
            message = "Server menolak mengulang penyimpanan tadi, jadi pesanan ini mungkin sudah tersimpan. Periksa "
                      "Daftar Pesanan sebelum menyimpan lagi.";
        }
        holdStatus = Status::error(message);
        WSnackBar::show(message, WSnackBarType::danger);
        co_return false;
    }
    holdStatus = Status::success(answer->message);
    WSnackBar::show(answer->message.value_or("Pesanan disimpan"), WSnackBarType::success);
    spawn(clearCart());
    co_await loadHoldCount();
    co_return true;
}

Task<bool> CPosCashier::restoreBill(BillDetailResponseModel detail, bool replace)
{
    const SaleDetailHeaderModel& header = detail.details.orEmpty();
    if (!header.id || refusesEdit())
        co_return false;
    if (!cart().empty() && !replace) {
        WSnackBar::show("Keranjang masih berisi produk. Simpan atau kosongkan dulu.", WSnackBarType::warning);
        co_return false;
    }
    const QString billId = *header.id;
    spawn(clearCart());
    {
        const QuietEdits quiet(quiet_);
        parentBillId = billId;
        if (const auto& person = header.customer; person && !person->id.orEmpty().isEmpty()) {
            CustomerModel resumed;
            resumed.id = person->id.plain();
            resumed.name = person->name.plain();
            resumed.phone = person->phone.plain();
            customer = resumed;
        }
        taxOn = nonZero(header.tax.plain());
        serviceOn = nonZero(header.service.plain());
        shipping = wholeDigits(header.shippingCost.value_or(0));
    }
    std::vector<EnPosCart> lines;
    for (const BillItemModel& item : detail.items.orEmpty()) {
        ProductModel product;
        product.id = item.productId.plain();
        product.name = item.name.orEmpty().trimmed();
        ProductVariationsModel variation;
        variation.id = item.id.plain();
        variation.name = item.name.orEmpty().trimmed();
        variation.stock = item.stock.plain();
        variation.unit = item.unit.plain();
        const qint64 qty = item.qty ? item.qty->toInt64() : 1;
        lines.push_back({.id = newId_(),
                         .parentBillId = billId,
                         .billId = item.bill.plain(),
                         .qty = int(std::clamp<qint64>(qty, 1, maxQty)),
                         .product = std::move(product),
                         .variation = variation,
                         .selectedUnit = defaultUnit(variation)});
    }
    cart = std::move(lines);
    if (nonZero(header.discount.plain()) || nonZero(header.additionalCost.plain()))
        WSnackBar::show("Pilih ulang diskon manual dan biaya tambahan pesanan ini.", WSnackBarType::info);
    co_return true;
}

Task<> CPosCashier::clearCart()
{
    {
        const QuietEdits quiet(quiet_);
        cart = std::vector<EnPosCart>();
        editedItem = std::nullopt;
        parentBillId = std::nullopt;
        discount = std::nullopt;
        additional = std::nullopt;
        voucher = std::nullopt;
        voucherCode = std::nullopt;
        exchanges = std::vector<EnExchange>();
        declined = QStringList();
        shipping = QString("0");
        resetSwitches();
        customer = defaultCustomer_ ? defaultCustomer_ : customer();
    }
    pendingSale.reset();
    holdKey.reset();
    return deleteLocalCart();
}

Task<> CPosCashier::finishSale()
{
    auto saved = clearCart();
    spawn(loadHoldCount());
    return saved;
}

Task<> CPosCashier::loadHoldCount()
{
    try {
        const auto answer = co_await rPos->getHoldBills({.limit = 1, .page = 1});
        holdCount = int(answer.totalRows.value_or(0).toInt64());
    } catch (const Failure&) {
        // The badge keeps its last count until the next sale or hold asks again.
    }
}

} // namespace dg
