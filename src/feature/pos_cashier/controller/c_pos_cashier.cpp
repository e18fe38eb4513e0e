/*
 * Keeps the cashier's cart and its checkout options, has them priced, and puts the cart away as a
 * held order or clears it after a sale. A change of a priced part reaches onCheckoutChanged(),
 * which schedules a new price and saves the cart. Price and cart are tied by a signature of
 * currentParam(): a preview counts as current while its signature equals that of the cart as it is
 * now. A sale or hold is first written down with its key in beginAttempt() and sent after that, so
 * that a restart finds the attempt again. Edits go through refusesEdit(), which turns them away
 * while a hold is being sent.
 */
#include "feature/pos_cashier/controller/c_pos_cashier.h"

#include "base/decimal.h"
#include "base/json.h"
#include "base/random.h"
#include "core/network/connectivity_guard.h"
#include "core/offline/pricing_preview.h"
#include "core/utils/formatter.h"
#include "core/widget/w_snack_bar.h"
#include "feature/main/main_route.h"
#include "feature/shared/c_main.h"

#include <array>

namespace dg {
namespace {

// The most that one cart line can hold. Joining taps, the line editor and resumed orders all stop
// here; separate lines of the same variation are limited by stock alone.
constexpr int maxQty = 1000;
constexpr const char* heldMaybe =
    "Server menolak mengulang penyimpanan tadi, jadi pesanan ini mungkin sudah tersimpan. "
    "Periksa Daftar Pesanan sebelum menyimpan lagi.";
constexpr const char* keptAsOrderText = "Keranjang ini sudah tersimpan sebagai pesanan. Bayar dari Daftar Pesanan.";
constexpr const char* keptBeforeChangeText =
    "Keranjang ini sudah tersimpan sebagai pesanan, tanpa perubahan terakhir. Lanjutkan dari Daftar Pesanan.";

// The subunit whose id is the unit's own. The check of node.id keeps two absent ids from counting
// as a match. Without a match the line has no selected unit, and isOverQty() counts each piece as
// one.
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
    // For example 12000.01 becomes "12001" and 12000 stays "12000". A negative amount ends as "0",
    // since the result is used as digits without a sign.
    const Decimal whole = amount.toDecimal().rounded(0, Decimal::Rounding::ceiling);
    return whole.sign() > 0 ? whole.toString() : QString("0");
}

bool nonZero(const std::optional<SaleAmountModel>& amount)
{
    // An absent amount counts as zero, so a bill that names no tax or discount reads as one
    // without it.
    return amount && amount->amount && double(*amount->amount) != 0;
}

/// The local engine refuses a unit that holds nothing in words of its own, which say more than "unknown".
QString previewFailureOf(const std::exception_ptr& error)
{
    // The type of a stored exception can be told only by throwing it again. std::invalid_argument
    // is taken as the engine's refusal and its text shown as it is; anything else goes through
    // messageOf().
    try {
        std::rethrow_exception(error);
    } catch (const std::invalid_argument& refusal) {
        return QString::fromUtf8(refusal.what());
    } catch (...) {
        return messageOf(error);
    }
}

/// A part of what `currentParam()` is made of, and whether its change asks for a new price and a save.
struct CartPart {
    // Points into the cashier itself, so a list of parts must not outlive it.
    const Notifier* value;
    bool repriced = true;
};

/// What a cart is. A change of any part makes the kept signature stale. The held order's bill asks for no price of
/// its own: it changes only along with the lines, which ask for one.
std::array<CartPart, 11> cartParts(const CPosCashier& c)
{
    // This list must cover what currentParam() reads. A field added there but not here would leave
    // currentSignature() at its old value after a change, and previewIsCurrent() would accept a
    // price made for another cart. The array's size has to grow along with the list.
    return {{{&c.cart},
             {&c.customer},
             {&c.parentBillId, false},
             {&c.taxOn},
             {&c.serviceOn},
             {&c.shipping},
             {&c.discount},
             {&c.additional},
             {&c.voucherCode},
             {&c.exchanges},
             {&c.declined}}};
}

/// Keeps the cart's changes from being saved one by one while it lives, also where its scope is left early.
class QuietEdits {
public:
    // It stops the saves but not the pricing. Two of these must not overlap, as the end of the
    // inner one would switch saving on again for the outer. Nor should one live across a co_await,
    // where unrelated changes would go unsaved; the scopes here close before any.
    explicit QuietEdits(bool& quiet) : quiet_(quiet) { quiet_ = true; }
    QuietEdits(const QuietEdits&) = delete;
    QuietEdits& operator=(const QuietEdits&) = delete;
    ~QuietEdits() { quiet_ = false; }

private:
    bool& quiet_;
};

} // namespace

