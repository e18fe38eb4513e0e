/*
 * Describes a customer as the service sends one, and the answers that carry customers: a list and
 * the result of a creation. The string in each field is the JSON key, so a member can be renamed
 * freely but its string cannot.
 */
#pragma once

#include "base/record.h"

namespace dg {

struct CrmCustomerModel {
    Field<"id", QString> id;
    Field<"name", QString> name;
    Field<"phone", QString> phone;
    Field<"email", QString> email;
    Field<"code", QString> code;
    LooseField<"level_id", QString> levelId;
    Field<"level_name", QString> levelName;
    LooseField<"is_default", bool> isDefault;
    LooseField<"status", bool> status;
    Field<"point", Number> point;
    Field<"photo", QString> photo;
    DG_RECORD(CrmCustomerModel);
};

// The count is decoded separately from the list, which holds just the requested page.
struct CrmCustomerListResponseModel {
    Field<"totalRows", Number> totalRows;
    Field<"customers", std::vector<CrmCustomerModel>> customers;
    DG_RECORD(CrmCustomerListResponseModel);
};

struct CrmCustomerCreateResponseModel {
    Field<"status", bool> status;
    Field<"message", QString> message;
    Field<"customer", CrmCustomerModel> customer;
    DG_RECORD(CrmCustomerCreateResponseModel);
};

} // namespace dg
