/*
 * Builds the payment page and carries a sale from the total to its result. The sections share one
 * CPayment: the total panel shows its price, the method tiles and amount controls change its
 * choice, and the bottom bar asks it for a refusal before "Bayar" can be tapped. While a payment
 * runs, or while keptChoice() holds, the tiles, the amount field and the quick amounts are locked
 * together, so a repeat goes out with the same method and amount. VPosCashierPayment::pay then
 * waits for the controller and moves on to the success page, back to the cashier, or nowhere if
 * the sale failed.
 */
#include "feature/pos_cashier/view/v_pos_cashier_payment.h"

#include "core/utils/thousands_input_formatter.h"
#include "core/widget/kit.h"
#include "feature/pos_cashier/controller/c_payment.h"
#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "feature/pos_cashier/controller/money_text.h"
#include "feature/pos_cashier/pos_cashier_route.h"

#include <algorithm>

namespace dg {

using namespace ui;

namespace {

using Payment = std::shared_ptr<CPayment>;

// Shared by the scrolling body and the bottom bar, so that both keep the same column on a wide
// window.
constexpr int contentWidth = 720;

// Picks an icon from words in the lower-cased name, and the first match wins. "Transfer QRIS"
// therefore gets the QR icon, as that test comes before the one for transfers. A missing or
// unknown name ends at the wallet.
Icon methodIcon(const PosPaymentModel& method)
{
    const QString name = method.name.orEmpty().toLower();
    if (name.contains("cash") || name.contains("tunai"))
        return icons::payments.outlined();
    if (name.contains("qris") || name.contains("qr"))
        return icons::qrCode2;
    if (name.contains("transfer") || name.contains("bank"))
        return icons::accountBalance.outlined();
    return icons::accountBalanceWallet.outlined();
}

// The reason from the pricing result follows the fixed words, and without one only "Mode offline."
// remains.
QWidget* offlineNote(const PricingPreviewResult& price)
{
    return box({.color = colors::warningTint, .radius = 10, .padding = {12, 10}},
               row({.gap = 8}, {icon(icons::cloudOff.outlined(), 18, colors::warning),
                                expanded(text("Mode offline. " + price.offlineNote.value_or(QString()),
                                              {.size = 13, .color = colors::warning}))}));
}

/// Why the total is not the one that the customer was told.
QWidget* renewedNote(const QString& message, const QString& quoted)
{
    return box({.color = colors::primaryTint, .radius = 10, .padding = {12, 10}},
               row({.gap = 8, .align = Align::start},
                   {icon(icons::info.outlined(), 18, colors::primary),
                    expanded(column({.gap = 2}, {text(message, {.size = 13, .weight = 600, .color = colors::primary}),
                                                 text("Sebelumnya " + Formatter::currency(quoted),
                                                      {.size = 13, .color = colors::muted})}))}));
}

/// Why the method and the amount cannot be changed, or why the cart is not sent again.
QWidget* attemptNote(const Payment& c)
{
    return dynamic([c]() -> QWidget* {
        // The dispute is tested first, so its warning and its button win when keptChoice() holds
        // as well.
        if (c->isDisputed())
            return box(
                {.color = colors::dangerTint, .radius = 10, .padding = {12, 10}},
                column({.gap = 10}, {row({.gap = 8, .align = Align::start},
                                         {icon(icons::errorOutline, 18, colors::danger),
                                          expanded(text("Server menolak mengulang pembayaran tadi, jadi pembayaran itu "
                                                        "mungkin sudah tercatat. Periksa di Laporan Penjualan sebelum "
                                                        "menjual lagi.",
                                                        {.size = 13, .color = colors::danger}))}),
                                     aligned(Qt::AlignRight, outlinedButton({.id = "pay.sellAnew",
                                                                             .label = "Jual sebagai Transaksi Baru",
                                                                             .onTap = [c] { spawn(c->sellAnew()); },
                                                                             .color = colors::danger}))}));
        // The same keptChoice() locks the tiles, the amount field and the quick amounts, and this
        // note tells the cashier why they do not react.
        if (c->keptChoice())
            return box({.color = colors::warningTint, .radius = 10, .padding = {12, 10}},
                       row({.gap = 8, .align = Align::start},
                           {icon(icons::history, 18, colors::warning),
                            expanded(text("Pembayaran tadi belum dijawab server. Metode dan nominalnya tetap, agar "
                                          "tidak tercatat dua kali.",
                                          {.size = 13, .color = colors::warning}))}));
        return nullptr;
    });
}

// Shows one of three states: waiting while there is no price and no failure, an error with a retry
// once pricing has failed, or the total with its notes.
QWidget* totalPanel(const Payment& c)
{
    return WPanel(
        {.padding = 20},
        column({.gap = 6},
               {caption("Total Tagihan"), dynamic([c]() -> QWidget* {
                    const auto price = c->priced();
                    if (!price) {
                        if (!c->priceFailed())
                            return text("Menunggu total dari server…", {.color = colors::muted});
                        // Pricing can fail at the cart preview or at the payment fee. The
                        // preview's error is shown first, and the fee status is asked only when
                        // the preview has none. An empty message is replaced by a general one.
                        const Status cart = c->oCashier->previewStatus();
                        const QString failed = cart.isError() ? cart.message() : c->feeStatus->message();
                        return row({.gap = 12},
                                   {expanded(text(failed.isEmpty() ? "Terjadi kesalahan yang tidak diketahui." : failed,
                                                  {.color = colors::danger})),
                                    textButton({.id = "pay.priceAgain", .label = "Coba lagi", .onTap = [c] {
                                                    spawn(c->priceAgain());
                                                }})});
                    }
                    // A fee that is missing or cannot be read counts as zero, and a zero fee gets
                    // no row.
                    const Decimal fee = readMoney(price->paymentFee).value_or(Decimal());
                    return column(
                        {.gap = 8},
                        {named("pay.total",
                               text(Formatter::currency(price->total), {.size = 28, .weight = 800, .fit = true})),
                         fee.isZero() ? nullptr : WInfoRow("Termasuk biaya pembayaran", Formatter::currency(fee)),
                         price->offline ? offlineNote(*price) : nullptr,
                         c->renewedFrom() ? renewedNote(c->payStatus->message(), *c->renewedFrom()) : nullptr});
                })}));
}

// The tile keeps the method's id for selecting and comparing, while its name, icon and fee flag
// come from the copy it was built with.
QWidget* methodTile(const Payment& c, const PosPaymentModel& method)
{
    const QString id = method.id.orEmpty();
    const Prop<bool> isChosen = [c, id] { return c->selected() && c->selected()->id.orEmpty() == id; };
    // Only a method with the service flag set gets a subtitle. With an offline price the words
    // "dihitung server" are left out, since the server did not work out that price.
    const Prop<QString> subtitle = [c, method]() -> QString {
        if (!method.service.plain().value_or(false))
            return {};
        const auto price = c->priced();
        return price && price->offline ? "Dikenakan biaya" : "Dikenakan biaya, dihitung server";
    };
    // Looks the method up again by id at the time of the tap, so the controller gets the entry
    // from its current list. If the method has gone from the list meanwhile, the tap does nothing.
    const auto choose = [c, id] {
        const auto offered = c->methods();
        const auto found = std::ranges::find_if(
            offered, [&id](const PosPaymentModel& candidate) { return candidate.id.orEmpty() == id; });
        if (found != offered.end())
            c->selectPayment(*found);
    };
    return tile({.id = "pay.method." + id,
                 .leading = WIconBadge(methodIcon(method), WTone::primary, 36),
                 .title = orDash(method.name.plain()),
                 .subtitle = subtitle,
                 .trailing = radioMark(isChosen),
                 .onTap = choose,
                 .enabled = [c] { return !c->isPaying() && !c->keptChoice(); },
                 .checked = isChosen});
}

QWidget* methodList(const Payment& c)
{
    return dynamic([c]() -> QWidget* {
        const auto offered = c->methods();
        // An empty list draws no panel at all; loading and failure have widgets of their own in
        // body().
        if (offered.empty())
            return nullptr;
        Children tiles;
        for (const PosPaymentModel& method : offered) {
            // The line starts after the icons, so that the badges read as one column.
            if (!tiles.empty())
                tiles.push_back(padded({68, 0, 0, 0}, divider()));
            tiles.push_back(methodTile(c, method));
        }
        return WPanel({.padding = {0, 4}}, column({}, tiles));
    });
}

// One highlighted value drives the fill, the border and the checked state, so the look and the
// reported state cannot drift apart.
QWidget* quickButton(const QString& id, const QString& label, Prop<bool> highlighted, Prop<bool> enabled, Action onTap)
{
    const auto style = [highlighted] {
        const bool on = highlighted();
        return BoxStyle{.color = on ? colors::primaryTint : colors::white,
                        .border = on ? colors::primary : colors::line,
                        .radius = 10,
                        .padding = {10, 0},
                        .height = 46,
                        .align = Qt::AlignCenter};
    };
    return pressable({.id = id, .onTap = std::move(onTap), .enabled = enabled, .checked = highlighted}, style,
                     text(label, {.weight = 700,
                                  .color = [enabled] { return enabled() ? colors::ink : colors::hint; },
                                  .align = Qt::AlignHCenter,
                                  .fit = true}));
}

// Offers the exact amount and the round notes from cashSuggestions(). The total and the lock are
// read while building, whereas the amount is read inside the highlight lambdas, so typing needs
// only the highlight to change and not the set of buttons.
QWidget* quickAmounts(const Payment& c)
{
    return dynamic([c] {
        const auto due = c->total();
        const bool isIdle = !c->isPaying() && !c->keptChoice();
        // Without a total the button stays disabled, and the highlight tests due before it
        // dereferences it.
        Children buttons{quickButton(
            "pay.exact", "Uang Pas", [c, due] { return due && c->amount() == wholeMoney(*due); },
            due.has_value() && isIdle, [c] { c->payExact(); })};
        for (const qint64 cash : cashSuggestions(due)) {
            const QString digits = QString::number(cash);
            buttons.push_back(quickButton(
                "pay.cash." + digits, Formatter::currency(cash), [c, digits] { return c->amount() == digits; }, isIdle,
                [c, digits] {
                    // Two steps are needed: the field gets the grouped text, and the controller
                    // gets the bare digits, the form that this button's highlight compares with
                    // amount().
                    c->amountController = ThousandsInputFormatter::format(digits);
                    c->onChangeAmount(digits);
                }));
        }
        return WGrid(2, 10, buttons);
    });
}

// Lays out the sections in the order in which a cashier works: check the total, choose the method,
// enter the cash.
QWidget* body(const Payment& c)
{
    auto* amount =
        textField(c->amountController, {.id = "pay.amount",
                                        .hint = "0",
                                        .prefix = "Rp ",
                                        .enabled = [c] { return !c->isPaying() && !c->keptChoice(); },
                                        .autofocus = true,
                                        .digitsOnly = true,
                                        .formatter = groupThousands,
                                        .style = {.size = 18, .weight = 700},
                                        .onChanged = [c](const QString& typed) { c->onChangeAmount(typed); }});
    // Follows the status of the methods alone, so a failed load can be retried here without
    // touching the price, which has its own retry in totalPanel().
    auto* failure = dynamic([c]() -> QWidget* {
        if (!c->methodsStatus->isError())
            return nullptr;
        const QString message = c->methodsStatus->message();
        return WPlaceholder(
            {.message = message.isEmpty() ? "Gagal memuat" : message, .onRetry = [c] { spawn(c->load()); }});
    });
    return column({.gap = 12},
                  {totalPanel(c), attemptNote(c), space(4), WSectionHeader("Pilih Metode Pembayaran"),
                   when([c] { return c->methodsStatus->isLoading(); }, [] { return progressBar(); }), failure,
                   methodList(c), space(4), WSectionHeader("Dibayarkan"), amount, quickAmounts(c)});
}

// refusal() is the single source for the button and the line above it: a reason disables "Bayar"
// and is shown, and no reason enables it and leaves the line blank.
QWidget* bottomBar(const Payment& c, Action onPay)
{
    const Prop<QString> reason = [c] { return c->refusal().value_or(QString()); };
    return actionBar(maxWidth(
        contentWidth, column({.gap = 8}, {text(reason, {.size = 13, .color = colors::muted, .align = Qt::AlignHCenter}),
                                          WButton({.id = "pay.submit",
                                                   .label = "Bayar",
                                                   .onTap = std::move(onPay),
                                                   .enabled = [c] { return !c->refusal(); },
                                                   .loading = whileLoading(c->payStatus)})})));
}

} // namespace

// Rounds the total up to the next multiple of each step and keeps what lies strictly above it. A
// total of 12000 gives 15000, 20000, 20000, 50000 and 100000; the repeat is dropped and the list
// is cut to 15000, 20000 and 50000.
std::vector<qint64> cashSuggestions(const std::optional<QString>& total)
{
    const auto due = readMoney(total.value_or(QString()));
    // A total that is missing, unreadable, zero or negative has no cash to suggest, so
    // quickAmounts() is left with "Uang Pas" alone.
    if (!due || due->sign() <= 0)
        return {};
    std::vector<qint64> taken;
    for (const qint64 step : {5000, 10000, 20000, 50000, 100000}) {
        // Rounding up to whole units first keeps the candidate a true multiple: 12000 by 5000 is
        // 2.4, which becomes 3 and gives 15000.
        const Decimal units = due->dividedBy(Decimal(step), 0, Decimal::Rounding::ceiling);
        const Decimal candidate = units * Decimal(step);
        const auto value = candidate.toInt64();
        // A candidate equal to the total is left out because "Uang Pas" covers it: 50000 yields
        // only 60000 and 100000, and 100000 yields nothing. A value that does not fit 64 bits is
        // skipped too.
        if (value && candidate > *due && std::ranges::find(taken, *value) == taken.end())
            taken.push_back(*value);
    }
    std::ranges::sort(taken);
    // Cut after sorting, so that the smallest amounts are the ones that stay.
    if (taken.size() > 3)
        taken.resize(3);
    return taken;
}

QWidget* VPosCashierPayment::build()
{
    const auto c = putOnce<CPayment>();
    // A sale that is on its way must end here: leaving would let it be paid again.
    route()->mayLeave = [c] { return !c->isPaying(); };
    return page({.title = "Pembayaran", .bottomBar = bottomBar(c, [this, c] { spawn(pay(c)); })},
                scrollView({.padding = 16}, maxWidth(contentWidth, body(c))));
}

// Takes the shared pointer by value: the coroutine keeps its own copy, so the controller stays
// alive while the payment is awaited.
Task<> VPosCashierPayment::pay(std::shared_ptr<CPayment> payment)
{
    // An empty result covers both a failed sale and one that was held instead. Only the held one
    // leads back to the cashier, and only if this page is still open.
    const auto sale = co_await payment->pay();
    // Nothing is left here to pay: the cart waits in the held orders.
    if (!sale && payment->heldInstead && route()->isOpen())
        PosCashierRoute::backToCashier();
    // Also ends the held case after its navigation. After a plain failure the page stays, so the
    // cashier can read the reason and try again.
    if (!sale)
        co_return;
    // The offline row decides what the success page shows: with it the page reads the local
    // receipt, without it the server's answer.
    PosCashierRoute::toSuccess({.result = *sale, .paidWith = payment->paidWith, .offlineRow = payment->offlineRow()});
}

} // namespace dg