// The catalogue's state is exposed through members that are set from the catalogue, so it has to
// exist before them. Sale and hold each get a CheckoutKey of their own, so that the key of one
// attempt is not used up by the other.
CPosCashier::CPosCashier(CPosCashierOptions options)
    : catalogue(std::make_shared<CPosCatalogue>(options.rPos ? options.rPos : find<RPos>())),
      items(catalogue->items),
      status(catalogue->status),
      loadingMore(catalogue->loadingMore),
      hasMore(catalogue->hasMore),
      keyword(catalogue->keyword),
      categories(catalogue->categories),
      selectedCategory(catalogue->selectedCategory),
      suggestions(catalogue->suggestions),
      searchController(catalogue->searchController),
      rPos(catalogue->rPos),
      oMain(options.oMain ? options.oMain : find<CMain>()),
      pricing(options.pricing ? options.pricing : find<PricingPreview>()),
      guard(options.guard ? options.guard : tryFind<ConnectivityGuard>()),
      pendingSale_(PendingSale(CheckoutKey(options.newId ? options.newId : std::function<QString()>(randomUuid)))),
      holdKey_(PendingSale(CheckoutKey(options.newId ? options.newId : std::function<QString()>(randomUuid)))),
      scan_(options.scan ? options.scan : [] { return MainRoute::toScanBarcode(); }),
      newId_(options.newId ? options.newId : std::function<QString()>(randomUuid)),
      previewDebounce_(options.previewDebounce.value_or(Duration(300))),
      savedCarts_(std::make_shared<SavedCartStore>(oMain))
{
    // Listens to all the parts, also to those that ask for no price: a changed bill makes the
    // signature stale as well.
    for (const CartPart& part : cartParts(*this))
        signatureWatch_.push_back(part.value->listen([this] { currentSignature_.reset(); }));
}

void CPosCashier::onInit()
{
    // Comes before the listeners are added, so that setting the switches to the store's defaults
    // neither asks for a price nor saves a cart before the stored one has been read.
    resetSwitches();
    const auto changed = [this] { onCheckoutChanged(); };
    for (const CartPart& part : cartParts(*this))
        if (part.repriced)
            workers_.push_back(part.value->listen(changed));
    // Held orders live on the service alone: while it was away the count could not be asked.
    if (guard)
        workers_.push_back(guard->onRecovered.listen([this] { spawn(loadHoldCount()); }));
    catalogue->onInit();
    spawn(loadHoldCount());
    spawn(start());
}

void CPosCashier::onClose()
{
    // The timer is stopped as well as the listeners, or a preview that is still waiting would
    // start after the close.
    previewTimer_.stop();
    workers_.clear();
}

Task<> CPosCashier::start()
{
    // The order matters: loadDefaultCustomer() fills in a customer only where there is none, so
    // the stored cart has to bring its own first.
    co_await restoreLocalCart();
    restored = true;
    // A restored customer stays, also for the sales after this cart.
    if (!customer())
        co_await loadDefaultCustomer();
}

