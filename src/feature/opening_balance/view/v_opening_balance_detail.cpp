/*
 * Shows one opening balance with its payments and offers the actions the controller permits on it.
 * The view hands the route's arguments to a controller it owns, then shows a spinner, a failure
 * with a retry, or the record, depending on whether data has arrived. Deleting, voiding and paying
 * first ask in a dialog or sheet and then call the controller, while editing calls it straight
 * away. The widgets read the controller's observable state, so the actions here change no widget
 * themselves.
 */
#include "feature/opening_balance/view/v_opening_balance_detail.h"

#include "core/widget/kit.h"
#include "feature/opening_balance/controller/c_opening_balance_detail.h"
#include "feature/opening_balance/dialog/opening_payment_sheet.h"
#include "feature/opening_balance/opening_words.h"
#include "feature/opening_balance/widget/w_opening_card.h"

namespace dg {

using namespace ui;

namespace {

using DetailController = std::shared_ptr<COpeningBalanceDetail>;

constexpr int contentWidth = 720;

// Null stands for a row that is left out. The child lists in these screens take null entries, so
// an absent value needs no branch around the list.
QWidget* rowIfPresent(const QString& label, const std::optional<QString>& value)
{
    return value ? WInfoRow(label, *value) : nullptr;
}

// A void record shows a dash as its remainder, whatever due holds. The reference number keeps its
// row when it is absent, through orDash, while the optional rows after it disappear.
QWidget* recordSection(const OpeningBalanceModel& record)
{
    return WSection(
        {}, {
                row({.gap = 12, .align = Align::start},
                    {expanded(text(record.contact.name, {.size = 18, .weight = 700})), WOpeningStatusChip(record)}),
                caption(wordsFor(record.kind).detailCaption),
                padded({0, 10}, divider()),
                WInfoRow("Jumlah", Formatter::currency(record.amount)),
                WInfoRow("Sudah dibayar", Formatter::currency(record.paid)),
                WInfoRow("Sisa", record.isVoid() ? "-" : Formatter::currency(record.due), true),
                padded({0, 10}, divider()),
                WInfoRow("No. saldo awal", orDash(record.refNo)),
                rowIfPresent("No. nota lama", record.oldRef),
                WInfoRow("Tanggal", Formatter::dateText(record.date)),
                record.dueDate ? WInfoRow("Jatuh tempo", Formatter::dateText(record.dueDate)) : nullptr,
                rowIfPresent("Catatan", record.note),
                rowIfPresent("Alasan batal", record.voidReason),
                rowIfPresent("Dicatat oleh", record.createdBy),
            });
}

QWidget* paymentRow(const OpeningPaymentModel& payment)
{
    // Missing parts go in as empty strings, so a payment without a method, date or note still gets
    // its row with the amount.
    const QString details = dotted({payment.method.value_or(""), payment.date ? Formatter::dateText(payment.date) : "",
                                    payment.note.value_or("")});
    return row({.gap = 12, .padding = {0, 8}},
               {WIconBadge(icons::payments.outlined(), WTone::success),
                expanded(column({.gap = 2}, {text(Formatter::currency(payment.amount), {.weight = 700, .fit = true}),
                                             caption(details)}))});
}

QWidget* content(const OpeningBalanceDetailResponse& data)
{
    const OpeningBalanceModel& record = data.openingBalance;
    // A void record does not count as locked even if it has payments, because the notice advises
    // voiding and recording again, and the first half of that is already done.
    const bool isLocked = record.hasPayment() && !record.isVoid();
    return column({.gap = 12},
                  {recordSection(record),
                   WSection("Pembayaran", data.payments.empty() ? Children{caption("Belum ada pembayaran.")}
                                                                : divided(each(data.payments, paymentRow))),
                   isLocked
                       ? caption("Sudah ada pembayaran: ubah tidak bisa. Kalau salah catat, batalkan lalu catat ulang.")
                       : nullptr});
}

// The controller is taken by value: the coroutine waits for the dialog long after the click
// handler has returned, and its own copy keeps the controller alive until then.
Task<> confirmRemove(DetailController c)
{
    const OpeningBalanceModel record = c->record();
    const QString message = record.refNo.value_or("Catatan ini") + " untuk " + record.contact.name + " sebesar "
                            + Formatter::currency(record.amount) + " akan dihapus.";
    if (co_await showConfirmDialog(
            {.title = "Hapus saldo awal?", .message = message, .confirmId = "opening-delete-confirm"}))
        co_await c->remove();
}

Task<> confirmVoid(DetailController c)
{
    const OpeningBalanceModel record = c->record();
    const QString message = record.refNo.value_or("Catatan ini") + " (" + Formatter::currency(record.amount)
                            + ") dibatalkan. Pembayaran yang sudah dicatat (" + Formatter::currency(record.paid)
                            + ") ikut dihapus.";
    // The text belongs to the controller and outlives the dialog, so a reason typed in an earlier,
    // cancelled attempt would otherwise show up again.
    c->reasonText.clear();
    const auto reason = [c] {
        return textField(c->reasonText, {.id = "opening-void-reason", .label = "Alasan (opsional)"});
    };
    // The field writes into the controller, so the reason can still be read once the dialog has
    // closed. It is optional, and an empty text is passed on as it is.
    if (co_await showConfirmDialog({.title = "Batalkan saldo awal?",
                                    .message = message,
                                    .extra = reason,
                                    .cancel = "Kembali",
                                    .confirm = "Batalkan",
                                    .confirmId = "opening-void-confirm"}))
        co_await c->voidBalance(c->reasonText());
}

// A sheet closed without a payment gives an empty result, and then nothing is sent. The payment
// methods go in as a callback, so the sheet decides when to ask for them.
Task<> takePayment(DetailController c)
{
    if (const auto payment = co_await showOpeningPaymentSheet(c->record(), [c] { return c->paymentMethods(); }))
        co_await c->pay(*payment);
}

QWidget* bottomActions(const DetailController& c)
{
    // The data test comes first because the pay label further down reads record(), even when
    // paying is not allowed. Null leaves the page without a bar.
    if (!c->data() || !(c->mayEdit() || c->mayRemove() || c->mayVoid() || c->mayPay()))
        return nullptr;
    // Passed as a function and not as a value, so that a button already on screen can ask again
    // and be disabled while a request runs.
    const auto isIdle = [c] { return !c->busy(); };
    Children minor;
    if (c->mayEdit())
        minor.push_back(outlinedButton(
            {.id = "opening-edit", .label = "Ubah", .onTap = [c] { spawn(c->edit()); }, .enabled = isIdle}));
    if (c->mayRemove())
        minor.push_back(outlinedButton({.id = "opening-delete",
                                        .label = "Hapus",
                                        .onTap = [c] { spawn(confirmRemove(c)); },
                                        .enabled = isIdle,
                                        .color = colors::danger}));
    if (c->mayVoid())
        minor.push_back(outlinedButton({.id = "opening-void",
                                        .label = "Batalkan",
                                        .onTap = [c] { spawn(confirmVoid(c)); },
                                        .enabled = isIdle,
                                        .color = colors::danger}));

    const QString payLabel = wordsFor(c->record().kind).pay + " · sisa " + Formatter::currency(c->record().due);
    auto* pay = c->mayPay() ? deliberate(filledButton({.id = "opening-pay",
                                                       .label = payLabel,
                                                       .onTap = [c] { spawn(takePayment(c)); },
                                                       .enabled = isIdle,
                                                       .height = 52}))
                            : nullptr;
    // The grid has as many columns as there are minor buttons: two share the width, a single one
    // takes it all. With none the grid is left out, as it would have zero columns.
    return actionBar(maxWidth(contentWidth,
                              column({.gap = 8}, {minor.empty() ? nullptr : WGrid(int(minor.size()), 8, minor), pay})));
}

} // namespace

QWidget* VOpeningBalanceDetail::build()
{
    const auto c = putOwn<COpeningBalanceDetail>(route()->argument<OpeningDetailArgs>().value_or(OpeningDetailArgs()));
    // The surrounding when looks at has_value alone, so the inner dynamic is what redraws the
    // content after new data replaces the old. The dereference relies on this branch being shown
    // only while data has a value.
    const auto loaded = [c] {
        return scrollView({.padding = 16}, WMaxWidth(contentWidth, dynamic([c] { return content(*c->data()); })));
    };
    // No data and no pending request means the load failed or found nothing. An empty message is
    // replaced by the not found text, and the retry runs the same load again.
    const auto waiting = [c] {
        const QString message = c->status->message();
        return c->status->isPending() ? spinner()
                                      : failurePlaceholder(message.isEmpty() ? "Saldo awal tidak ditemukan" : message,
                                                           [c] { spawn(c->load()); });
    };
    return page({.title = "Rincian saldo awal", .bottomBar = dynamic([c] { return bottomActions(c); })},
                when([c] { return c->data->has_value(); }, loaded, [=] { return dynamic(waiting); }));
}

} // namespace dg
