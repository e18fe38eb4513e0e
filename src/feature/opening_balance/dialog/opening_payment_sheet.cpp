/*
 * Builds the sheet that takes one payment and gives it to the awaiting caller. The widgets read
 * and write the fields of COpeningPayment, whose onSubmit() checks the form and closes the route
 * with the result. The wording follows the record's kind, so one sheet serves both money taken
 * from a customer and money paid to a supplier.
 */
#include "feature/opening_balance/dialog/opening_payment_sheet.h"

#include "core/widget/kit.h"
#include "feature/opening_balance/opening_words.h"

namespace dg {

using namespace ui;

namespace {

using PaymentController = std::shared_ptr<COpeningPayment>;

// Takes the controller by value, so the coroutine still owns a share of it when the picker
// answers.
Task<> pickDate(PaymentController c)
{
    const QDate today = Clock::today();
    // Days run from 1 January ten years back up to today, so a payment can't be dated ahead.
    // Without a choice the date stays as it was.
    if (const auto day = co_await showDatePicker({{today.year() - 10, 1, 1}, today}, c->paymentDate()))
        c->paymentDate = *day;
}

QWidget* methodChips(const PaymentController& c)
{
    const auto methodChip = [c](const PaymentMethodModel& method) {
        // A method without an id counts as cash. The closures below copy this id, since `method`
        // is only a reference for the length of the call.
        const QString id = method.id.value_or(*cashMethod().id);
        return chip({.label = orDash(method.name),
                     .selected = [=] { return c->methodId() == id; },
                     .onTap = [=] { c->methodId = id; }});
    };
    // The chips are drawn inside `dynamic` because the store's methods arrive after the sheet has
    // opened.
    return column({.gap = 8},
                  {caption("Cara bayar"), dynamic([=] { return wrap(8, each(c->methods(), methodChip)); })});
}

QWidget* paymentForm(const PaymentController& c, const OpeningBalanceModel& record)
{
    const OpeningWords& words = wordsFor(record.kind);
    auto* heading =
        column({.gap = 2},
               {text(words.payTitle, {.size = 18, .weight = 800}),
                text(record.contact.name + " · sisa " + Formatter::currency(c->remaining), {.color = colors::muted})});
    auto* amount =
        textField(c->amountText, {.id = "opening-pay-amount",
                                  .label = "Jumlah bayar*",
                                  .helper = "Boleh dicicil, kurang dari sisa.",
                                  .prefix = "Rp ",
                                  .validator = [c](const QString& typed) { return c->validateAmount(typed); },
                                  .formatter = groupThousands});
    auto* date = pickerField({.label = "Tanggal bayar",
                              .value = [c] { return Formatter::date(c->paymentDate()); },
                              .icon = icons::calendarMonth.outlined(),
                              .onTap = [c] { spawn(pickDate(c)); }});
    auto* note =
        textField(c->noteText, {.id = "opening-pay-note", .label = "Catatan", .hint = "Opsional", .maxLength = 255});
    auto* submit =
        WButton({.id = "opening-pay-submit", .label = words.paySubmit, .onTap = [c] { c->onSubmit(); }, .height = 52});
    // The key must be the controller's own: onSubmit() calls validate() on it, and that is how the
    // amount's validator gets its say.
    return form(c->formKey, column({.gap = 14}, {heading, amount, methodChips(c), date, note, submit}));
}

} // namespace

Task<std::optional<EnOpeningPaymentParam>> showOpeningPaymentSheet(const OpeningBalanceModel& openingBalance,
                                                                   const COpeningPayment::MethodLoader& loadMethods)
{
    // The builder captures both arguments by reference, so they have to live until it has run.
    return resultOf<EnOpeningPaymentParam>(showSheet({.width = 560}, [&](const RouteRef&) {
        return paymentForm(putOwn<COpeningPayment>(openingBalance, loadMethods), openingBalance);
    }));
}

} // namespace dg
