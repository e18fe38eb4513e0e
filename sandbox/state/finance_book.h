#pragma once

#include "sandbox/state/store.h"

namespace dg::sandbox {

struct FinanceEntry {
    QString id;
    QDateTime time;
    bool isIncome = false;
    Named category;
    Named method;
    QString name;
    Decimal amount;
    QString detail;
    QString createdBy;
    /// Empty for an entry that counts in no shift.
    QString shiftId;
};

/// Income and expenses outside sales. A store that trades starts with two months of them.
struct FinanceBook {
    FinanceBook(Shop& shop, Store& store);

    std::vector<Named> categories;
    /// In the order of recording.
    std::vector<FinanceEntry> entries;
};

} // namespace dg::sandbox
