#pragma once

#include "feature/opname_stock/controller/c_opname_search.h"

namespace dg {

/// A page on which the user finds one variation. Those of `selectedIds` are marked.
Task<std::optional<InventoryVariationModel>> showOpnameSearch(const QStringList& selectedIds,
                                                              const COpnameSearch::Search& search);

} // namespace dg
