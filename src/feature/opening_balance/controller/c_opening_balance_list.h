/*
 * Holds the filters, rights and totals of a paged list of opening balances. The paging is left to
 * PagedList, which works through the private overrides: one gives the filters, one fetches a page,
 * one clears the totals.
 */
#pragma once

#include "core/controllers/paged_list.h"
#include "feature/opening_balance/opening_balance_route.h"
#include "repository/r_opening_balance/r_opening_balance.h"
#include "ui/form.h"

namespace dg {

class COpeningBalanceList final : public PagedList<OpeningBalanceModel, OpeningBalanceQuery> {
public:
    explicit COpeningBalanceList(const OpeningListArgs& args) : contact(args.contact), kind(args.kind) {}

    void onInit() override { spawn(loadAccess()); }
    /// The list is asked for only with the right to view it.
    Task<> loadAccess();
    void changeKind(OpeningKind chosen);
    void changeStatus(OpeningStatusFilter chosen);
    void onSearch();
    Task<> onAdd();
    Task<> onOpen(QString id);

    bool contactFixed() const { return contact.has_value(); }

    // Set once for the controller's life. With a contact here, changeKind() does nothing and a new
    // record starts with that contact.
    const std::optional<OpeningContactModel> contact;
    TextController search;
    Observable<OpeningKind> kind;
    Observable<OpeningStatusFilter> statusFilter{OpeningStatusFilter::all};
    Observable<OpeningSummaryModel> summary;
    // Holds default rights until loadAccess() has its answer.
    Observable<OpeningAccess> access;
    Observable<Status> accessStatus;

private:
    OpeningBalanceQuery query() const override;
    Task<PageResult<OpeningBalanceModel>> fetchPage(OpeningBalanceQuery query, int page) override;
    // The totals go with the rows they were counted for.
    void onRowsDropped() override { summary = OpeningSummaryModel(); }

    std::shared_ptr<ROpeningBalance> repository_ = find<ROpeningBalance>();
};

} // namespace dg
