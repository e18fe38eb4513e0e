/*
 * Holds the state of one opening balance's page and decides which actions are open to the user.
 * The may... methods join a right from `access` with the state of the loaded record, so they may
 * be asked only once `data` is there. Loading reports to `status` and the changes made here to
 * action_, so a reload alone doesn't make busy() true.
 */
#pragma once

#include "core/controllers/screen_controller.h"
#include "feature/opening_balance/controller/c_opening_payment.h"
#include "feature/opening_balance/opening_balance_route.h"
#include "repository/r_finance/r_finance.h"
#include "repository/r_opening_balance/r_opening_balance.h"

namespace dg {

/// However its page is left, the list is told whether anything changed.
class COpeningBalanceDetail final : public ScreenController {
public:
    explicit COpeningBalanceDetail(const OpeningDetailArgs& args)
        : id(args.id), access(args.access), changedAfterLeaving_(args.changedAfterLeaving)
    {}

    void onInit() override;
    Task<> load();
    Task<> edit();
    Task<bool> pay(EnOpeningPaymentParam param);
    Task<bool> voidBalance(QString reason);
    Task<bool> remove();
    /// Cash first. It never fails.
    Task<PaymentMethods> paymentMethods();

    /// For while there is `data`.
    const OpeningBalanceModel& record() const { return data()->openingBalance; }
    // Editing and removing ask the same of the record but need different rights.
    bool mayEdit() const { return access.create && record().editable(); }
    bool mayRemove() const { return access.remove && record().editable(); }
    // For a record that has a payment and isn't void yet. It goes by the right to remove.
    bool mayVoid() const { return access.remove && record().hasPayment() && !record().isVoid(); }
    bool mayPay() const { return access.payment && record().canPay(); }
    bool busy() const { return action_->isLoading(); }

    const QString id;
    const OpeningAccess access;
    Observable<std::optional<OpeningBalanceDetailResponse>> data;
    Observable<Status> status;
    TextController reasonText;

private:
    Task<bool> change(Task<OpeningBalanceDetailResponse> request, QString successText);
    void noteChange();

    std::shared_ptr<ROpeningBalance> repository_ = find<ROpeningBalance>();
    std::shared_ptr<RFinance> rFinance_ = find<RFinance>();
    Observable<Status> action_;
    // Goes from false to true and never back.
    bool changed_ = false;
    // May be empty, so noteChange() tests it before the call.
    std::function<void()> changedAfterLeaving_;
};

} // namespace dg
