/*
 * Shows the dialog that picks the reason of a void, and starts the void once the dialog was closed
 * with true. The chips and the note field write straight into the controller and read their state
 * back from it, so the dialog holds no choice of its own.
 */
#include "feature/report/dialog/d_void_sales.h"

#include "core/widget/kit.h"
#include "feature/report/controller/c_report_sales_detail.h"

namespace dg {

using namespace ui;

Task<> showVoidSalesDialog(std::shared_ptr<CReportSalesDetail> c)
{
    const auto build = [c](const RouteRef& route) {
        const auto finalTotal =
            c->detail() && c->detail()->details ? c->detail()->details->finalTotal.plain() : std::optional<Number>();
        Children chips;
        // A fixed reason is lit only while the note is not in use, so a typed note with the same
        // words lights "Lainnya" alone.
        for (const QString& reason : voidReasons)
            chips.push_back(chip({.id = "void." + reason,
                                  .label = reason,
                                  .selected = [c, reason] { return !c->otherReason() && c->reason() == reason; },
                                  .onTap = [c, reason] { c->pickReason(reason); }}));
        // pickOther empties the reason, which disables the "Selanjutnya" button until the note
        // holds more than spaces.
        chips.push_back(chip({.id = "void.Lainnya",
                              .label = "Lainnya",
                              .selected = [c] { return c->otherReason(); },
                              .onTap = [c] { c->pickOther(); }}));
        auto* content = column(
            {.gap = 14}, {text("Total pengembalian: " + (finalTotal ? Formatter::currency(finalTotal) : QString("-")),
                               {.size = 14, .weight = 600}),
                          wrap(8, chips),
                          when([c] { return c->otherReason(); },
                               [c] {
                                   return textField(c->otherNote,
                                                    {.id = "void.note",
                                                     .label = "Catatan",
                                                     .onChanged = [c](const QString& typed) { c->typeOther(typed); }});
                               })});
        return dialogBody("Batal Transaksi", content,
                          {textButton({.id = "void.cancel", .label = "Batal", .onTap = [route] { route->close(); }}),
                           filledButton({.id = "void.next",
                                         .label = "Selanjutnya",
                                         .onTap = [route] { route->close(true); },
                                         .enabled = [c] { return c->reason().has_value(); },
                                         .color = colors::danger})});
    };
    // Waits for the dialog to close first, so the code page does not open on top of it. Cancelling
    // voids nothing, but the chosen reason stays in the controller.
    if (co_await closedWithTrue(showDialog({.id = "voidSales", .width = 420}, build)))
        co_await c->startVoid();
}

} // namespace dg
