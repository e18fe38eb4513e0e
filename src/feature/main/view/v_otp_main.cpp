/*
 * Shows the page where the user types a six-digit code, verifies it or asks for another one. The
 * controller holds the code, the countdown and separate statuses for sending and verifying; the
 * page reads these and calls back into the controller. The field's submit and the button both end
 * in onSave, so the two ways of confirming behave alike.
 */
#include "feature/main/view/v_otp_main.h"

#include "core/widget/kit.h"
#include "feature/main/controller/c_otp_main.h"

namespace dg {

using namespace ui;

namespace {

QWidget* note(Prop<QString> content, QColor color = colors::muted)
{
    return text(std::move(content), {.color = color, .align = Qt::AlignHCenter});
}

// Offers the resend button only when no send is running and the countdown has reached zero.
QWidget* resendArea(const std::shared_ptr<COTPMain>& c)
{
    const auto waiting = [c] {
        return note([c]() -> QString {
            if (c->sendStatus->isLoading())
                return "Mengirim kode...";
            // Adding the count to midnight turns it into a time that can be formatted: 75 gives
            // "01:15". The format has no hours, so it suits counts below 3600.
            return "Kirim ulang kode dalam " + QTime(0, 0).addSecs(int(c->remaining->count())).toString("mm:ss");
        });
    };
    const auto offer = [c] {
        return column({.gap = 4, .align = Align::center},
                      {note(c->sendStatus->message(), colors::danger),
                       textButton({.label = "Kirim ulang kode", .onTap = [c] { spawn(c->requestCode()); }})});
    };
    // The minimum height keeps the area at 40 or more when the button gives way to a single line
    // of text.
    return box({.minHeight = 40, .align = Qt::AlignVCenter},
               when([c] { return c->sendStatus->isLoading() || c->remaining() > 0s; }, waiting, offer));
}

} // namespace

QWidget* VOTPMain::build()
{
    const auto c = putOnce<COTPMain>();
    return WFormPage("Verifikasi", [c] {
        auto* code =
            textField(c->code, {.id = "otp.code",
                                .hint = "••••••",
                                .validator = Validation::otp,
                                .autofocus = true,
                                .digitsOnly = true,
                                .maxLength = 6,
                                .style = {.size = 24, .weight = 800, .align = Qt::AlignHCenter, .letterSpacing = 8},
                                .height = 60,
                                .onSubmit = [c](const QString&) { spawn(c->onSave()); }});
        return form(
            c->formKey,
            column({.gap = 16}, {text("Masukkan 6 digit kode yang dikirim ke " + c->param.target + ".", {.size = 15}),
                                 code, resendArea(c),
                                 WButton({.id = "otp.submit",
                                          .label = "Verifikasi",
                                          .onTap = [c] { spawn(c->onSave()); },
                                          .loading = whileLoading(c->verifyStatus)})}));
    });
}

} // namespace dg