void CPosCashier::onCheckoutChanged()
{
    // Quiet edits are still priced; they only skip the save. A group of them is therefore followed
    // by a change of the cart outside the quiet scope, or by the deletion of the saved cart.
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

// The cart.

bool CPosCashier::refusesEdit() const
{
    // A change made while the hold is on its way would differ from the body that was sent, and
    // would be lost when the answer clears the cart. The refusal shows a message, so callers test
    // first whether there is anything to edit at all.
    if (!isHolding())
        return false;
    WSnackBar::show("Pesanan sedang disimpan. Tunggu sebentar.", WSnackBarType::warning);
    return true;
}

ProductTapResult CPosCashier::onClickProduct(const ProductModel& product)
{
    // A product with one variation goes straight to the cart. With several, nothing is added and
    // the caller has to let the cashier choose; with none, the tap is rejected.
    const auto& variations = product.variations.orEmpty();
    if (variations.size() == 1)
        return addVariation(product, variations.front()) ? ProductTapResult::added : ProductTapResult::rejected;
    return variations.empty() ? ProductTapResult::rejected : ProductTapResult::chooseVariation;
}

// The change is made on a copy and checked there, so a refusal leaves the cart and its listeners
// untouched. False means that nothing was added: a hold is running, the joined line is full, or
// the stock does not suffice.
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
    // With the join setting, a second tap raises the first line of the same variation, whatever
    // unit that line has. Otherwise each tap makes a line with an id of its own, which the editor
    // and deletion later use to find it.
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
    // The counter makes two taps on the same line differ: first {A, 1}, then {A, 2}. With the id
    // alone the second would look like no change.
    touchedLine = {touched, touchedLine().second + 1};
    cart = std::move(candidate);
    return true;
}

// Adds up all lines of the variation in base units, since they draw on the same stock. Two of a
// unit worth 12 and three without a unit make 2 * 12 + 3 = 27: a stock of 27 is enough, one of 26
// is not.
bool CPosCashier::isOverQty(const ProductVariationsModel& variation, const std::vector<EnPosCart>& lines)
{
    const auto& stock = variation.stock;
    // A variation without stock data, or whose stock type is off or absent, has no limit.
    if (!stock || !stock->type.value_or(false))
        return false;
    Decimal base;
    for (const EnPosCart& line : lines) {
        if (line.variation.id != variation.id)
            continue;
        const auto value = line.selectedUnit ? line.selectedUnit->value.plain() : std::nullopt;
        base += Decimal(line.qty) * (value ? value->toDecimal() : Decimal(1));
    }
    // Where stock is counted but its quantity is missing, it counts as 0 and any line is too much.
    return base > stock->qty.value_or(0).toDecimal();
}

void CPosCashier::warnStock(const ProductVariationsModel& variation) const
{
    const Number left = variation.stock ? variation.stock->qty.value_or(0) : Number(0);
    WSnackBar::show("Maaf, Stok Tidak Mencukupi, Sisa Stok Adalah " + Formatter::qty(left), WSnackBarType::warning);
}

