#include "sandbox/endpoints/endpoints.h"

namespace dg::sandbox {
namespace {

Response listStores(const Call& call)
{
    Json rows = Json::array();
    for (const Store& store : call.shop.stores) {
        if (store.ownerId == call.account().id && call.matches("name", store.name)) {
            rows.push_back({{"id", store.id},
                            {"name", store.name},
                            {"email", store.email},
                            {"phone", store.phone},
                            {"address", store.address},
                            {"is_default", store.isDefault},
                            {"long", Store::longitude},
                            {"lang", Store::latitude},
                            {"radius", Store::radius}});
        }
    }
    return call.page("stores", rows);
}

} // namespace

void serveStores(Router& router)
{
    router.get("/app/settings/stores", listStores);
}

} // namespace dg::sandbox
