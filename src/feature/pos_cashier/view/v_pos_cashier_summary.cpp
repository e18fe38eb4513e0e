/*
 * Builds the shift summary page, from which the shift is also closed. VPosCashierSummary::build
 * starts loading through CShift and shows a spinner, an error with a retry, or three tabs: the
 * figures with the closing form, the products sold and the products refunded. The selected tab and
 * the typed closing amount live in the view, so they survive the rebuilding of the widgets below
 * it. After the load, start() fills in the expected cash, and confirmClose() asks, closes the
 * shift and then leaves the page or runs the caller's action.
 */
#include "feature/pos_cashier/view/v_pos_cashier_summary.h"

#include "base/decimal.h"
#include "core/utils/thousands_input_formatter.h"
#include "core/widget/kit.h"
#include "core/widget/w_product.h"
#include "feature/pos_cashier/controller/c_shift.h"

namespace dg {

using namespace ui;

namespace {

using Lines = std::vector<ShiftLineModel>;

// Used for the tab bar and for the content of every tab, so that their edges line up.
constexpr int contentWidth = 720;

// A missing amount is shown as zero, so an incomplete summary still fills all its rows.
QString money(const std::optional<Number>& amount)
{
    return Formatter::currency(amount.value_or(Number(0)));
}

/// How far a tab's fill has gone towards the selected colour. It lives with its tab.
class TabFill final : public QObject {
public:
    // Starts from the present share and not from the far end, so a tab that is switched back
    // halfway does not jump. At share 0.4, switching off runs from 0.4 to 0, and an eased progress
    // of 0.5 gives 0.2.
    void follow(bool on)
    {
        const double from = share();
        const double to = on ? 1 : 0;
        animation_.start(200ms, [this, from, to](double t) { share = from + (to - from) * easeOut(t); });
    }

