#pragma once

#include "core/controllers/screen_controller.h"
#include "feature/pos_cashier/pos_success_args.h"
#include "repository/r_report/entities/en_receipt_data.h"

namespace dg {

/// The completed sale, and its receipt.
class CPosCashierSuccess final : public ScreenController {
public:
    /// Without arguments it takes those of its route.
    explicit CPosCashierSuccess(std::optional<PosSuccessArgs> args = {});

    void onInit() override { spawn(autoPrint()); }

    Task<> autoPrint();
    Task<bool> printReceipt();
    /// The receipt of this sale, from the service's detail or from the outbox.
    EnReceiptData receipt(const StoreStruckModel& struck = {}) const;
    bool canPrint() const { return args.result.detail || args.offlineRow; }

    const PosSuccessArgs args;
    Observable<Status> printStatus;
};

} // namespace dg
