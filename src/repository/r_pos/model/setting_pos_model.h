#pragma once

#include "base/record.h"

namespace dg {

/// What adding a variation that is already in the cart does: raise its line, or start another.
enum class CartOptionModel { join, split };

/// The optional parts of a receipt. A missing flag means off.
struct StoreStruckModel {
    LooseField<"logo_struk", bool> logoStruck;
    LooseField<"name_struk", bool> nameStruck;
    LooseField<"address_struk", bool> addressStruck;
    LooseField<"phone_struk", bool> phoneStruck;
    LooseField<"email_struk", bool> emailStruck;
    Field<"footer_text", QString> footerText;
    DG_RECORD(StoreStruckModel);
};

struct AdditionalCostModel {
    Field<"id", QString> id;
    Field<"name", QString> name;
    Field<"type", QString> type;
    Field<"amount", Number> amount;
    DG_RECORD(AdditionalCostModel);

    bool isPercent() const { return type.orEmpty() == "percent"; }
};

struct SettingPosModel {
    Field<"tax_on", bool> taxOn;
    Field<"service_on", bool> serviceOn;
    Field<"price_edit", bool> priceEdit;
    Field<"grocery_price", bool> groceryPrice;
    Field<"status", bool> status;
    Field<"store_struck", StoreStruckModel> storeStruck;
    Field<"cart_option", CartOptionModel> cartOption;
    Field<"tax", Number> tax;            // in percent
    Field<"service", Number> service;    // in percent
    Field<"tax_change", bool> taxChange; // the cashier may switch it per sale, unless this is false
    Field<"service_change", bool> serviceChange;
    Field<"additional_costs", std::vector<AdditionalCostModel>> additionalCosts;
    DG_RECORD(SettingPosModel);
};

} // namespace dg
