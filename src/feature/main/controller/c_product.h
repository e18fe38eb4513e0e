#pragma once

#include "core/controllers/paged_list.h"
#include "repository/r_report/r_report.h"
#include "ui/form.h"

namespace dg {

/// What both product pages show of a stock row.
struct StockView {
    static QString displayName(const StockReportModel& row);
    /// A missing figure is not out of stock.
    static bool isOutOfStock(const StockReportModel& row);
    static QString stockText(const StockReportModel& row);
    /// The first character as a reader sees it, in capitals; "?" for an empty name.
    static QString initial(const QString& name);
};

/// The store's products with their stock, from the stock report.
class CProduct final : public PagedList<StockReportModel, QString> {
public:
    void onInit() override { spawn(refreshList()); }
    void onSearch() { spawn(refreshList()); }

    TextController search;

private:
    QString query() const override { return search.trimmed(); }
    Task<PageResult<StockReportModel>> fetchPage(QString name, int page) override;

    std::shared_ptr<RReport> rReport_ = find<RReport>();
};

} // namespace dg
