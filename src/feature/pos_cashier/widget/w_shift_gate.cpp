/*
 * Decides what the cashier sees from the shift state held by CMain. WShiftGate picks a view for
 * each state, and while the shift is closed that view is a form whose amount goes to CShift to
 * open it. The form does not swap itself for the selling screen: that happens when CMain's state
 * becomes open.
 */
#include "feature/pos_cashier/widget/w_shift_gate.h"

#include "core/widget/kit.h"
#include "feature/pos_cashier/controller/c_shift.h"
#include "feature/pos_cashier/widget/w_round_badge.h"

namespace dg {

using namespace ui;

namespace {

// Aligned to the start, so the icon stays beside the first line when the message wraps.
QWidget* hintLine(const QString& message)
{
    return row({.gap = 8, .align = Align::start},
               {icon(icons::info.outlined(), 18, colors::warning), expanded(caption(message))});
}

/// Owns what is typed, so that a rebuild of the shell keeps it.
class OpenShiftForm final : public View {
public:
    QWidget* build() override
    {
        // The button and the Enter key in the amount field start the same open() on this
        // controller, and its sendStatus drives the button's loading state.
        const auto c = putOnce<CShift>();
        // Read once per build and used for display alone: the box shows when the form was built
        // and does not tick, and open() is given just the amount.
        const QDateTime openedAt = Clock::now();
        auto* amount = textField(amount_, {.id = "pos.openShift.amount",
                                           .hint = "0",
                                           .prefix = "Rp ",
                                           // The cashier counts the drawer and types, without reaching for the mouse.
                                           .autofocus = true,
                                           .digitsOnly = true,
                                           .formatter = groupThousands,
                                           .style = {.size = 18, .weight = 700},
                                           .onSubmit = [this, c](const QString&) { spawn(c->open(amount_())); }});
        auto* openedBox = box({.color = colors::background, .radius = 10, .padding = {14, 10}},
                              column({.gap = 2}, {text("Waktu Buka", {.size = 12, .color = colors::muted}),
                                                  text(Formatter::dateTime(openedAt), {.weight = 600})}));
        auto* panel =
            WPanel({.padding = 20},
                   column({.gap = 12}, {text("Kas Awal", {.weight = 600}), amount,
                                        hintLine("Uang di laci saat kasir dibuka. Isi 0 bila kosong."), openedBox,
                                        WButton({.id = "pos.openShift.submit",
                                                 .label = "Buka Kasir",
                                                 .onTap = [this, c] { spawn(c->open(amount_())); },
                                                 .loading = whileLoading(c->sendStatus)})}));
        auto* content =
            column({.gap = 12, .align = Align::stretch},
                   {aligned(Qt::AlignHCenter, WRoundBadge(icons::storefront.outlined(), WTone::primary)), space(4),
                    text("Kasir Masih Tutup", {.size = 20, .weight = 800, .align = Qt::AlignHCenter}),
                    text("Kasir belum dibuka. Buka kasir untuk mulai berjualan.",
                         {.color = colors::muted, .align = Qt::AlignHCenter}),
                    space(8), panel});
        // The column is at most 420 wide and centred, and the scroll view keeps the button
        // reachable in a low window.
        return scrollView({.padding = 24}, centered(maxWidth(420, content)));
    }

private:
    TextController amount_;
};

} // namespace

QWidget* WOpenShift()
{
    return view<OpenShiftForm>();
}

QWidget* WShiftGate(Builder child)
{
    const auto main = find<CMain>();
    // Keyed on the shift state, with the state passed to the builder. CMain is captured as a
    // shared pointer, so it stays alive for the retry.
    return keyed([main] { return main->shiftState(); },
                 [main, child](ShiftState state) -> QWidget* {
                     switch (state) {
                     // The child is a builder and is called only here, so the selling screen is
                     // not even constructed until the shift is open.
                     case ShiftState::open: return child();
                     case ShiftState::closed: return WOpenShift();
                     case ShiftState::error:
                         return WPlaceholder({.message = "Status kasir gagal dimuat. Periksa koneksi lalu coba lagi.",
                                              .icon = icons::warningAmber,
                                              .onRetry = [main] { spawn(main->loadShift()); }});
                     // Leaves the switch for the spinner below. With no default branch, a compiler
                     // can warn when a new state is not handled.
                     case ShiftState::unknown: break;
                     }
                     return spinner();
                 });
}

} // namespace dg
