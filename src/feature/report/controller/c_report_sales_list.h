/*
 * Declares the sales list, which joins its range and search text into one query and supplies pages
 * to PagedList through fetchPage.
 */
#pragma once

#include "core/controllers/paged_list.h"
#include "repository/r_report/r_report.h"
#include "ui/form.h"

namespace dg {

struct SalesListQuery {
    DateRange range;
    QString ref;

    bool operator==(const SalesListQuery&) const = default;
};

class CReportSalesList final : public PagedList<SaleListItemModel, SalesListQuery> {
public:
    struct Args {
        std::shared_ptr<RReport> rReport;
        // Decides which month the range starts with; empty means Clock::today().
        std::optional<QDate> today;
    };

    explicit CReportSalesList(Args args = {});

    void onInit() override { spawn(refreshList()); }
    void onSearch() { spawn(refreshList()); }
    void onChangeRange(DateRange range);
    /// The list reloads afterwards where the sale was voided there.
    Task<> openSale(QString id);

    Observable<DateRange> range;
    TextController search;

private:
    // Spaces around the typed text do not count: " A12 " and "A12" give equal queries.
    SalesListQuery query() const override { return {range(), search.trimmed()}; }
    Task<PageResult<SaleListItemModel>> fetchPage(SalesListQuery query, int page) override;

    std::shared_ptr<RReport> rReport_;
};

} // namespace dg
