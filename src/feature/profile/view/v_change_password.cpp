/*
 * Builds the form for changing a password: the current one, the new one and its confirmation. The
 * fields are bound to texts of one controller, which lets the confirmation be checked against the
 * new password. Saving is spawned as a task on that controller, and its status drives the button's
 * loading state.
 */
#include "feature/profile/view/v_change_password.h"

#include "core/widget/kit.h"
#include "feature/profile/controller/c_change_password.h"

namespace dg {

using namespace ui;

namespace {

// Validation::password is called with one string for the new password and with two for the
// confirmation, so both uses are wrapped in a lambda that takes just the field's value.
QWidget* passwordForm(const std::shared_ptr<CChangePassword>& c)
{
    // Reads the new password at each check, not when the form is built, so the confirmation is
    // compared with the text as it stands. Capturing the string here instead would compare against
    // whatever the field held at build time.
    const auto confirm = [c](const QString& value) { return Validation::password(c->newPassword(), value); };
    return form(
        c->formKey,
        column({.gap = 12}, {textField(c->currentPassword, {.id = "changePassword.current",
                                                            .label = "Kata sandi saat ini",
                                                            .icon = icons::lock.outlined(),
                                                            .validator = Validation::loginPassword,
                                                            .obscure = true,
                                                            .autofocus = true}),
                             textField(c->newPassword,
                                       {.id = "changePassword.new",
                                        .label = "Kata sandi baru",
                                        .helper = "8 sampai 20 karakter",
                                        .icon = icons::lock.outlined(),
                                        .validator = [](const QString& value) { return Validation::password(value); },
                                        .obscure = true}),
                             textField(c->confirmPassword, {.id = "changePassword.confirm",
                                                            .label = "Konfirmasi kata sandi baru",
                                                            .icon = icons::lock.outlined(),
                                                            .validator = confirm,
                                                            .obscure = true}),
                             space(8),
                             WButton({.id = "changePassword.save",
                                      .label = "Simpan",
                                      .onTap = [c] { spawn(c->onSave()); },
                                      .loading = whileLoading(c->status)})}));
}

} // namespace

QWidget* VChangePassword::build()
{
    const auto c = putOnce<CChangePassword>();
    return WFormPage("Atur Kata Sandi", [c] { return passwordForm(c); });
}

} // namespace dg
