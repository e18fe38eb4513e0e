#pragma once

#include "base/task.h"
#include "ui/dynamic.h"

namespace dg {

class CPayment;

/// Up to three round cash amounts above the total, ascending.
std::vector<qint64> cashSuggestions(const std::optional<QString>& total);

/// The total to pay, the method, the cash received, and "Bayar".
class VPosCashierPayment final : public ui::View {
public:
    QWidget* build() override;

private:
    Task<> pay(std::shared_ptr<CPayment> payment);
};

} // namespace dg
