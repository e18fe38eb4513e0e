#pragma once

#include "sandbox/router.h"
#include "sandbox/state/store.h"

namespace dg::sandbox {

inline bool isInMonth(QDate day, QDate month)
{
    return day.year() == month.year() && day.month() == month.month();
}

/// The sales that `isMeant` takes by their local day, newest first.
template <class Test>
std::vector<const Sale*> salesOn(Store& store, Test isMeant)
{
    std::vector<const Sale*> found;
    for (const Sale& sale : store.sales()) {
        if (isMeant(sale.time.toLocalTime().date()))
            found.push_back(&sale);
    }
    // A sale that was made offline is recorded later than its time.
    std::ranges::reverse(found);
    std::ranges::stable_sort(found, std::greater(), [](const Sale* sale) { return sale->time.toMSecsSinceEpoch(); });
    return found;
}

inline std::vector<const Sale*> salesInPeriod(const Call& call)
{
    return salesOn(call.store(), [&](QDate day) { return call.covers(day); });
}

} // namespace dg::sandbox
