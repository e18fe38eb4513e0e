/*
 * Shows and changes a store's details and its receipt layout. The handlers for a store go through
 * storeInPath, which picks it by the id in the path and not by call.store(), and hands out a
 * reference, so assignments change the shop's own record.
 */
#include "sandbox/endpoints/answers.h"
#include "sandbox/endpoints/endpoints.h"

namespace dg::sandbox {
namespace {

// An unknown id and a store of another owner get the same 404, so the answer doesn't tell them
// apart.
Store& storeInPath(const Call& call)
{
    Store* store = findById(call.shop.stores, call.id);
    if (!store || store->ownerId != call.account().id)
        throw Refusal{404, "Toko tidak ditemukan."};
    return *store;
}

Response detail(const Call& call)
{
    const Store& store = storeInPath(call);
    return Json{{"stores",
                 {{"id", store.id},
                  {"name", store.name},
                  {"address", store.address},
                  {"phone", store.phone},
                  {"email", store.email},
                  {"radius", Store::radius},
                  {"payment_online", false}}}};
}

Response update(const Call& call)
{
    Store& store = storeInPath(call);
    // The required name is read first, so a refusal leaves the other fields as they were.
    store.name = call.required("name", "Nama toko");
    store.address = call.text("address");
    store.phone = call.text("phone");
    store.email = call.text("email");
    // Goes up with each accepted update, even when the values sent equal the old ones.
    ++store.catalog.version;
    return done("Data toko berhasil diperbarui.");
}

Response receipt(const Call& call)
{
    return Json{{"stores", receiptSettingsJson(storeInPath(call).receipt)}};
}

Response updateReceipt(const Call& call)
{
    const auto flag = [&](const char* key) { return asBool(member(call.body, key)); };
    // The values are matched to the receipt's fields by position, so their order here must follow
    // the declaration. The whole set is replaced at once.
    storeInPath(call).receipt = {flag("logo_struk"),  flag("name_struk"),  flag("address_struk"),
                                 flag("phone_struk"), flag("email_struk"), call.text("footer_text")};
    return done("Pengaturan struk berhasil disimpan.");
}

} // namespace

void serveSettings(Router& router)
{
    router.get("/app/settings/components/contact-support",
               [](const Call&) { return Json{{"whatsapp_contact", "6281200009999"}}; });
    router.get("/app/settings/stores/detail/{id}", detail);
    router.post("/app/settings/stores/update/{id}", update);
    router.get("/app/settings/stores/struck/{id}", receipt);
    router.post("/app/settings/stores/struck/update/{id}", updateReceipt);
}

} // namespace dg::sandbox
