#pragma once

#include "base/task.h"
#include "repository/r_device/model/device_model.h"
#include "repository/r_main/model/store_model.h"
#include "repository/r_report/entities/en_receipt_data.h"

// What every page that prints goes through, over the registered `RDevice` and `PrinterService`.
// The page shows `messageOf()` of a failure.

namespace dg {

struct ReceiptJob {
    /// Without settings every optional line is off.
    std::optional<SettingPosModel> setting;
    /// Whose logo may head the receipt. Left out, no logo is printed.
    std::optional<StoreModel> store;
    /// Called later, so it captures values.
    std::function<EnReceiptData(const StoreStruckModel&)> content;
};

/// Prints on the registered printer, and fails when there is none.
Task<> printReceipt(ReceiptJob job);

Task<> printTestPage(DeviceModel device);

/// Whether the registered printer wants each sale's receipt unasked. False when the printers cannot be read.
Task<bool> printsAutomatically();

} // namespace dg
