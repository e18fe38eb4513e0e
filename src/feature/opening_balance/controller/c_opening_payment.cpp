/*
 * Checks one payment against what is still owed and closes the route with it. The amount starts as
 * the whole remainder in whole units, and cash is the method on offer until offerMethods() has its
 * answer.
 */
#include "feature/opening_balance/controller/c_opening_payment.h"

#include "core/utils/formatter.h"
#include "feature/opening_balance/controller/money_input.h"

namespace dg {

COpeningPayment::COpeningPayment(const OpeningBalanceModel& openingBalance, MethodLoader loadMethods)
    : remaining(moneyValue(openingBalance.due)),
      amountText(moneyInput(openingBalance.due)),
      loadMethods_(std::move(loadMethods))
{}

Task<> COpeningPayment::offerMethods()
{
    // An empty answer leaves the methods already there, so there is still one to choose.
    if (auto loaded = co_await loadMethods_(); !loaded.empty())
        methods = std::move(loaded);
}

std::optional<QString> COpeningPayment::validateAmount(const QString& text) const
{
    const Decimal amount = moneyValue(ThousandsInputFormatter::digitsOf(text));
    if (amount.isZero())
        return "Jumlah bayar wajib diisi.";
    // Paying off the whole remainder is allowed: with 50000 left, 50000 passes and 50001 is
    // refused.
    if (amount > remaining)
        return "Lebih dari sisa " + Formatter::currency(remaining) + u'.';
    return std::nullopt;
}

void COpeningPayment::onSubmit()
{
    // The amount goes out as bare digits, without the grouping shown in the field.
    if (formKey.validate())
        route()->close(EnOpeningPaymentParam{.amount = ThousandsInputFormatter::digitsOf(amountText()),
                                             .paymentMethode = methodId(),
                                             .paymentDate = paymentDate(),
                                             .note = noteText.filled()});
}

} // namespace dg
