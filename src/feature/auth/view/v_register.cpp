/*
 * Builds the sign-up page, which shows the account form first and the form for the emailed code
 * second, inside one auth frame. The step number in CRegister decides which form is shown, and the
 * titles and the back arrow follow the same number. Both forms share one controller, so the
 * account data is still there when the user goes back from the code. The step bar is also used by
 * the business page, which shows it with the third step reached.
 */
#include "feature/auth/view/v_register.h"

#include "core/widget/kit.h"
#include "feature/auth/auth_route.h"
#include "feature/auth/controller/c_register.h"
#include "feature/auth/widget/w_auth_layout.h"
#include "feature/shared/open_external.h"

namespace dg {

using namespace ui;

// Segments up to and including the reached one take the primary colour. With reached at 2, the
// first and second are coloured and the third stays grey; 0 colours none, and 3 or more colours
// them all.
QWidget* WSignUpSteps(int reached)
{
    static const QStringList names{"Data akun", "Kode email", "Data usaha"};
    Children segments;
    // The loop counts from 1 because the number is also printed, hence the k - 1 into the list.
    // Its upper bound has to match the number of names, as at() does not allow an index past the
    // end.
    for (int k = 1; k <= 3; ++k) {
        const bool done = reached >= k;
        // Each segment is expanded, so the three share the width of the row, and a name too long
        // for its share is held to one line.
        segments.push_back(expanded(column(
            {.gap = 6},
            {box({.color = done ? colors::primary : colors::line, .radius = pill, .height = 4}),
             text(QString("%1. %2").arg(k).arg(names.at(k - 1)),
                  {.size = 12, .weight = 600, .color = done ? colors::primary : colors::muted, .maxLines = 1})})));
    }
    return row({.gap = 8, .align = Align::start}, segments);
}

namespace {

// Agreement is not a form field: the tick and the message below it come from the controller's
// termsAccepted and termsError, and no validator is attached here.
QWidget* termsRow(const std::shared_ptr<CRegister>& c)
{
    // The whole row is the tap target and the check mark only displays the state. The link to the
    // terms stays outside it, so reading them does not toggle the tick.
    auto* agree = pressable(
        {.id = "register.terms", .onTap = [c] { c->toggleTerms(); }, .checked = [c] { return c->termsAccepted(); }},
        BoxStyle{.radius = 8, .padding = {0, 4}},
        row({.gap = 10, .align = Align::start},
            {checkMark([c] { return c->termsAccepted(); }),
             expanded(
                 text("Saya setuju dengan syarat dan ketentuan serta kebijakan privasi Dagangora.", {.size = 13}))}));
    // The link and the message stand under the sentence, past the check mark and its gap; a text button has 14 inside.
    constexpr int past = 34;
    // The link is moved in by 34 - 14 = 20, and with its own inner 14 its words start at 34, level
    // with the message below. The message is an empty text while there is no error.
    return column(
        {.gap = 2},
        {agree,
         padded({past - 14, 0, 0, 0},
                aligned(Qt::AlignLeft, textButton({.label = "Baca syarat dan ketentuan",
                                                   .onTap = [] { spawn(openExternal(VRegister::termsUrl())); }}))),
         padded({past, 0, 0, 0},
                text([c] { return c->termsError().value_or(""); }, {.size = 12, .color = colors::danger}))});
}

QWidget* accountStep(const std::shared_ptr<CRegister>& c)
{
    // Shared by both password fields, so the one toggle in the first field shows or hides the two
    // together.
    const auto obscure = [c] { return !c->showPassword(); };
    // These fields belong to accountKey and the code field to codeKey, so the validators of one
    // step are not mixed with those of the other.
    return form(
        c->accountKey,
        column({.gap = 16},
               {WSignUpSteps(1),
                WAuthLabel("Nama lengkap", textField(c->name, {.id = "register.name",
                                                               .hint = "Nama sesuai identitas",
                                                               .icon = icons::person.outlined(),
                                                               .validator = CRegister::validateName,
                                                               .autofocus = true})),
                WAuthLabel("Email", textField(c->emailText, {.id = "register.email",
                                                             .hint = "nama@contoh.com",
                                                             .helper = "Kode OTP dikirim ke email ini.",
                                                             .icon = icons::mailOutline,
                                                             .validator = Validation::email})),
                WAuthLabel("Nomor WhatsApp", textField(c->phone, {.id = "register.phone",
                                                                  .hint = "812 3456 7890",
                                                                  .icon = icons::phone.outlined(),
                                                                  .prefix = "+62 ",
                                                                  .validator = CRegister::validatePhone})),
                WAuthLabel("Kata sandi",
                           textField(c->password, {.id = "register.password",
                                                   .hint = "8–20 karakter",
                                                   .icon = icons::lock.outlined(),
                                                   .suffix = passwordToggle(
                                                       c->showPassword, [c] { c->showPassword = !c->showPassword(); }),
                                                   .validator = CRegister::validatePassword,
                                                   .obscure = obscure})),
                WAuthLabel(
                    "Ulangi kata sandi",
                    textField(c->confirm, {.id = "register.confirm",
                                           .hint = "Ketik ulang kata sandi",
                                           .icon = icons::lock.outlined(),
                                           .validator = [c](const QString& value) { return c->validateConfirm(value); },
                                           .obscure = obscure,
                                           .onSubmit = [c](const QString&) { spawn(c->next()); }})),
                termsRow(c),
                WButton({.id = "register.next",
                         .label = "Kirim kode ke email",
                         .onTap = [c] { spawn(c->next()); },
                         .loading = whileLoading(c->status)}),
                WAuthSwitch("Sudah punya akun?", "Masuk", AuthRoute::toLogin, "")}));
}

// Shown only at step 2. Enter in the code field and the button both spawn registerAccount.
QWidget* codeStep(const std::shared_ptr<CRegister>& c)
{
    auto* notice =
        WPanel({.padding = 14, .color = colors::primaryTint},
               row({.gap = 12, .align = Align::start}, {icon(icons::markEmailRead.outlined(), 22, colors::primary),
                                                        expanded(text(
                                                            [c] {
                                                                // Read from the controller inside a closure, so the
                                                                // notice follows the address if it changes.
                                                                return "Kode OTP dikirim ke " + c->codeAddress()
                                                                       + ". Belum masuk? Cek folder Spam atau Promosi.";
                                                            },
                                                            {.size = 13}))}));
    auto* field = textField(c->code, {.id = "register.code",
                                      .hint = "······",
                                      .icon = icons::pin.outlined(),
                                      .validator = CRegister::validateCode,
                                      .autofocus = true,
                                      .style = {.size = 22, .weight = 700, .letterSpacing = 6},
                                      .onSubmit = [c](const QString&) { spawn(c->registerAccount()); }});
    // With 30 seconds left the label reads "Kirim ulang (30 dtk)"; at 0 or below it is the plain
    // "Kirim ulang". The enabled test below uses the same limit, so the countdown disappears just
    // as the button opens.
    const auto resendLabel = [c] {
        const int remaining = c->cooldownRemaining();
        return remaining < 1 ? QString("Kirim ulang") : QString("Kirim ulang (%1 dtk)").arg(remaining);
    };
    // Resending also waits while the status is loading. The submit button follows that same
    // status, so no new code can be asked for from here while a registration is running.
    auto* resend =
        row({.justify = Justify::center},
            {text("Kode belum diterima?", {.color = colors::muted}),
             textButton({.id = "register.resend",
                         .label = resendLabel,
                         .onTap = [c] { spawn(c->resend()); },
                         .enabled = [c] { return c->cooldownRemaining() <= 0 && !c->status->isLoading(); }})});
    // The last button calls the same back() as the page's arrow does at this step.
    return form(c->codeKey,
                column({.gap = 16}, {WSignUpSteps(2), notice, WAuthLabel("Kode OTP email", field), resend,
                                     WButton({.id = "register.submit",
                                              .label = "Daftar",
                                              .onTap = [c] { spawn(c->registerAccount()); },
                                              .loading = whileLoading(c->status)}),
                                     textButton({.label = "Ubah data akun", .onTap = [c] { c->back(); }})}));
}

} // namespace

// Static because termsRow is a free function that holds the controller but no page.
QUrl VRegister::termsUrl()
{
    return sitePage("/page/term-condition");
}

QWidget* VRegister::build()
{
    const auto c = putOnce<CRegister>();
    // Taken here and captured by value, so that the back closure does not need a pointer to this
    // view.
    const RouteRef page = route();
    // The one test that the texts below rely on. Any step other than 2 counts as the account step,
    // as it does in the form builder.
    const auto second = [c] { return c->step() == 2; };
    // The titles are closures, so they change with the step while the frame stays in place. Back
    // has two meanings: from the code it returns to the account form, and from the account form it
    // closes the page.
    return WAuthLayout(
        {.title = [=] { return second() ? "Cek email kamu" : "Buat akun Dagangora"; },
         .subtitle =
             [=] {
                 return second() ? "Masukkan kode OTP yang kami kirim untuk menyelesaikan pendaftaran."
                                 : "Daftar gratis dan langsung coba semua fitur kasir";
             },
         .formTitle = [=] { return second() ? "Verifikasi email" : "Daftar"; },
         .formSubtitle =
             [=] { return second() ? "Kode OTP dikirim ke " + c->codeAddress() + "." : "Isi data akunmu."; },
         .onBack = [c, page] { c->step() == 2 ? c->back() : page->close(); }},
        [c] {
            // Keyed by the step, so a change of step replaces the whole form. Text typed earlier
            // survives because the fields are tied to the controller's values.
            return keyed([c] { return c->step(); }, [c](int step) { return step == 2 ? codeStep(c) : accountStep(c); });
        });
}

} // namespace dg
