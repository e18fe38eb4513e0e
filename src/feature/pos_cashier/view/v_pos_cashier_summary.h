#pragma once

#include "ui/dynamic.h"
#include "ui/form.h"

namespace dg {

class CShift;

/// The summary of the open cash shift, and closing it with the counted cash.
class VPosCashierSummary final : public ui::View {
public:
    /// Run after a successful close in place of leaving the page, as the desktop cashier's section does.
    explicit VPosCashierSummary(ui::Action onClosed = {}) : onClosed_(std::move(onClosed)) {}

    QWidget* build() override;

private:
    Task<> start(std::shared_ptr<CShift> shift);
    Task<> confirmClose(std::shared_ptr<CShift> shift);

    ui::Action onClosed_;
    TextController closingAmount_;
    Observable<int> tab_;
};

/// The desktop cashier's summary section.
QWidget* posShiftSummary(ui::Action onClosed);

} // namespace dg
