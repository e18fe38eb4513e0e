/*
 * Holds the query, results and status of a search whose source is passed in as a function.
 */
#pragma once

#include "base/clock.h"
#include "core/controllers/screen_controller.h"
#include "repository/r_opname_stock/model/inventory_variation_model.h"
#include "ui/form.h"

namespace dg {

/// Searches as the user types.
class COpnameSearch final : public ScreenController {
public:
    using Search = std::function<Task<std::vector<InventoryVariationModel>>(QString text)>;

    explicit COpnameSearch(Search search) : search_(std::move(search)) {}

    // Searches before anything is typed, so the list does not start out waiting for input.
    void onInit() override { spawn(searchNow()); }
    // The timer's callback uses this, so it must not fire after closing.
    void onClose() override { debounce_.stop(); }
    void onChanged();
    void clear();
    Task<> searchNow();

    TextController query;
    Observable<std::vector<InventoryVariationModel>> results;
    Observable<Status> status;

private:
    Search search_;
    Timer debounce_;
};

} // namespace dg
