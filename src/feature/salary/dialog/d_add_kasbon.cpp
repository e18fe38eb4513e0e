/*
 * Shows the dialog that asks for a cash advance or changes one. Its fields work on the
 * controller's own text controllers, so startForm fills them before the dialog is shown and
 * addKasbon reads them on saving. Whether a kasbon was passed decides the title and the label of
 * the save button.
 */
#include "feature/salary/dialog/d_add_kasbon.h"

#include "core/widget/kit.h"

namespace dg {

using namespace ui;

Task<> DAddKasbon::show(const std::shared_ptr<CKasbonList>& c, const std::optional<KasbonModel>& kasbon)
{
    c->startForm(kasbon);
    return closed(showDialog({.width = 468}, [&](const RouteRef& dialog) {
        auto* amount = textField(c->amountText, {.id = "kasbon.amount",
                                                 .label = "Nominal",
                                                 .prefix = "Rp ",
                                                 .validator = Validation::amount,
                                                 .autofocus = true,
                                                 .digitsOnly = true});
        auto* subject = textField(c->subjectText, {.id = "kasbon.subject",
                                                   .label = "Keperluan",
                                                   .validator = Validation::requiredAs("Keperluan"),
                                                   .minLines = 2,
                                                   .maxLines = 2});
        // Cancelling only closes the dialog; the typed text stays in the controller until the next
        // startForm. The save button follows saveStatus, which a running delete sets as well.
        return dialogBody(kasbon ? "Ubah Kasbon" : "Ajukan Kasbon",
                          form(c->formKey, column({.gap = 12}, {amount, subject})),
                          {textButton({.label = "Batal", .onTap = [dialog] { dialog->close(); }}),
                           WButton({.id = "kasbon.save",
                                    .label = kasbon ? "Simpan" : "Kirim",
                                    .onTap = [c, dialog] { spawn(closeWhenDone(c->addKasbon(), dialog)); },
                                    .loading = whileLoading(c->saveStatus),
                                    .height = 40})});
    }));
}

} // namespace dg
