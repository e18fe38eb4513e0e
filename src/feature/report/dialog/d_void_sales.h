#pragma once

#include "base/task.h"

#include <memory>

namespace dg {

class CReportSalesDetail;

/// Picks the reason, and then starts the void, which goes on without the dialog.
Task<> showVoidSalesDialog(std::shared_ptr<CReportSalesDetail> controller);

} // namespace dg
