#pragma once

#include "base/clock.h"
#include "repository/r_finance/model/payment_method_model.h"
#include "repository/r_opening_balance/entities/en_opening_balance_param.h"
#include "repository/r_opening_balance/model/opening_balance_model.h"
#include "ui/controller.h"
#include "ui/form.h"

namespace dg {

using PaymentMethods = std::vector<PaymentMethodModel>;

/// Always offered, whatever the store's own methods are.
inline PaymentMethodModel cashMethod()
{
    return {.id = "cash", .name = "Tunai"};
}

/// Takes one payment and closes its sheet with it. It sends nothing itself.
class COpeningPayment final : public Controller {
public:
    using MethodLoader = std::function<Task<PaymentMethods>()>;

    COpeningPayment(const OpeningBalanceModel& openingBalance, MethodLoader loadMethods);

    void onInit() override { spawn(offerMethods()); }
    std::optional<QString> validateAmount(const QString& text) const;
    void onSubmit();

    const Decimal remaining;
    FormKey formKey;
    TextController amountText;
    TextController noteText;
    Observable<PaymentMethods> methods{{cashMethod()}};
    Observable<QString> methodId{*cashMethod().id};
    Observable<QDate> paymentDate{Clock::today()};

private:
    Task<> offerMethods();

    MethodLoader loadMethods_;
};

} // namespace dg
