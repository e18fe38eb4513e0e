#pragma once

#include "repository/r_finance/model/finance_model.h"

#include <QDate>

namespace dg {

struct EnCreateFinanceParam {
    QString name;
    FinanceType type = FinanceType::expense;
    QDate date;
    QString categoryId;
    QString paymentMethodId;
    Number nominal;
    /// Whether the entry also counts in the cashier's open shift.
    bool integrateShiftRegister = true;
    QString detail;

    Json toJson() const;
};

} // namespace dg
