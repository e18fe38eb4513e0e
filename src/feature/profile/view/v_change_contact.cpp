/*
 * Builds the one form that serves both a new phone number and a new email. The view hands its
 * contact type to the controller, and the form reads the type back from there to choose the field
 * and the note on where the code is sent.
 */
#include "feature/profile/view/v_change_contact.h"

#include "core/widget/kit.h"
#include "feature/profile/controller/c_change_contact.h"

namespace dg {

using namespace ui;

namespace {

QWidget* contactForm(const std::shared_ptr<CChangeContact>& c)
{
    const bool isPhone = c->type == ContactType::phone;
    // Both branches bind the same newContact text and keep the same id; the label, hint, icon and
    // validator differ, and the phone field also asks for digits only.
    auto* field = isPhone ? textField(c->newContact, {.id = "changeContact.value",
                                                      .label = "No Ponsel baru",
                                                      .hint = "628XX XXX XXX",
                                                      .icon = icons::phone.outlined(),
                                                      .validator = Validation::phone,
                                                      .autofocus = true,
                                                      .digitsOnly = true})
                          : textField(c->newContact, {.id = "changeContact.value",
                                                      .label = "Email baru",
                                                      .hint = "nama@contoh.com",
                                                      .icon = icons::mailOutline,
                                                      .validator = Validation::email,
                                                      .autofocus = true});
    return form(
        c->formKey,
        column({.gap = 12},
               {text("Saat ini: " + filledOrDash(c->current()), {.color = colors::muted}), field,
                caption(isPhone ? "Kode verifikasi dikirim lewat WhatsApp." : "Kode verifikasi dikirim ke email baru."),
                space(8),
                WButton({.id = "changeContact.submit", .label = "Kirim Kode", .onTap = [c] { c->onSubmit(); }})}));
}

} // namespace

QWidget* VChangeContact::build()
{
    const auto c = putOwn<CChangeContact>(type_);
    // The title is chosen from the view's own type, while the lambda holds a share of the
    // controller and so keeps it alive as long as the lambda exists.
    return WFormPage(type_ == ContactType::phone ? "Ubah No Ponsel" : "Ubah Email", [c] { return contactForm(c); });
}

} // namespace dg
