/*
 * Builds the login page: an email and a password field inside the shared auth frame, with links to
 * the lost password and register pages. Text, password visibility and request status live in
 * CLogin, which the closures share. Enter in the password field and the button both spawn onLogin.
 */
#include "feature/auth/view/v_login.h"

#include "core/widget/kit.h"
#include "feature/auth/auth_route.h"
#include "feature/auth/controller/c_login.h"
#include "feature/auth/widget/w_auth_layout.h"

namespace dg {

using namespace ui;

namespace {

QWidget* loginForm(const std::shared_ptr<CLogin>& c)
{
    // The fields are built ahead of the form so that the tree below stays readable; they get their
    // parent once they are placed in it.
    auto* email = textField(c->email, {.id = "login.email",
                                       .hint = "nama@contoh.com",
                                       .icon = icons::mailOutline,
                                       .validator = Validation::email,
                                       .autofocus = true});
    // The toggle and obscure read the same showPassword flag with opposite sense, so the eye icon
    // and the masking change together. Both are closures, so the field is not rebuilt and keeps
    // its text.
    auto* password = textField(c->password, {.id = "login.password",
                                             .hint = "Kata sandi",
                                             .icon = icons::lock.outlined(),
                                             .suffix = passwordToggle(c->showPassword, [c] { c->onShowPassword(); }),
                                             .validator = Validation::loginPassword,
                                             .obscure = [c] { return !c->showPassword(); },
                                             .onSubmit = [c](const QString&) { spawn(c->onLogin()); }});
    return form(c->formKey,
                column({.gap = 8},
                       {column({.gap = 16}, {WAuthLabel("Email", email), WAuthLabel("Kata Sandi", password)}),
                        aligned(Qt::AlignRight,
                                textButton({.label = "Lupa kata sandi?", .onTap = AuthRoute::toForgetPassword})),
                        WButton({.id = "login.submit",
                                 .label = "Masuk",
                                 .onTap = [c] { spawn(c->onLogin()); },
                                 .loading = whileLoading(c->status)}),
                        WAuthSwitch("Belum punya akun?", "Daftar gratis", AuthRoute::toRegister, "login.register")}));
}

} // namespace

QWidget* VLogin::build()
{
    // Captured by the builder, so a form made again for another window width is tied to the same
    // email, password and status.
    const auto c = putOnce<CLogin>();
    return WAuthLayout({.title = "Selamat datang kembali",
                        .subtitle = "Masuk untuk mencatat penjualan, memantau stok, dan mengelola tokomu.",
                        .formTitle = "Masuk",
                        .formSubtitle = "Gunakan email dan kata sandi akun Dagangora-mu.",
                        .footnote = "Akun yang sama dengan Dagangora web dan aplikasi HP."},
                       [c] { return loginForm(c); });
}

} // namespace dg
