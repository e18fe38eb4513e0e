#pragma once

#include "base/clock.h"
#include "core/database/outbox_row.h"
#include "feature/pos_cashier/controller/c_pos_catalogue.h"
#include "feature/pos_cashier/controller/checkout_key.h"
#include "feature/pos_cashier/controller/saved_cart.h"
#include "repository/r_pos/entities/en_pos_cart.h"
#include "repository/r_pos/r_pos.h"

namespace dg {

class CMain;
class ConnectivityGuard;
class PricingPreview;

enum class ProductTapResult { added, rejected, chooseVariation };

enum class PosDeskSection { pos, orders, summary };

/// How a hold whose answer never came was repeated. Where no answer comes again, the key stays and the failure is
/// thrown.
enum class HoldRepeat {
    /// There was none to repeat, or it must wait until the sale under way has its outcome.
    none,
    /// The service holds the order, and the cart continues it.
    continued,
    /// The service refused the repeat, so the first try may stand.
    refused,
    /// The service answered without naming the order, so one stands for the cart that nothing here can continue.
    /// The cart has been put away as that order, as after a hold.
    held,
};

/// Each one left empty is the registered service, or the usual behaviour.
struct CPosCashierOptions {
    std::shared_ptr<RPos> rPos;
    std::shared_ptr<CMain> oMain;
    std::shared_ptr<PricingPreview> pricing;
    /// The registered one, where there is one.
    std::shared_ptr<ConnectivityGuard> guard;
    /// Asks for one barcode; nothing when none was scanned.
    std::function<Task<std::optional<QString>>()> scan;
    std::function<QString()> newId;
    std::optional<Duration> previewDebounce;
};

/// The cashier: the catalogue pages, the cart with its options, its price, and the held orders. Every cashier screen
/// and the payment work on one of these. It reckons no price itself.
class CPosCashier final : public ScreenController {
public:
    explicit CPosCashier(CPosCashierOptions options = {});

    void onInit() override;
    void onClose() override;

    /// The product pages, the categories and the search; their members below are the catalogue's own.
    const std::shared_ptr<CPosCatalogue> catalogue;

    // The catalogue.
    Task<> loadCategories() { return catalogue->loadCategories(); }
    void onSelectCategories(std::optional<CategoriesModel> category)
    {
        catalogue->onSelectCategories(std::move(category));
    }
    /// Ends with the search that it starts.
    Task<> onSubmitSearch(QString text) { return catalogue->onSubmitSearch(std::move(text)); }
    Task<> clearSearch() { return catalogue->clearSearch(); }
    Task<> onSearch(QString text) { return catalogue->onSearch(std::move(text)); }
    Task<> refreshList() { return catalogue->refreshList(); }
    Task<> loadMore() { return catalogue->loadMore(); }
    Observable<std::vector<ProductModel>>& items;
    Observable<Status>& status;
    Observable<bool>& loadingMore;
    Observable<bool>& hasMore;
    Observable<QString>& keyword;
    Observable<std::vector<CategoriesModel>>& categories;
    Observable<std::optional<CategoriesModel>>& selectedCategory;
    Observable<std::vector<SuggestionModel>>& suggestions;
    TextController& searchController;

    // The cart.
    ProductTapResult onClickProduct(const ProductModel& product);
    bool addVariation(const ProductModel& product, const ProductVariationsModel& variation);
    static bool isOverQty(const ProductVariationsModel& variation, const std::vector<EnPosCart>& lines);
    Task<bool> onScanBarcode();
    /// Nothing where the text is no known barcode, so that the caller searches for it instead. Lookups that overlap
    /// are added in the order in which they were asked.
    Task<std::optional<bool>> addByBarcode(QString text);
    int quantityOnCart(const ProductModel& product) const;
    int cartQuantity() const;

    // The line editor.
    EnPosCart onClickCartItem(const EnPosCart& line);
    void increaseCartQty();
    void decreaseCartQty();
    void changeCartQty(int qty);
    void selectUnit(std::optional<VariationSubunitModel> unit);
    bool onSaveEditedItem();
    void deleteCartItem(const QString& key);

    Task<> loadDefaultCustomer();

    // The checkout options.
    void selectCustomer(const CustomerModel& chosen);
    Task<std::vector<CustomerModel>> searchCustomers(QString name);
    Task<bool> applyVoucher(QString code);
    void clearVoucher();
    Task<> loadExchangeItems();
    void toggleExchange(const ExchangeItemModel& item);
    Task<> loadDiscounts();
    void selectDiscount(std::optional<ManualDiscountModel> chosen);
    std::vector<AdditionalCostModel> additionalCosts() const;
    void selectAdditional(std::optional<AdditionalCostModel> chosen);
    void setShipping(const QString& text);
    void toggleTax(bool on);
    void toggleService(bool on);

    // The price.
    void schedulePreview();
    Task<> refreshPreview();
    EnPricingPreviewParam currentParam(bool hold = false) const;
    /// The signature of `currentParam()`. It is kept until a part of the cart changes: the screen asks for it whenever
    /// its buttons are drawn, and it is dear for a long cart.
    QString currentSignature() const;
    /// The totals on display belong to the cart as it is, so it may be paid or held.
    bool previewIsCurrent() const;

