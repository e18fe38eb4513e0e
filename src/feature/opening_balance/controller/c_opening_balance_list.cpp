/*
 * Asks for the user's rights first and loads the list only if they include viewing. After that, a
 * new kind, status or search starts the list again through refreshList(). query() gathers the
 * filters as they stand, and fetchPage() works on its own copy, to which it adds the page number.
 */
#include "feature/opening_balance/controller/c_opening_balance_list.h"

namespace dg {

Task<> COpeningBalanceList::loadAccess()
{
    if (const auto rights = co_await track(accessStatus, repository_->access()))
        access = *rights;
    if (access->view)
        co_await refreshList();
}

void COpeningBalanceList::changeKind(OpeningKind chosen)
{
    if (contactFixed() || chosen == kind())
        return;
    kind = chosen;
    // At once, or what customers owe would stand under the heading of what the shop owes.
    summary = OpeningSummaryModel();
    items = std::vector<OpeningBalanceModel>();
    spawn(refreshList());
}

void COpeningBalanceList::changeStatus(OpeningStatusFilter chosen)
{
    if (chosen == statusFilter())
        return;
    statusFilter = chosen;
    spawn(refreshList());
}

void COpeningBalanceList::onSearch()
{
    spawn(refreshList());
}

Task<> COpeningBalanceList::onAdd()
{
    // A saved record alone doesn't reload the list: the right to view is asked for here too, as in
    // loadAccess().
    if (co_await OpeningBalanceRoute::toForm(
            {.kind = kind(), .contact = contact, .savedAfterLeaving = reloadWhenSaved()})
        && access->view)
        co_await refreshList();
}

Task<> COpeningBalanceList::onOpen(QString id)
{
    if (co_await OpeningBalanceRoute::toDetail({std::move(id), access(), reloadWhenSaved()}))
        co_await refreshList();
}

OpeningBalanceQuery COpeningBalanceList::query() const
{
    return {.kind = kind(), .status = statusFilter(), .contact = contact ? contact->id : "", .search = search()};
}

Task<PageResult<OpeningBalanceModel>> COpeningBalanceList::fetchPage(OpeningBalanceQuery query, int page)
{
    query.page = page;
    auto answer = co_await repository_->getList(query);
    PageResult<OpeningBalanceModel> result{std::move(answer.openingBalances), answer.totalRows};
    // Only the first page brings new totals; later pages leave them as they are. They travel in
    // `apply` instead of being set here, so fetching a page doesn't itself change what is on
    // screen.
    if (page == 1)
        result.apply = [this, figures = answer.summary] { summary = figures; };
    co_return result;
}

} // namespace dg
