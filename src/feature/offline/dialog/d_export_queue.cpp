/*
 * Asks for the pass phrase of a backup and hands it to whoever awaits show(). The text lives in
 * one obscured field, and closing the route with it is what completes the awaited result.
 */
#include "feature/offline/dialog/d_export_queue.h"

#include "ui/ui.h"

namespace dg {

using namespace ui;

Task<std::optional<QString>> DExportQueue::show()
{
    return resultOf<QString>(showDialog({}, [](const RouteRef&) { return view<DExportQueue>(); }));
}

QWidget* DExportQueue::build()
{
    // Shared by the field's submit and the Ekspor button, so both close with the same text. Batal
    // closes without a value.
    const auto confirm = [this] { route()->close(passPhrase_()); };
    auto* content = column(
        {.gap = 12},
        {text("File dienkripsi. Simpan kata sandinya: tanpa itu cadangan tidak bisa dibuka.", {.color = colors::muted}),
         textField(passPhrase_, {.label = "Kata sandi (min. 8 karakter)",
                                 .obscure = true,
                                 .autofocus = true,
                                 .onSubmit = [confirm](const QString&) { confirm(); }})});
    return dialogBody("Ekspor cadangan antrean", content,
                      {textButton({.label = "Batal", .onTap = [this] { route()->close(); }}),
                       filledButton({.label = "Ekspor", .onTap = confirm, .height = 40})});
}

} // namespace dg
