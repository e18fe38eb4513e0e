/*
 * Reloads the finance list when the type, date range or search changes; fetchPage() gets the query
 * by value and sets the page number on its own copy.
 */
#include "feature/finance/controller/c_finance_list.h"

namespace dg {

void CFinanceList::onChangeType(std::optional<FinanceType> chosen)
{
    type = chosen;
    spawn(refreshList());
}

void CFinanceList::onChangeRange(DateRange chosen)
{
    range = chosen;
    spawn(refreshList());
}

void CFinanceList::onSearch()
{
    spawn(refreshList());
}

Task<PageResult<FinanceModel>> CFinanceList::fetchPage(FinanceQuery query, int page)
{
    query.page = page;
    const auto answer = co_await rFinance_->getList(query);
    co_return {answer.data.orEmpty(), answer.totalRows};
}

} // namespace dg
