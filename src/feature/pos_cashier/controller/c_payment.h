#pragma once

#include "base/clock.h"
#include "core/controllers/screen_controller.h"
#include "core/widget/w_snack_bar.h"
#include "feature/pos_cashier/controller/checkout_key.h"
#include "feature/pos_cashier/pos_success_args.h"
#include "repository/r_pos/entities/en_pricing_preview_param.h"
#include "repository/r_pos/model/checkout_model.h"
#include "repository/r_pos/r_pos.h"
#include "ui/form.h"

namespace dg {

class CMain;
class ConnectivityGuard;
class CPosCashier;
class OfflineSales;
class PricingPreview;
class SyncWorker;

struct CPaymentOptions {
    Duration debounce = 300ms;
    std::shared_ptr<ConnectivityGuard> guard;
    std::shared_ptr<CMain> oMain;
    std::shared_ptr<CPosCashier> oCashier;
    std::shared_ptr<OfflineSales> offline;
    std::shared_ptr<PricingPreview> pricing;
    std::shared_ptr<RPos> rPos;
    std::shared_ptr<SyncWorker> worker;
};

/// Takes the priced cart through to a sale: online under the cart's idempotency key, or into the outbox while the
/// service cannot be reached.
class CPayment final : public ScreenController {
public:
    /// The optional services fall back to the registered ones, where there are.
    explicit CPayment(CPaymentOptions options = {});

    void onInit() override;
    void onClose() override;

    Task<> load();
    void selectPayment(const PosPaymentModel& method);
    void onChangeAmount(const QString& text);
    void payExact();
    Task<> refreshFee();
    /// The price failed and nothing asks for it again: on this page the cart, whose change would, cannot change.
    bool priceFailed() const;
    /// Asks again for the price that failed: the cart's, and the fee of a method that has one.
    Task<> priceAgain();
    /// Nothing where no sale was completed; the reason has been shown.
    Task<std::optional<SaleResult>> pay();

    /// The price that the payment may use now, or nothing.
    std::optional<PricingPreviewResult> priced() const;
    std::optional<QString> total() const;
    /// Why the payment cannot be made now.
    std::optional<QString> refusal() const;
    /// The method and amount of an attempt to pay this cart that has no outcome yet: they cannot be changed.
    std::optional<PaymentChoice> keptChoice() const;
    /// The service refused to repeat an attempt to pay this cart, whose first try may stand.
    bool isDisputed() const;
    /// The cashier's decision, after being told that the first try may stand, to pay the cart as a new sale.
    Task<> sellAnew();
    EnPricingPreviewParam param() const;
    bool isPaying() const { return payStatus->isLoading(); }

    const std::shared_ptr<CPosCashier> oCashier;
    Observable<std::vector<PosPaymentModel>> methods;
    Observable<Status> methodsStatus;
    Observable<std::optional<PosPaymentModel>> selected;
    /// Digits only; empty while nothing is typed.
    Observable<QString> amount;
    Observable<std::optional<PricingPreviewResult>> fee;
    Observable<Status> feeStatus;
    Observable<Status> payStatus;
    Observable<std::optional<SaleResult>> result;
    Observable<std::optional<OutboxRow>> offlineRow;
    /// The total that the page had quoted when the service refused the sale and gave another, until the next tap.
    Observable<std::optional<QString>> renewedFrom;
    TextController amountController;
    std::optional<PaidWith> paidWith;
    /// The cart turned out to be a held order already, and was put away as one in place of being sold.
    bool heldInstead = false;

private:
    /// What the cashier chose when they tapped "Bayar". It holds until the payment ends, whatever is typed meanwhile.
    struct Tap {
        PosPaymentModel method;
        QString amount;
    };

    static PaymentChoice choiceOf(const Tap& tap);
    static bool withFee(const std::optional<PosPaymentModel>& method);
    EnPricingPreviewParam paramFor(const std::optional<PosPaymentModel>& method, const QString& paid) const;
    std::optional<PricingPreviewResult> pricedFor(const std::optional<PosPaymentModel>& method,
                                                  const QString& paid) const;
    std::optional<QString> refusalFor(const std::optional<PosPaymentModel>& method, const QString& paid) const;
    QString cartSignature() const;

    void takeKeptChoice();
    void schedule();
    Task<> refreshFeeFor(std::optional<PosPaymentModel> method, QString paid);
    Task<> refreshPrices(Tap tap);
    /// Pays a cart that continues the order which an unanswered hold of it made, once that hold is answered.
    Task<std::optional<SaleResult>> continueHold(Tap tap, PricingPreviewResult priced);
    Task<std::optional<SaleResult>> payOnline(Tap tap, PricingPreviewResult priced);
    /// After a request that found the service unreachable: stores the sale offline where the local engine's total is
    /// the one that the cashier saw.
    Task<std::optional<SaleResult>> fallBackOffline(Tap tap, PricingPreviewResult priced, std::exception_ptr error);
    Task<std::optional<SaleResult>> payOffline(Tap tap, PricingPreviewResult priced, bool confirmed);
    Task<OutboxRow> storeOffline(Tap tap, PricingPreviewResult priced, QString storeId, QString clientId);
    /// Hands on a hold of the sold cart whose answer never came, before the cart is cleared.
    Task<> keepHold(QString clientId);
    Task<std::optional<OutboxRow>> queued(QString key);
    std::optional<SaleResult> alreadyStored(Tap tap, OutboxRow row);
    /// Ends a payment whose sale the outbox holds.
    SaleResult storedAs(const Tap& tap, OutboxRow row, const QString& message);
    void completed(const Tap& tap, const std::optional<SaleResult>& sale = {});
    std::optional<SaleResult> refused(const QString& message, WSnackBarType type);
    void refreshCatalog();

    Duration debounce_;
    std::shared_ptr<ConnectivityGuard> guard_;
    std::shared_ptr<CMain> main_;
    std::shared_ptr<OfflineSales> offline_;
    std::shared_ptr<PricingPreview> pricing_;
    std::shared_ptr<RPos> rPos_;
    std::shared_ptr<SyncWorker> worker_;
    Latest fees_;
    Subscription restored_;
    std::optional<QString> feeSignature_;
    Timer feeTimer_;
};

} // namespace dg
