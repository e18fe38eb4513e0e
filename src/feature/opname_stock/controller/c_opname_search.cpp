/*
 * Runs the search 350 ms after a change, or at once through searchNow; a failed search leaves the
 * earlier results in place.
 */
#include "feature/opname_stock/controller/c_opname_search.h"

namespace dg {

void COpnameSearch::onChanged()
{
    debounce_.start(350ms, [this] { spawn(searchNow()); });
}

void COpnameSearch::clear()
{
    query.clear();
    onChanged();
}

Task<> COpnameSearch::searchNow()
{
    debounce_.stop();
    if (auto found = co_await track(status, search_(query.trimmed())))
        results = std::move(*found);
}

} // namespace dg