Task<bool> CPosCashier::onScanBarcode()
{
    // One scan at a time. The catch below takes every exception, so the flag is dropped again also
    // after a failed scan or lookup.
    if (scanning())
        co_return false;
    scanning = true;
    bool added = false;
    try {
        const auto code = co_await scan_();
        // No code means that the scan ended without one; that passes without a message.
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

// Nothing is returned where the text is no barcode, the code is unknown or the lookup failed with
// a Failure. False means that the product was found but addVariation() refused it.
Task<std::optional<bool>> CPosCashier::addByBarcode(QString text)
{
    const QString code = text.trimmed();
    // Text with a space inside is taken for a typed search, not a code: "8991 002" is not looked
    // up, while spaces around a code are trimmed.
    if (code.isEmpty() || std::ranges::any_of(code, [](QChar c) { return c.isSpace(); }))
        co_return std::nullopt;
    // The lookups run side by side; the lines go in in the order of the scans.
    Task<std::optional<ScanBarcodeModel>> lookup = lookUp(code);
    // Each call waits for the turn of the call before it and leaves its own for the next. If A and
    // B are scanned and B's answer comes first, B waits here until A's line is in. Reading the old
    // turn and storing the new one must not be split by a co_await, or two calls could wait for
    // the same turn.
    const std::optional<Task<>> before = barcodeTurn_;
    const Completer<> mine;
    barcodeTurn_ = mine.task();
    // Completes the turn on every way out, also on an early return or an exception. A turn left
    // open would keep all later scans waiting.
    struct Turn {
        Completer<> done;
        ~Turn() { done.complete(); }
    } turn{mine};
    if (before)
        co_await attempt(*before);
    auto found = co_await attempt(std::move(lookup));
    if (!found) {
        // Failures of the kind Failure become an empty result; any other exception goes on to the
        // caller.
        found.rethrowUnless<Failure>();
        co_return std::nullopt;
    }
    if (!*found)
        co_return std::nullopt;
    co_return addVariation((*found)->toProduct(), (*found)->toVariation());
}

// Counts by product, so lines of different variations and units add up; the units' values are not
// applied.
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
    // The editor works on a copy. The cart, its price and the saved cart stay as they are until
    // onSaveEditedItem() writes the copy back.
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
    // Typed values are pulled into range: 0 becomes 1 and 5000 becomes 1000. A line cannot be
    // removed by its quantity; that takes deleteCartItem().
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
    // The line is looked up again by id, as it may have left the cart since the editor was opened.
    const auto place = std::ranges::find(candidate, edited.id, &EnPosCart::id);
    if (place == candidate.end())
        return false;
    *place = edited;
    // Checked against the whole cart with the edited line in place, because quantity and unit both
    // change what the variation takes from stock. On refusal the editor keeps its copy, so the
    // cashier can correct it.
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
    // An editor left open on the deleted line would hold a copy that can no longer be saved.
    if (editedItem() && editedItem()->id == key)
        editedItem = std::nullopt;
}

Task<> CPosCashier::loadDefaultCustomer()
{
    try {
        const auto answer = co_await rPos->getCustomers({});
        const auto& all = answer.customers.orEmpty();
        // The first customer marked as default wins, else the first of the list. It is remembered
        // even if the cart already has a customer, because clearCart() uses it for the next sale.
        const auto marked =
            std::ranges::find_if(all, [](const CustomerModel& c) { return c.isDefault.value_or(false); });
        if (marked != all.end())
            defaultCustomer_ = *marked;
        else if (!all.empty())
            defaultCustomer_ = all.front();
        // Asked again after the wait: the cashier may have picked someone meanwhile, and that
        // choice must not be replaced.
        if (!customer() && defaultCustomer_) {
            // A restored cart that was being paid or held stays the cart of that attempt.
            const QString before = currentParam().signature();
            customer = defaultCustomer_;
            const QString after = currentParam().signature();
            // The customer is part of the signature, so filling it in would make the unfinished
            // attempts look like those of another cart. They are moved from the old signature to
            // the new one.
            for (Observable<PendingSale>* attempt : {&pendingSale_, &holdKey_})
                attempt->update([&](PendingSale& pending) { pending.follow(before, after); });
        }
    } catch (const Failure&) {
        // Without it the cashier picks a customer by hand, as for a store that names none.
    }
}

// The saved cart.

SavedCart CPosCashier::savedCart() const
{
    // Discount, additional cost, voucher, exchanges and declined items are not stored, so a
    // restored cart does not get them back.
    SavedCart saved{.lines = std::vector<IfObject<EnPosCart>>(cart().begin(), cart().end()),
                    .parentBillId = OrNull<QString>(parentBillId()),
                    .taxOn = taxOn(),
                    .serviceOn = serviceOn(),
                    .shipping = shipping()};
    if (customer())
        saved.customer = *customer();
    // The unfinished attempts travel with the cart, so one save writes lines and keys together.
    if (auto pending = pendingSale().saved())
        saved.pendingSale = std::move(*pending);
    if (auto holding = holdKey().saved())
        saved.pendingHold = std::move(*holding);
    return saved;
}

Task<> CPosCashier::saveLocalCart(bool surely)
{
    co_await savedCarts_->save(savedCart(), surely);
}

Task<> CPosCashier::keepAttempts()
{
    co_await saveLocalCart(true);
}

Task<std::optional<QString>> CPosCashier::beginAttempt(Attempt which, QString key, QString cart,
                                                       std::optional<PaymentChoice> choice, std::optional<QString> body,
                                                       std::optional<QString> total)
{
    // Kept to undo the change below if it cannot be written. The caller sends its request only
    // when nothing is returned; a returned text is the reason to show.
    const PendingSale before = attemptOf(which)();
    attemptOf(which).update(
        [&](PendingSale& pending) { pending.begin(key, cart, std::move(choice), std::move(body), std::move(total)); });
    const auto written = co_await attempt(keepAttempts());
    if (written)
        co_return std::nullopt;
    // Not sent: a restart would find the cart without its key and send it under another.
    attemptOf(which) = before;
    co_return messageOf(written.error);
}

QString CPosCashier::keyFor(Attempt which, const Json& body, const QString& cart)
{
    return change(which, [&](PendingSale& pending) { return pending.keyFor(body, cart); });
}

bool CPosCashier::refused(Attempt which)
{
    // The result tells whether the attempt is over. saveHold() takes false to mean that an earlier
    // try may stand, and warns the cashier instead of passing on the refusal.
    return change(which, [](PendingSale& pending) { return pending.refused(); });
}

void CPosCashier::forget(Attempt which)
{
    // Clears the attempt in memory alone. The stored copy keeps it until the cart is saved again
    // or deleted.
    attemptOf(which).update([](PendingSale& pending) { pending.reset(); });
}

Task<> CPosCashier::deleteLocalCart()
{
    co_await savedCarts_->remove();
}

Task<> CPosCashier::restoreLocalCart()
{
    const auto reading = co_await savedCarts_->read();
    // A product added while the store was being read wins over the stored cart.
    if (!reading || !cart().empty())
        co_return;
    const SavedCart& saved = reading->cart;
    {
        // What was read before a damaged member stays, as the cashier takes the members over one by one.
        const QuietEdits quiet(quiet_);
        if (const auto person = flat(saved.customer))
            customer = person;
        parentBillId = flat(saved.parentBillId);
        if (saved.taxOn)
            taxOn = *saved.taxOn;
        if (saved.serviceOn)
            serviceOn = *saved.serviceOn;
        shipping = saved.shipping.value_or("0");
    }
    // A cart that could be read only in part loses its lines and attempts, as the attempts belong
    // to lines that are not all there. The customer and options read above remain.
    if (!reading->whole) {
        forget(Attempt::sale);
        forget(Attempt::hold);
        spawn(deleteLocalCart());
        co_return;
    }
    // Before the cart, whose change saves it again: the attempts must stay in what is saved.
    const auto pending = flat(saved.pendingSale);
    const auto holding = flat(saved.pendingHold);
    const auto restore = [&](const QString& cart) {
        pendingSale_.update([&](PendingSale& attempt) { attempt.restore(pending, cart); });
        holdKey_.update([&](PendingSale& attempt) { attempt.restore(holding, cart); });
    };
    // Two passes are needed. Setting the cart starts a save that includes the attempts, so they
    // must be in place before it; their real signature can be computed only once the lines are in.
    restore({});
    cart = saved.cartLines();
    restore(currentParam().signature());
}

// The checkout options.

void CPosCashier::selectCustomer(const CustomerModel& chosen)
{
    if (refusesEdit())
        return;
    // Exchanges are offered by the customer's level, so those chosen for one customer are dropped
    // for another. Picking the same customer again keeps them.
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
    // The check sends the whole cart with the typed code added. The code becomes part of the cart
    // only after the service has accepted it; a failure leaves an earlier voucher in place.
    Json body = currentParam().toJson();
    body["voucher"] = Json{{"code", typed}};
    body["shipping"] = shipping();
    try {
        const auto answer = co_await rPos->checkVoucher(body);
        voucher = answer.voucher.plain();
        // This is the change that asks for a new price: voucherCode is among the cart's parts,
        // voucher is not.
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
    // A second tap on the same item takes it out again. The quantity is fixed at 1, and the item's
    // custom name goes before the product's.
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
    const QString digits = Formatter::digits(text);
    // Text without digits is stored as "0", so the shipping is never empty.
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
    // Each change starts the wait anew. With the default of 300, changes at 0 and 200 lead to one
    // request at 500.
    previewTimer_.stop();
    if (previewDebounce_ == Duration::zero()) {
        spawn(refreshPreview());
        return;
    }
    // An answer still on its way belongs to the cart before this change, so it is made void now
    // and not only when the next request starts. The loading status keeps previewIsCurrent() false
    // during the wait.
    previews_.supersede();
    if (!cart().empty())
        previewStatus = Status::loading();
    previewTimer_.start(previewDebounce_, [this] { spawn(refreshPreview()); });
}

Task<> CPosCashier::refreshPreview()
{
    // Taken before the empty check, so that emptying the cart also voids a request that is still
    // running.
    const auto ticket = previews_.begin();
    if (cart().empty()) {
        preview = std::nullopt;
        previewSignature_.reset();
        previewStatus = Status::initial();
        co_return;
    }
    previewStatus = Status::loading();
    const EnPricingPreviewParam request = currentParam();
    // Read before the wait and stored with the answer, so the price is tied to the cart that was
    // sent and not to what the cart has become.
    const QString signature = currentSignature();
    auto answer = co_await attempt(pricing->preview(request));
    // If a request for cart A is overtaken by one for cart B, A's answer is dropped here, whether
    // it is a price or an error.
    if (!ticket.isCurrent())
        co_return;
    if (answer) {
        previewSignature_ = signature;
        preview = std::move(*answer);
        previewStatus = Status::success();
    } else {
        previewSignature_.reset();
        preview = std::nullopt;
        previewStatus = Status::error(previewFailureOf(answer.error));
    }
}

// A field added here has to be added to cartParts() too. The hold flag is no part of the cart:
// signatures are made with it off, so that selling and holding the same cart compare as equal.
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

QString CPosCashier::currentSignature() const
{
    // Read even when kept, so that a watcher runs again on a change.
    for (const CartPart& part : cartParts(*this))
        part.value->track();
    // Computed on the first call after a change, then reused until a listener from the constructor
    // drops it.
    if (!currentSignature_)
        currentSignature_ = currentParam().signature();
    return *currentSignature_;
}

bool CPosCashier::previewIsCurrent() const
{
    // The comparison of signatures also catches changes that start no pricing of their own, such
    // as another bill id. The cart needs a customer with an id, and no price counts as current
    // while a hold is being sent.
    return !cart().empty() && customer() && customer()->id && preview() && previewStatus->isSuccess() && !isHolding()
           && previewSignature_ == currentSignature();
}

// Held orders and the end of a sale.

Task<bool> CPosCashier::saveHold()
{
    // Stops a second tap while the first hold is still on its way.
    if (isHolding())
        co_return false;
    if (!previewIsCurrent() || !preview()) {
        WSnackBar::show("Tunggu ringkasan harga dari server.", WSnackBarType::warning);
        co_return false;
    }
    // An earlier hold of another form of this cart would lose its key to this one.
    if (holdKey().key() && !holdKey().isDisputed() && !holdKey().isPendingFor(currentSignature())) {
        auto repeated = co_await attempt(repeatHold());
        // repeatHold() has left its reason in holdStatus in both cases, by throwing or by a
        // refusal. HoldRepeat::none falls through to a hold of the cart as it is.
        if (!repeated || *repeated == HoldRepeat::refused) {
            WSnackBar::show(holdStatus->message(), WSnackBarType::danger);
            co_return false;
        }
        // Put away as the order that the first hold made.
        if (*repeated == HoldRepeat::held)
            co_return true;
        // The cart now continues an order, so the price from before is stale. It is awaited here
        // rather than left to the timer, because the body below needs it.
        if (*repeated == HoldRepeat::continued)
            co_await refreshPreview();
        if (!previewIsCurrent() || !preview()) {
            WSnackBar::show("Tunggu ringkasan harga dari server.", WSnackBarType::warning);
            co_return false;
        }
    }
    // The body carries the hold flag, while the signature leaves it out, so that it can be
    // compared with currentSignature() later.
    const Json body = currentParam(true).toSaleJson(*preview());
    const QString cart = currentParam().signature();
    const QString key = keyFor(Attempt::hold, body, cart);
    holdStatus = Status::loading();
    // Kept as a sale's key is: a restart before the answer must not hold the cart twice.
    if (const auto failed =
            co_await beginAttempt(Attempt::hold, key, cart, {}, QString::fromUtf8(dumpJson(body)), preview()->total)) {
        holdStatus = Status::error(*failed);
        WSnackBar::show(failed, WSnackBarType::danger);
        co_return false;
    }
    auto answer = co_await attempt(rPos->createTransaction(body, key));
    if (!answer) {
        QString message = messageOf(answer.error);
        // Only a ClientFailure is the service's own refusal. After any other failure the hold may
        // have been stored without its answer arriving, so the key stays for repeatHold().
        if (answer.failedWith<ClientFailure>() && !refused(Attempt::hold)) {
            co_await attempt(keepAttempts());
            message = heldMaybe;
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

Task<HoldRepeat> CPosCashier::repeatHold()
{
    // A copy, because the attempt may change or be cleared during the waits below; it is compared
    // with the current one afterwards.
    const PendingSale hold = holdKey();
    // Nothing is repeated for a disputed hold, during another hold, or while the cart has an
    // attempt at a sale.
    if (!hold.key() || !hold.body() || hold.isDisputed() || isHolding() || pendingSale().key())
        co_return HoldRepeat::none;
    const Status before = holdStatus();
    holdStatus = Status::loading();
    holdKey_.update([](PendingSale& pending) { pending.repeating(); });
    // Sends the stored body under the stored key, not the cart as it is now. A rebuilt body would
    // be a different request under a key already used.
    auto answer = co_await attempt(rPos->createTransaction(parseJson(hold.body()->toUtf8()), *hold.key()));
    if (!answer) {
        const bool refusal = answer.failedWith<ClientFailure>().has_value();
        // A repeat that is refused may have been refused for the first try that stands: the key stays.
        if (refusal)
            refused(Attempt::hold);
        // Its outcome is ignored: the error below is to be shown even if the attempt could not be
        // written.
        co_await attempt(keepAttempts());
        holdStatus = Status::error(refusal ? QString(heldMaybe) : messageOf(answer.error));
        // A failure without a refusal leaves the outcome open, so it is thrown to the caller,
        // while a refusal is an answer and is returned.
        if (!refusal)
            std::rethrow_exception(answer.error);
        co_return HoldRepeat::refused;
    }
    holdStatus = before;
    // The cart may have been cleared meanwhile, and its attempt with it.
    if (holdKey().key() != hold.key())
        co_return HoldRepeat::none;
    const auto order = answer->detail ? answer->detail->details.orEmpty().id.plain() : std::nullopt;
    if (!order || order->isEmpty()) {
        // The answer names no order, yet one stands for the cart: selling or holding the cart beside it would leave
        // it open for another till to sell again.
        co_await keptAsOrder(!hold.isPendingFor(currentSignature()));
        co_return HoldRepeat::held;
    }
    // Forgotten before the save that onCheckoutChanged() starts, or the answered hold would be
    // stored again with the cart.
    forget(Attempt::hold);
    parentBillId = order;
    // The bill asks for no price by itself: the cart is priced and saved again, as the order's continuation.
    onCheckoutChanged();
    co_return HoldRepeat::continued;
}

// The flag tells that the cart was changed after the hold was sent. The order lacks that change,
// so the cashier gets the text that says so.
Task<> CPosCashier::keptAsOrder(bool changed)
{
    holdStatus = Status::success(keptAsOrderText);
    WSnackBar::show(changed ? keptBeforeChangeText : keptAsOrderText, WSnackBarType::warning);
    spawn(clearCart());
    co_await loadHoldCount();
}

std::optional<UnsettledHold> CPosCashier::unansweredHold() const
{
    const PendingSale& hold = holdKey();
    // A hold without a kept body could not be sent again, so it is not reported. A disputed one
    // is, unlike in repeatHold().
    if (!hold.key() || !hold.body())
        return std::nullopt;
    return UnsettledHold{.key = *hold.key(),
                         .body = parseJson(hold.body()->toUtf8()),
                         .heldAt = hold.startedAt(),
                         .total = hold.total()};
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
    // clearCart() empties the cart during this call and only the deletion is left to run, so the
    // values set below are not wiped later.
    spawn(clearCart());
    {
        // The bill, customer and options are set quietly; the change of the lines afterwards saves
        // them all at once. A save in between would store a cart with a bill but no lines.
        const QuietEdits quiet(quiet_);
        parentBillId = billId;
        if (const auto& person = header.customer; person && !person->id.orEmpty().isEmpty()) {
            CustomerModel resumed;
            resumed.id = person->id.plain();
            resumed.name = person->name.plain();
            resumed.phone = person->phone.plain();
            customer = resumed;
        }
        // The bill gives amounts, not switches: a tax of 0 or none turns the switch off, any other
        // amount turns it on.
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
        // A missing quantity counts as 1. Others are pulled into the range of a line: 0 becomes 1,
        // and 1500 becomes 1000.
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
    // The bill's discount and additional cost are not taken over, so the cashier is asked to
    // choose them again; until then the price is without them.
    if (nonZero(header.discount.plain()) || nonZero(header.additionalCost.plain()))
        WSnackBar::show("Pilih ulang diskon manual dan biaya tambahan pesanan ini.", WSnackBarType::info);
    co_return true;
}

// Not a coroutine: all of the state is reset before it returns, and the returned task covers only
// the deletion of the stored cart. Callers that spawn it rely on this. With a co_await in its
// body, restoreBill() could no longer count on an empty cart right after the call.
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
        // Without a known default the present customer stays for the next sale.
        customer = defaultCustomer_ ? defaultCustomer_ : customer();
    }
    forget(Attempt::sale);
    forget(Attempt::hold);
    return deleteLocalCart();
}

Task<> CPosCashier::finishSale()
{
    // The cart is empty from here on; the caller can await the returned task to know that the
    // stored copy is gone too.
    auto saved = clearCart();
    spawn(loadHoldCount());
    return saved;
}

Task<> CPosCashier::loadHoldCount()
{
    try {
        // One row is enough, since only the total is read: with 37 held orders the answer holds
        // one of them and a total of 37.
        const auto answer = co_await rPos->getHoldBills({.limit = 1, .page = 1});
        holdCount = int(answer.totalRows.value_or(0).toInt64());
    } catch (const Failure&) {
        // The badge keeps its last count until the next sale or hold asks again.
    }
}

} // namespace dg
