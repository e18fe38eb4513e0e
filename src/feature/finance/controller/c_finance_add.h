/*
 * Holds the state of a new finance entry, which starts as an expense dated today with shift
 * integration switched on, and loads the payment methods at once.
 */
#pragma once

#include "base/clock.h"
#include "core/controllers/screen_controller.h"
#include "repository/r_finance/r_finance.h"
#include "ui/form.h"

namespace dg {

/// Closes its sheet with true once the entry is saved.
class CFinanceAdd final : public ScreenController {
public:
    void onInit() override { spawn(loadPayments()); }
    Task<> loadPayments();
    Task<std::vector<FinanceCategoryModel>> searchCategories(QString query);
    Task<bool> onSave();

    // Dots are taken as thousands separators and removed before parsing, so "1.250.000" is read as
    // 1250000. A dot is never a decimal point here: "12.5" becomes 125.
    std::optional<Decimal> amount() const { return Decimal::parse(amountText.trimmed().remove(u'.')); }

    FormKey formKey;
    TextController nameText;
    TextController amountText;
    TextController detailText;
    Observable<FinanceType> type{FinanceType::expense};
    Observable<QDate> date{Clock::today()};
    Observable<std::optional<FinanceCategoryModel>> category;
    Observable<std::optional<PaymentMethodModel>> payment;
    Observable<bool> integrateShift{true};
    Observable<std::vector<PaymentMethodModel>> payments;
    Observable<Status> paymentsStatus;
    Observable<Status> saveStatus;
    std::function<void()> savedAfterLeaving;

private:
    std::shared_ptr<RFinance> rFinance_ = find<RFinance>();
};

} // namespace dg
