/*
 * Reads and writes a store's settings through the Api. Both store readers step into `stores` in
 * the answer: `getStoreDetail` hands out the raw object, `getStruck` a typed record. The writers
 * send their body and return the service's status, not the saved data.
 */
#include "repository/r_settings/ri_settings.h"

#include "core/api/app_url.h"

namespace dg {

Task<std::optional<QString>> RISettings::getContactSupport()
{
    const auto read = [](const Json& json) {
        // A contact made of spaces alone is trimmed to nothing and counts as none.
        return unlessEmpty(textOf(asObject(json), "whatsapp_contact").trimmed());
    };
    return api_->req(read, NetworkMethod::get, "/app/settings/components/contact-support");
}

Task<Json> RISettings::getStoreDetail(QString storeId)
{
    return api_->req([](const Json& json) { return asObject(member(json, "stores")); }, NetworkMethod::get,
                     AppSettingsUrl::storeDetail(storeId));
}

// The body goes out as the caller built it, with no check of its keys here. It can be large, so it
// is moved on and not copied.
Task<MainStatusModel> RISettings::updateStore(QString storeId, Json body)
{
    return api_->post<MainStatusModel>(AppSettingsUrl::storeUpdate(storeId), std::move(body));
}

Task<StoreStruckModel> RISettings::getStruck(QString storeId)
{
    return api_->req([](const Json& json) { return StoreStruckModel::fromJson(member(json, "stores")); },
                     NetworkMethod::get, AppSettingsUrl::struck(storeId));
}

// Replaces the whole set: a record with just the footer filled in sends five empty texts. To
// change one field, start from the result of `getStruck`.
Task<MainStatusModel> RISettings::updateStruck(QString storeId, StoreStruckModel struck)
{
    // The service wants all six keys, also those that were never set.
    return api_->post<MainStatusModel>(AppSettingsUrl::struckUpdate(storeId),
                                       {{"logo_struk", struck.logoStruck.orEmpty()},
                                        {"name_struk", struck.nameStruck.orEmpty()},
                                        {"address_struk", struck.addressStruck.orEmpty()},
                                        {"phone_struk", struck.phoneStruck.orEmpty()},
                                        {"email_struk", struck.emailStruck.orEmpty()},
                                        {"footer_text", struck.footerText.orEmpty()}});
}

} // namespace dg
