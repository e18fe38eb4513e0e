/*
 * Describes a store and the paged answer that lists stores.
 */
#pragma once

#include "base/record.h"

namespace dg {

/// Also the stored form of the chosen store.
struct StoreModel {
    // Because this record is also saved, changing a key affects copies already stored as well as
    // the service's answers.
    Field<"id", QString> id;
    Field<"name", QString> name;
    Field<"email", QString> email;
    Field<"phone", QString> phone;
    Field<"address", QString> address;
    Field<"is_default", bool> isDefault;
    Field<"is_pricing", bool> isPricing;
    Field<"is_customer", bool> isCustomer;
    Field<"is_reports", bool> isReports;
    // Both coordinates are held as text and need converting before any calculation.
    LooseField<"long", QString> longitude;
    LooseField<"lang", QString> lang; // the latitude
    Field<"radius", Number> radius;
    Field<"logo", QString> logo;
    DG_RECORD(StoreModel);
};

struct StoreListResponseModel {
    Field<"totalRows", Number> totalRows;
    Field<"stores", std::vector<StoreModel>> stores;
    DG_RECORD(StoreListResponseModel);
};

} // namespace dg
