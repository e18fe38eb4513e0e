/*
 * Builds the settings page of one printer, with a test print, saving and deleting. Paper width and
 * automatic printing read and change the `edited` device in CDeviceEdit directly, while the name
 * stays in its text controller until it is saved. Deleting asks in a dialog first and then goes on
 * in the controller.
 */
#include "feature/device/view/v_device_edit.h"

#include "core/widget/kit.h"
#include "feature/device/controller/c_device_edit.h"

namespace dg {

using namespace ui;

namespace {

// Holds its own shared_ptr, so the controller stays alive while the dialog is open, even if the
// page lets go of it.
Task<> confirmAndDelete(std::shared_ptr<CDeviceEdit> c)
{
    // Deleting needs an explicit true from the dialog; "Batal" closes it with false and leaves the
    // printer as it is.
    const bool confirmed = co_await closedWithTrue(showDialog({}, [](const RouteRef& dialog) {
        return dialogBody("Hapus Printer", text("Printer ini akan dihapus dari perangkat.", {.color = colors::muted}),
                          {textButton({.label = "Batal", .onTap = [dialog] { dialog->close(false); }}),
                           filledButton({.label = "Hapus",
                                         .onTap = [dialog] { dialog->close(true); },
                                         .color = colors::danger,
                                         .height = 40})});
    }));
    if (confirmed)
        co_await c->onDeleteDevice();
}

QWidget* settings(const std::shared_ptr<CDeviceEdit>& c)
{
    // Index and PaperSizeModel are cast into each other, so the labels must follow the enum's
    // values: a tap on the second segment passes 1, which has to be mm80. A new size needs its
    // label at the matching position.
    auto* paper = segmented(
        {{labelOf(PaperSizeModel::mm58)}, {labelOf(PaperSizeModel::mm80)}}, [c] { return int(c->edited->paperSize); },
        [c](int index) { c->onChangePaperSize(PaperSizeModel(index)); });
    return column(
        {.gap = 12},
        {textField(c->nameText, {.label = "Nama Printer", .validator = Validation::requiredAs("Nama printer")}),
         textField(c->address, {.label = "Alamat", .readOnly = true}),
         column({.gap = 8, .padding = {0, 6, 0, 0}}, {text("Lebar Kertas", {.weight = 700}), paper}),
         switchTile({.title = "Cetak otomatis setelah transaksi",
                     .value = [c] { return c->edited->autoPrint; },
                     .onChanged = [c](bool value) { c->onChangeAutoPrint(value); },
                     .padding = {2, 8}}),
         outlinedButton({.label = [c] { return c->testing() ? "Mencetak..." : "Test Print"; },
                         .icon = icons::print.outlined(),
                         .onTap = [c] { spawn(c->onTestDevice()); },
                         .enabled = [c] { return !c->testing(); }}),
         WButton({.label = "Simpan", .onTap = [c] { spawn(c->onSaveDevice()); }}),
         textButton(
             {.label = "Hapus Printer", .onTap = [c] { spawn(confirmAndDelete(c)); }, .color = colors::danger})});
}

} // namespace

QWidget* VDeviceEdit::build()
{
    const auto c = putOnce<CDeviceEdit>();
    return WFormPage("Atur Printer", [c] { return form(c->formKey, settings(c)); });
}

} // namespace dg
