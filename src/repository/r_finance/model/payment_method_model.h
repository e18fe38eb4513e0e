/*
 * Describes the payment methods offered for a finance entry, wrapped in an answer under "methods".
 */
#pragma once

#include "base/record.h"

namespace dg {

struct PaymentMethodModel {
    LooseField<"id", QString> id;
    Field<"name", QString> name;
    DG_RECORD(PaymentMethodModel);
};

struct PaymentMethodResponseModel {
    Field<"methods", std::vector<PaymentMethodModel>> methods;
    DG_RECORD(PaymentMethodResponseModel);
};

} // namespace dg
