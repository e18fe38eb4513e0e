#pragma once

#include "base/clock.h"
#include "core/controllers/paged_list.h"
#include "repository/r_finance/r_finance.h"
#include "ui/form.h"

namespace dg {

class CFinanceList final : public PagedList<FinanceModel, FinanceQuery> {
public:
    void onInit() override { spawn(refreshList()); }
    void onChangeType(std::optional<FinanceType> chosen);
    void onChangeRange(DateRange chosen);
    void onSearch();

    TextController search;
    Observable<DateRange> range{{Clock::today(), Clock::today()}};
    /// Nothing lists both types.
    Observable<std::optional<FinanceType>> type;

private:
    // What stands in the field, submitted or not: a new filter or a pull searches for it too.
    FinanceQuery query() const override { return {.range = range(), .text = search.trimmed(), .type = type()}; }
    Task<PageResult<FinanceModel>> fetchPage(FinanceQuery query, int page) override;

    std::shared_ptr<RFinance> rFinance_ = find<RFinance>();
};

} // namespace dg
