/*
 * Declares the builders of the opname wizard's step bodies, which share one controller handed to
 * each of them.
 */
#pragma once

#include "feature/opname_stock/controller/c_opname_stock_main.h"

namespace dg {

QWidget* opnameChooseStep(const std::shared_ptr<COpnameStockMain>& c);
QWidget* opnameCountStep(const std::shared_ptr<COpnameStockMain>& c);
QWidget* opnameReviewStep(const std::shared_ptr<COpnameStockMain>& c);

} // namespace dg
