/*
 * Builds the two pages for a lost password: one takes the email that a code is sent to, the other
 * takes the new password twice. Each page fetches its own controller and passes it to a form
 * function, which ties the fields, validators and submit button to it. The Enter key in the last
 * field and the button lead to the same controller call.
 */
#include "feature/auth/view/v_forget_password.h"

#include "core/widget/kit.h"
#include "feature/auth/controller/c_forget_password.h"

namespace dg {

using namespace ui;

namespace {

QWidget* heading(Icon symbol, const QString& title, Prop<QString> message)
{
    return column({.gap = 10}, {aligned(Qt::AlignLeft, WIconBadge(symbol, WTone::primary, 64)), space(2),
                                text(title, {.size = 20, .weight = 700}), text(message, {.color = colors::muted})});
}

// Here onSubmit is a plain call and not a spawned task, so the button has no loading state to
// follow.
QWidget* forgetForm(const std::shared_ptr<CForgetPassword>& c)
{
    return form(c->formKey,
                column({.gap = 16},
                       {heading(icons::lockReset, "Lupa kata sandi?",
                                "Masukkan email akunmu. Kami akan mengirim kode verifikasi ke email tersebut."),
                        textField(c->email, {.id = "forget.email",
                                             .label = "Email",
                                             .hint = "nama@contoh.com",
                                             .icon = icons::mailOutline,
                                             .validator = Validation::email,
                                             .autofocus = true,
                                             .onSubmit = [c](const QString&) { c->onSubmit(); }}),
                        WButton({.id = "forget.submit", .label = "Kirim Kode", .onTap = [c] { c->onSubmit(); }})}));
}

// Needs a controller whose param already carries the email, since the heading puts it into its
// sentence while the form is built.
QWidget* resetForm(const std::shared_ptr<CResetPassword>& c)
{
    // The confirm validator reads the first password when it runs, so a later change to that field
    // counts at the next check. Saving is a task here: it is spawned, and the button follows its
    // status.
    return form(
        c->formKey,
        column(
            {.gap = 16},
            {heading(icons::password, "Kata sandi baru", "Buat kata sandi baru untuk " + c->param.email + "."),
             textField(c->password, {.id = "reset.password",
                                     .label = "Kata Sandi Baru",
                                     .icon = icons::lock.outlined(),
                                     .validator = [](const QString& value) { return Validation::password(value); },
                                     .obscure = true,
                                     .autofocus = true}),
             textField(c->confirm,
                       {.id = "reset.confirm",
                        .label = "Konfirmasi Kata Sandi",
                        .icon = icons::lock.outlined(),
                        .validator = [c](const QString& value) { return Validation::password(value, c->password()); },
                        .obscure = true,
                        .onSubmit = [c](const QString&) { spawn(c->onSubmit()); }}),
             WButton({.id = "reset.submit",
                      .label = "Simpan",
                      .onTap = [c] { spawn(c->onSubmit()); },
                      .loading = whileLoading(c->status)})}));
}

} // namespace

QWidget* VForgetPassword::build()
{
    // Fetched before the page is made and captured by the builder, so the form shares ownership of
    // its controller.
    const auto c = putOnce<CForgetPassword>();
    return WFormPage("Lupa Kata Sandi", [c] { return forgetForm(c); });
}

QWidget* VResetPassword::build()
{
    const auto c = putOnce<CResetPassword>();
    return WFormPage("Atur Ulang Kata Sandi", [c] { return resetForm(c); });
}

} // namespace dg
