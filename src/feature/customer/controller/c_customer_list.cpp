/*
 * Starts customer searches and reloads the list after an add; pages are fetched from RCrm with the
 * submitted text, which onSearch() trims and stores before it refreshes.
 */
#include "feature/customer/controller/c_customer_list.h"

#include "feature/customer/customer_route.h"

namespace dg {

void CCustomerList::onSearch()
{
    submitted_ = search.trimmed();
    spawn(refreshList());
}

Task<> CCustomerList::onAdd()
{
    if (co_await CustomerRoute::toAdd({reloadWhenSaved()}))
        co_await refreshList();
}

Task<PageResult<CrmCustomerModel>> CCustomerList::fetchPage(QString text, int page)
{
    const auto answer = co_await rCrm_->getCustomers(text, page);
    co_return {answer.customers.orEmpty(), answer.totalRows};
}

} // namespace dg