    // Observable, so that the style which reads it is worked out again as the animation moves it:
    // 0 is white and 1 is the full tint.
    Observable<double> share;

private:
    // A member, so the animation ends with the object whose share it writes through the captured
    // this.
    Animation animation_;
};

// Mixes red, green and blue one by one and cuts off the fraction: from 0 to 255 at share 0.25 is
// 63.75, which becomes 63. Alpha is not mixed, so the result is opaque.
QColor blend(QColor from, QColor to, double share)
{
    const auto mix = [share](int a, int b) { return int(a + (b - a) * share); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

// Draws one pill for each label and reports a tap through onSelect. It keeps no selection of its
// own: the caller changes the value that selected reads, and the pills follow it.
QWidget* tabs(Prop<int> selected, const QStringList& labels, std::function<void(int)> onSelect)
{
    Children cells;
    for (int index = 0; index < labels.size(); ++index) {
        // Captures by copy, index included, as the loop has moved on by the time this is read.
        const Prop<bool> isSelected = [=] { return selected() == index; };
        auto* fill = new TabFill;
        // Set directly, without the animation, so that a newly built bar opens with its selected
        // tab already filled. The bar is built again when a count in its labels changes, and that
        // should not look like a switch.
        fill->share = isSelected() ? 1 : 0;
        // The fill fades with the share, while the border changes at once with the selection.
        const auto style = [=] {
            const bool on = isSelected();
            return BoxStyle{.color = blend(colors::white, colors::primaryTint, fill->share()),
                            .border = on ? colors::primary : colors::line,
                            .radius = pill,
                            .padding = {12, 0},
                            .height = 40,
                            .align = Qt::AlignCenter};
        };
        auto* cell = pressable(
            {.id = "summary.tab." + QString::number(index), .onTap = [=] { onSelect(index); }, .checked = isSelected},
            style,
            text(labels[index], {.weight = 700,
                                 .color = [=] { return isSelected() ? colors::primary : colors::ink; },
                                 .align = Qt::AlignHCenter,
                                 .fit = true}));
        // The cell becomes the owner, so the fill and its animation are deleted together with the
        // tab.
        fill->setParent(cell);
        // Remembers the last state seen and starts the animation only on a real change. A call
        // that repeats the same value would otherwise restart it. Binding to fill ties the
        // callback to that object.
        isSelected.bind(fill, [fill, shown = isSelected()](bool on) mutable {
            if (on != shown)
                fill->follow(on);
            shown = on;
        });
        cells.push_back(cell);
    }
    // As many columns as cells keeps the tabs on one row at equal width.
    return box({.color = colors::white},
               maxWidth(contentWidth, padded({12, 10}, grid({.columns = int(cells.size()), .gap = 8}, cells))));
}

// One product line, for sales and refunds alike; the flag changes only the word and the colour of
// the quantity.
QWidget* lineRow(const ShiftLineModel& line, bool refund)
{
    // Category and unit are trimmed before joining, so blanks count as empty, and with nothing
    // left the caption is dropped.
    const QString details = dotted({line.category.orEmpty().trimmed(), line.unit.orEmpty().trimmed()});
    const QColor tone = refund ? colors::danger : colors::warning;
    auto* middle = column({.gap = 3}, {text(orDash(line.name.plain()), {.weight = 700, .maxLines = 2}),
                                       details.isEmpty() ? nullptr : caption(details, 1),
                                       text(QString(refund ? "Refund" : "Terjual") + ": "
                                                + Formatter::qty(line.qty.plain().value_or(Number(0))) + " item",
                                            {.size = 12, .weight = 700, .color = tone})});
    return row(
        {.gap = 12, .padding = {0, 10}},
        {WProductThumb({.name = line.name.orEmpty(), .imageUrl = line.image.orEmpty(), .size = 44, .radius = 10}),
         expanded(middle), text(money(line.subtotal.plain()), {.weight = 700, .fit = true})});
}

// Builds a whole tab: an empty state, or a header with totals above the rows. The refund flag
// selects the wording and colours, and the sums are made the same way for both.
QWidget* productLines(const Lines& lines, bool refund)
{
    if (lines.empty()) {
        if (refund)
            return WEmptyState({.icon = icons::assignmentReturn.outlined(),
                                .title = "Belum ada produk refund",
                                .message = "Produk yang dikembalikan di shift ini akan muncul di sini.",
                                .tone = WTone::warning});
        return WEmptyState({.icon = icons::shoppingBag.outlined(),
                            .title = "Belum ada produk terjual",
                            .message = "Produk yang terjual di shift ini akan muncul di sini.",
                            .tone = WTone::primary});
    }
    // The totals are summed here from the lines, in Decimal, so that fractions of a quantity or an
    // amount are not lost to binary rounding.
    Decimal qty;
    Decimal subtotal;
    for (const ShiftLineModel& line : lines) {
        // A line without a quantity or a subtotal adds zero, in keeping with how lineRow() shows
        // it.
        qty += line.qty.plain().value_or(Number(0)).toDecimal();
        subtotal += line.subtotal.plain().value_or(Number(0)).toDecimal();
    }
    auto* totals =
        column({.gap = 2, .align = Align::end},
               {caption(Formatter::qty(qty) + " item"),
                text(Formatter::currency(subtotal), {.weight = 800, .color = refund ? colors::danger : colors::ink})});
    auto* header = WPanel({}, row({.gap = 12}, {expanded(text(refund ? "Daftar produk refund" : "Daftar produk terjual",
                                                              {.size = 15, .weight = 700})),
                                                totals}));
    auto* rows = WPanel(
        {.padding = {16, 4}},
        column({}, divided(each(lines, [refund](const ShiftLineModel& line) { return lineRow(line, refund); }))));
    return scrollView({.padding = 16}, maxWidth(contentWidth, column({.gap = 12}, {header, rows})));
}

// Shows the cash that should be in the drawer. start() offers the same cashInHand as the closing
// amount.
QWidget* cashBlock(const ShiftsSummaryDetailModel& summary)
{
    auto* wallet =
        box({.color = rgb(0xFFFFFF, 0x33), .radius = 12, .width = 44, .height = 44, .align = Qt::AlignCenter},
            icon(icons::accountBalanceWallet.outlined(), 24, colors::white));
    return WBrandBlock(
        16, 20,
        row({.gap = 16},
            {wallet,
             expanded(column({.gap = 2}, {text("Kas Akhir", {.color = rgb(0xFFFFFF, 0xDD)}),
                                          text(money(summary.cashInHand.plain()),
                                               {.size = 28, .weight = 800, .color = colors::white, .fit = true}),
                                          text("Uang yang seharusnya ada di laci",
                                               {.size = 12, .color = rgb(0xFFFFFF, 0xCC)})}))}));
}

// Shows two cards on a phone and four on wider screens. The two left out on a phone appear as rows
// in figures(), so the width tests in both functions must stay opposite.
QWidget* statCards(const ShiftsSummaryDetailModel& summary)
{
    return responsive([summary](WidthClass width) {
        Children cards{
            WStatCard("Kas Awal", money(summary.openingShift.plain()), WTone::warning, icons::savings.outlined()),
            WStatCard("Total Penjualan", money(summary.productsSale.plain()), WTone::success,
                      icons::pointOfSale.outlined())};
        if (width != WidthClass::phone) {
            cards.push_back(
                WStatCard("Kas Masuk", money(summary.cashInt.plain()), WTone::primary, icons::south.outlined()));
            cards.push_back(
                WStatCard("Pengeluaran", money(summary.expenses.plain()), WTone::danger, icons::north.outlined()));
        }
        // The column count follows the cards, which keeps them on one row for both widths.
        return WGrid(int(cards.size()), 12, cards);
    });
}

QWidget* figures(const ShiftsSummaryDetailModel& summary)
{
    return responsive([summary](WidthClass width) {
        Children rows{WInfoRow("Diskon Penjualan", money(summary.discountSale.plain())),
                      WInfoRow("Pajak", money(summary.taxTotal.plain())),
                      WInfoRow("Biaya Layanan", money(summary.serviceFee.plain())),
                      WInfoRow("Biaya Tambahan", money(summary.additionalCost.plain())),
                      WInfoRow("Biaya Ongkir", money(summary.shippingCost.plain())),
                      WInfoRow("Biaya Pembayaran", money(summary.paymentCost.plain())),
                      WInfoRow("Penjualan Dikembalikan", money(summary.returnsSale.plain()))};
        // Takes over the cash in and the expenses that statCards() leaves out on a phone. On wider
        // screens they would be shown twice.
        if (width == WidthClass::phone) {
            rows.push_back(WInfoRow("Kas Masuk", money(summary.cashInt.plain())));
            rows.push_back(WInfoRow("Pengeluaran", money(summary.expenses.plain())));
        }
        rows.push_back(padded({0, 6}, divider()));
        rows.push_back(WInfoRow("Total Pembayaran", money(summary.totalPayment.plain()), true));
        return WSection("Ringkasan", rows);
    });
}

} // namespace

// Lets a caller show the summary without knowing the view's class, and decide what happens once
// the shift is closed.
QWidget* posShiftSummary(Action onClosed)
{
    return view<VPosCashierSummary>(std::move(onClosed));
}

QWidget* VPosCashierSummary::build()
{
    const auto c = putOnce<CShift>();
    // Not awaited: the page is built at once, and its state changes when the load is done.
    spawn(start(c));

    // Builds the closing form. Its text is kept in closingAmount_, a member of the view, so an
    // amount typed here is still there after a visit to another tab.
    const auto closingPanel = [this, c] {
        auto* field = textField(closingAmount_, {.id = "pos.closeShift.amount",
                                                 .hint = "0",
                                                 .prefix = "Rp ",
                                                 .digitsOnly = true,
                                                 .formatter = groupThousands,
                                                 .style = {.size = 18, .weight = 700}});
        // Opens the confirmation first; the button shows its loading state by sendStatus, once the
        // closing is really sent.
        auto* close = outlinedButton({.id = "pos.closeShift.submit",
                                      .label = "Tutup Kasir",
                                      .icon = icons::lock.outlined(),
                                      .onTap = [this, c] { spawn(confirmClose(c)); },
                                      .loading = whileLoading(c->sendStatus),
                                      .color = colors::danger});
        // Inset as the sections above it are, so that the page reads as one column.
        return WPanel(
            {.padding = 16},
            column({.gap = 12},
                   {text("Kas Akhir dihitung", {.weight = 600}), field,
                    row({.gap = 8, .align = Align::start},
                        {icon(icons::info.outlined(), 18, colors::warning),
                         expanded(caption("Hitung uang di laci. Pastikan tidak ada selisih sebelum menutup kasir."))}),
                    close}));
    };
    // The closing form stands outside the dynamic part, so new figures do not rebuild the field
    // while someone is typing in it.
    const auto summaryList = [c, closingPanel] {
        // The shift controller outlives this page: the figures follow its summary, which a new shift replaces.
        auto* shown = dynamic([c] {
            // The summary may be absent when this runs, and an empty one then gives zeros in place
            // of a failed dereference.
            const ShiftsSummaryDetailModel summary = c->summary().value_or(ShiftsSummaryDetailModel());
            const Lines payments = summary.paymentSales.orEmpty();
            // Without any payments the whole section is left out, heading included.
            auto* payment = payments.empty()
                                ? nullptr
                                : WSection("Pembayaran", each(payments, [](const ShiftLineModel& line) {
                                               return WInfoRow(orDash(line.name.plain()), money(line.subtotal.plain()));
                                           }));
            auto* session = WSection({}, {WInfoRow("Waktu Buka", Formatter::dateTime(summary.open.plain())),
                                          WInfoRow("Kasir", orDash(summary.userName.plain()))});
            return column({.gap = 12}, {cashBlock(summary), statCards(summary), session, payment, figures(summary)});
        });
        return scrollView({.padding = 16}, maxWidth(contentWidth, column({.gap = 12}, {shown, closingPanel()})));
    };
    const auto loaded = [this, c, summaryList] {
        // The labels carry the counts, as in "Terjual (3)", and serve as the key of the bar, so it
        // is built again when a count changes. The selection is kept in tab_ and is not lost by
        // that.
        const auto labels = [c] {
            const ShiftsSummaryDetailModel summary = c->summary().value_or(ShiftsSummaryDetailModel());
            return QStringList{"Ringkasan", "Terjual (" + QString::number(summary.productSales.orEmpty().size()) + u')',
                               "Refund (" + QString::number(summary.returnSales.orEmpty().size()) + u')'};
        };
        auto* bar = keyed(labels, [this](const QStringList& names) {
            return tabs(tab_, names, [this](int index) { tab_ = index; });
        });
        // Keyed by the tab, so a switch builds only the chosen body. Inside it, the product tabs
        // read the summary again when it changes.
        auto* body = keyed([this] { return tab_(); },
                           [c, summaryList](int index) -> QWidget* {
                               if (index == 0)
                                   return summaryList();
                               return dynamic([c, index] {
                                   const ShiftsSummaryDetailModel summary =
                                       c->summary().value_or(ShiftsSummaryDetailModel());
                                   return index == 1 ? productLines(summary.productSales.orEmpty(), false)
                                                     : productLines(summary.returnSales.orEmpty(), true);
                               });
                           });
        return column({}, {bar, divider(), expanded(body)});
    };
    // Reduces the state to a number: 2 for a summary, 0 for pending, 1 for the rest. As that
    // number is the key, a change from one summary to the next leaves it at 2, and the tabs and
    // the closing form can stay.
    auto* content = keyed(
        [c] {
            // Tested before the status, so a summary that is held stays on screen whatever a later
            // load reports.
            if (c->summary().has_value())
                return 2;
            return c->summaryStatus->isPending() ? 0 : 1;
        },
        [c, loaded](int state) -> QWidget* {
            if (state == 0)
                return spinner();
            if (state == 1) {
                // Also reached when loading ended without an error and without a summary, in which
                // case the message may be empty and the fixed text is used.
                const QString message = c->summaryStatus->message();
                return WPlaceholder({.message = message.isEmpty() ? "Ringkasan belum tersedia" : message,
                                     .onRetry = [c] { spawn(c->loadSummary()); }});
            }
            return loaded();
        });
    return page({.title = "Ringkasan Kasir"}, content);
}

// Loads the summary and then suggests the closing amount. The shared pointer is taken by value, so
// the controller lives on while the load is awaited.
Task<> VPosCashierSummary::start(std::shared_ptr<CShift> shift)
{
    co_await shift->loadSummary();
    const auto summary = shift->summary();
    // Fills the field only while it is empty, so an amount typed during the load is not
    // overwritten. Without a summary or its cashInHand, the field is left as it is.
    if (summary && summary->cashInHand && closingAmount_().isEmpty())
        closingAmount_ = ThousandsInputFormatter::format(CShift::wholeAmount(summary->cashInHand->toString()));
}

// Closes the shift in three steps: ask, send, leave. Each step runs only if the one before it
// succeeded, so cancelling or a failed closing keeps the page and the typed amount.
Task<> VPosCashierSummary::confirmClose(std::shared_ptr<CShift> shift)
{
    // The field holds grouped text, so the digits are taken out before formatting. An empty field
    // is announced as zero, so the cashier sees what is about to be confirmed.
    const QString typed = CShift::digits(closingAmount_());
    const QString message =
        "Kasir ditutup dengan kas akhir " + Formatter::currency(typed.isEmpty() ? "0" : typed) + ". Lanjutkan?";
    if (!co_await showConfirmSheet(
            {.title = "Tutup Kasir", .message = message, .confirm = "Tutup Kasir", .danger = true}))
        co_return;
    // On failure the page stays open, so the closing can be tried again.
    if (!co_await shift->close(closingAmount_()))
        co_return;
    // The caller's action replaces the closing of the route. Without one, the route is closed only
    // if it is still open, as the user may have left while the closing was awaited.
    if (onClosed_)
        onClosed_();
    else if (route()->isOpen())
        route()->close();
}

} // namespace dg
