/*
 * Builds the request body for a new finance entry.
 */
#include "repository/r_finance/entities/en_create_finance_param.h"

#include "base/iso_time.h"
#include "base/json.h"

namespace dg {

// The category goes out as an object with an id, but the payment method as a bare id, and the
// shift flag as "yes" or "no".
Json EnCreateFinanceParam::toJson() const
{
    return {{"ref_no", ""},
            {"name", name},
            {"type", wireValue(type)},
            {"date", isoDay(date)},
            {"category", {{"id", categoryId}}},
            {"integrate_shift_register", integrateShiftRegister ? "yes" : "no"},
            {"payment_methode", paymentMethodId},
            {"detail", detail},
            {"nominal", nominal}};
}

} // namespace dg
