/*
 * Builds the request bodies for an opening balance and for a payment on one.
 */
#include "repository/r_opening_balance/entities/en_opening_balance_param.h"

#include "base/iso_time.h"
#include "base/json.h"

namespace dg {

// With withKind false the "kind" key is absent. An unset date behaves differently: its key stays,
// with null as the value.
Json EnOpeningBalanceParam::toJson(bool withKind) const
{
    Json json{{"kind", wireValue(kind)},
              {"contact_id", contactId},
              {"amount", amount},
              {"date", date ? Json(isoDay(*date)) : Json()},
              {"due_date", dueDate ? Json(isoDay(*dueDate)) : Json()},
              {"old_ref", oldRef},
              {"note", note}};
    if (!withKind)
        json.erase("kind");
    return json;
}

// The payment date is not optional here, so it is sent every time.
Json EnOpeningPaymentParam::toJson() const
{
    return {
        {"amount", amount}, {"payment_methode", paymentMethode}, {"payment_date", isoDay(paymentDate)}, {"note", note}};
}

} // namespace dg