    // Held orders and the end of a sale.
    Task<bool> saveHold();
    /// Repeats a hold of this cart whose answer never came, under its key and with what it sent, so that the order
    /// that the service may have made is continued by the next hold or sale rather than left open beside it. Waits
    /// while a sale of the cart has no outcome, since its retry must send what it sent.
    Task<HoldRepeat> repeatHold();
    /// A hold of this cart whose answer never came, with its key, what it sent, when and at what total; the client id
    /// is left empty. A cart sold with it hands it on, so that its order is removed once the sale is at the service.
    std::optional<UnsettledHold> unansweredHold() const;
    Task<bool> restoreBill(BillDetailResponseModel detail, bool replace = false);
    /// Ends once the saved cart is deleted as well.
    Task<> clearCart();
    Task<> finishSale();
    /// Saves the cart with its unanswered attempts, and ends when it is on the disk.
    Task<> keepAttempts();
    enum class Attempt { sale, hold };
    /// Marks an attempt to pay or hold the cart under `key`, and writes it with the cart before its request may
    /// leave. Gives the storage failure's text where it could not be written; the attempt is then not made.
    Task<std::optional<QString>> beginAttempt(Attempt which, QString key, QString cart,
                                              std::optional<PaymentChoice> choice = {},
                                              std::optional<QString> body = {}, std::optional<QString> total = {});
    /// The key for sending the cart `cart` with `body`; see `PendingSale::keyFor`.
    QString keyFor(Attempt which, const Json& body, const QString& cart);
    /// The service refused the attempt; see `PendingSale::refused`. Gives whether it was forgotten.
    bool refused(Attempt which);
    /// The attempt has its outcome, or the cashier sends the cart anew: the next one goes under a new key.
    void forget(Attempt which);
    /// The attempts to pay and to hold this cart; reset with the cart. A watcher that reads them follows their changes.
    const PendingSale& pendingSale() const { return pendingSale_(); }
    const PendingSale& holdKey() const { return holdKey_(); }

    Task<> loadHoldCount();
    /// While an order is being held the cart takes no edits.
    bool isHolding() const { return holdStatus->isLoading(); }

    Observable<std::vector<EnPosCart>> cart;
    Observable<std::optional<EnPosCart>> editedItem;
    Observable<std::optional<PricingPreviewResult>> preview;
    Observable<Status> previewStatus;
    Observable<int> holdCount;
    Observable<bool> scanning;
    Observable<std::optional<CustomerModel>> customer;
    Observable<std::optional<ManualDiscountModel>> discount;
    Observable<std::optional<AdditionalCostModel>> additional;
    Observable<bool> taxOn;
    Observable<bool> serviceOn;
    Observable<QString> shipping{"0"};
    Observable<std::optional<VoucherModel>> voucher;
    Observable<std::optional<QString>> voucherCode;
    Observable<std::vector<EnExchange>> exchanges;
    Observable<QStringList> declined;
    Observable<std::optional<QString>> parentBillId;
    Observable<Status> holdStatus;
    Observable<std::vector<ManualDiscountModel>> discounts;
    Observable<std::vector<ExchangeItemModel>> exchangeItems;
    /// The line that a scan or a tap added or raised last, and a count of such changes, so that the cart can show
    /// that line even when the same one changes again.
    Observable<std::pair<QString, int>> touchedLine;
    /// What the desktop cashier shows beside its sidebar.
    Observable<PosDeskSection> deskSection;
    /// The saved cart has been read back with its attempts, or there was none.
    Observable<bool> restored;

    const std::shared_ptr<RPos> rPos;
    const std::shared_ptr<CMain> oMain;
    const std::shared_ptr<PricingPreview> pricing;
    const std::shared_ptr<ConnectivityGuard> guard;

private:
    Task<> start();
    Task<> restoreLocalCart();
    /// `surely` writes it even when a later save has begun.
    Task<> saveLocalCart(bool surely = false);
    Task<> deleteLocalCart();
    /// The cart as it stands, in its saved form.
    SavedCart savedCart() const;
    void onCheckoutChanged();
    void resetSwitches();
    void warnStock(const ProductVariationsModel& variation) const;
    /// Refuses an edit while an order is being held.
    bool refusesEdit() const;
    Task<std::optional<ScanBarcodeModel>> lookUp(QString code);
    /// The repeat of a hold was answered without naming its order, which stands for the cart now: the cart is put away
    /// as after a hold, and the cashier is told where to take it back.
    Task<> keptAsOrder(bool changed);
    Observable<PendingSale>& attemptOf(Attempt which) { return which == Attempt::sale ? pendingSale_ : holdKey_; }
    /// Changes the attempt, and tells those who read it.
    template <class Change>
    auto change(Attempt which, Change change)
    {
        std::invoke_result_t<Change, PendingSale&> outcome{};
        attemptOf(which).update([&](PendingSale& pending) { outcome = change(pending); });
        return outcome;
    }

    Observable<PendingSale> pendingSale_;
    Observable<PendingSale> holdKey_;
    std::function<Task<std::optional<QString>>()> scan_;
    std::function<QString()> newId_;
    Duration previewDebounce_;
    Latest previews_;
    std::optional<QString> previewSignature_;
    mutable std::optional<QString> currentSignature_;
    std::vector<Subscription> signatureWatch_;
    Timer previewTimer_;
    std::vector<Subscription> workers_;
    bool quiet_ = false;
    const std::shared_ptr<SavedCartStore> savedCarts_;
    std::optional<CustomerModel> defaultCustomer_;
    /// Done when the barcode asked before the latest one has been added, or refused.
    std::optional<Task<>> barcodeTurn_;
};

} // namespace dg
