#pragma once

#include "base/record.h"

namespace dg {

enum class CustomerGender { pria, wanita };

/// The service needs the name and the gender.
struct EnCreateCustomerParam {
    Field<"name", QString> name;
    Field<"gender", CustomerGender> gender;
    Field<"phone", QString> phone;
    Field<"email", QString> email;
    Field<"nik", QString> nik;
    Field<"address", QString> address;
    DG_RECORD(EnCreateCustomerParam);
};

} // namespace dg
