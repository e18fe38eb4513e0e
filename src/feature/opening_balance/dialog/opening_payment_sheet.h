#pragma once

#include "feature/opening_balance/controller/c_opening_payment.h"

namespace dg {

/// Gives the payment that was entered.
Task<std::optional<EnOpeningPaymentParam>> showOpeningPaymentSheet(const OpeningBalanceModel& openingBalance,
                                                                   const COpeningPayment::MethodLoader& loadMethods);

} // namespace dg
