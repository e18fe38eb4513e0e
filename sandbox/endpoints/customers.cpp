/*
 * Lists, searches and adds the customers of the caller's store. Both lists start from search,
 * which gives pointers into the store's own customers, so they must be used before a customer is
 * added. The full list comes in pages with the newest first, while the choices come whole and
 * sorted by name.
 */
#include "sandbox/endpoints/answers.h"
#include "sandbox/endpoints/endpoints.h"

namespace dg::sandbox {
namespace {

Json crmJson(const Store& store, const Customer& customer)
{
    Json json = posCustomerJson(store, customer);
    json.update({{"email", customer.email}, {"code", customer.id.toUpper()}, {"status", "active"}});
    return json;
}

/// Newest first.
std::vector<const Customer*> search(const Call& call)
{
    std::vector<const Customer*> found;
    for (const Customer& customer : call.store().customers) {
        // The one "name" filter is tried on the name, the phone and the id.
        if (call.matches("name", customer.name) || call.matches("name", customer.phone)
            || call.matches("name", customer.id))
            found.push_back(&customer);
    }
    std::ranges::reverse(found);
    return found;
}

Response list(const Call& call)
{
    return call.page("customers", search(call),
                     [&](const Customer* customer) { return crmJson(call.store(), *customer); });
}

Response choices(const Call& call)
{
    auto found = search(call);
    // The default customer is not offered as a choice, though the paged list still shows it.
    std::erase_if(found, std::mem_fn(&Customer::isDefault));
    std::ranges::sort(found, std::less(), &Customer::name);
    return Json{
        {"customers", jsonList(found, [&](const Customer* customer) { return crmJson(call.store(), *customer); })}};
}

Response create(const Call& call)
{
    Store& store = call.store();
    const QString phone = call.text("phone");
    // An empty phone is not compared, so many customers may have none.
    if (!phone.isEmpty() && std::ranges::count(store.customers, phone, &Customer::phone) > 0)
        refuseField("phone", "No ponsel sudah dipakai pelanggan lain.");
    // Must be sent, but is not kept with the customer.
    call.required("gender", "Jenis kelamin");
    store.customers.push_back({.id = call.shop.newId("customer"),
                               .name = call.required("name", "Nama"),
                               .phone = phone,
                               .email = call.text("email"),
                               .address = call.text("address"),
                               .joined = call.shop.now().date()});
    // Goes up with the list, so that the number tells one state of it from the next.
    ++store.customersVersion;
    Json answer = done("Pelanggan berhasil ditambahkan.");
    answer["customer"] = crmJson(store, store.customers.back());
    return answer;
}

} // namespace

void serveCustomers(Router& router)
{
    router.get("/app/crm/customers", list);
    router.post("/app/crm/customers/create", create);
    router.get("/app/crm/components/customers", choices);
}

} // namespace dg::sandbox
