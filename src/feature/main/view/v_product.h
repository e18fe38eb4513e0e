#pragma once

#include "repository/r_report/model/stock_report_model.h"
#include "ui/dynamic.h"

namespace dg {

/// The shell's second tab: the store's products and their stock.
class VProduct final : public ui::View {
public:
    QWidget* build() override;
};

/// One product as the stock list gave it. It loads nothing and changes nothing.
class VProductDetail final : public ui::View {
public:
    explicit VProductDetail(StockReportModel row) : row_(std::move(row)) {}
    QWidget* build() override;

private:
    StockReportModel row_;
};

} // namespace dg
