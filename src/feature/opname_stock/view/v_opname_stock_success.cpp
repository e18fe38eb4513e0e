/*
 * Shows the notice that ends a stock adjustment, with one button that closes the route.
 */
#include "feature/opname_stock/view/v_opname_stock_success.h"

#include "core/widget/kit.h"

namespace dg {

using namespace ui;

QWidget* VOpnameStockSuccess::build()
{
    // The handler captures the route when the page is built, so a tap does not reach back into the
    // view object.
    return page({.background = colors::white}, WEmptyState({.icon = icons::check.round(),
                                                            .title = "Penyesuaian Stok Berhasil",
                                                            .message = "Stok produk sudah diperbarui.",
                                                            .actionLabel = "Selesai",
                                                            .onAction = [route = route()] { route->close(); },
                                                            .tone = WTone::success}));
}

} // namespace dg
