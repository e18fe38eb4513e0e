/*
 * Shows one sale in full, with its header and totals, its products and its payments, and offers to
 * reprint or void it. VReportSalesDetail::build() creates the controller from the id in the route
 * and splits the page in two parts that both follow the controller's detail: the scrolling content
 * and the bottom bar. The content is built only when a sale is present, while the bar tests for
 * that itself. The section helpers take the loaded model alone, and just the bar's buttons call
 * back into the controller.
 */
#include "feature/report/view/v_report_sales_detail.h"

#include "core/widget/kit.h"
#include "feature/main/main_route.h"
#include "feature/report/controller/c_report_sales_detail.h"
#include "feature/report/dialog/d_void_sales.h"
#include "feature/shared/w_sale_card.h"

namespace dg {

using namespace ui;

namespace {

using Detail = std::shared_ptr<CReportSalesDetail>;

// Shared by the content and the bottom bar, so that their edges stay in line on a wide window.
constexpr int contentWidth = 720;

/// Shown only where it is there and not 0.
QWidget* chargeRow(const QString& label, const std::optional<SaleAmountModel>& amount, bool isReduction)
{
    // No amount and an amount without a total both end up as nullopt, so the one test below covers
    // them and 0.
    const std::optional<Number> total = amount ? amount->total.plain() : std::nullopt;
    if (!total || double(*total) == 0)
        return nullptr;
    // The minus is only put in front of the text and the number keeps its sign: a discount of 5000
    // is shown as "-" followed by the formatted 5000.
    return WInfoRow(label, (isReduction ? "-" : "") + Formatter::currency(total));
}

// Rows that would say nothing, such as an empty note or an unused charge, are passed as nullptr.
// Subtotal and Total are kept in any case and fall back to 0.
QWidget* summary(const SaleDetailResponseModel& sale)
{
    const SaleDetailHeaderModel header = sale.details.value_or(SaleDetailHeaderModel());
    const QString customer = header.customer ? header.customer->name.value_or(QString()) : QString();
    const QStringList methods = paymentNames(sale);
    // Shipping is a plain number and not a SaleAmountModel, so it cannot go through chargeRow. Its
    // row below repeats the same rule of present and not 0.
    const auto shipping = header.shippingCost.plain();
    // Spaced as the info rows around it.
    auto* status =
        row({.gap = 12, .padding = {0, 5}}, {expanded(text("Status Transaksi", {.size = 14, .color = colors::muted})),
                                             WPill(saleStatusLabel(header.paymentStatus, header.status),
                                                   saleStatusTone(header.paymentStatus, header.status))});
    // The charges stand between Subtotal and Total in the order in which they lead from one to the
    // other, reductions first. A sale without a customer name is listed under Umum.
    return WPanel(
        {.padding = 16},
        column({.gap = 10},
               {WInfoRow("Kasir", header.created ? orDash(header.created->name) : "-"),
                WInfoRow("No Transaksi", orDash(header.noRef)), status,
                WInfoRow("Waktu", header.createdDate ? Formatter::dateTime(header.createdDate->fullDatetime) : "-"),
                WInfoRow("Pelanggan", customer.isEmpty() ? "Umum" : customer),
                methods.isEmpty() ? nullptr : WInfoRow("Metode Pembayaran", methods.join(", ")),
                WInfoRow("Jumlah Produk", Formatter::qty(qint64(sale.items.orEmpty().size()))),
                header.note.value_or(QString()).isEmpty() ? nullptr : WInfoRow("Catatan", *header.note), divider(),
                WInfoRow("Subtotal", Formatter::currency(header.subtotalProduct.value_or(Number(0)))),
                chargeRow("Diskon", header.discount, true), chargeRow("Voucher", header.voucher, true),
                chargeRow("Pajak", header.tax, false), chargeRow("Biaya Layanan", header.service, false),
                shipping && double(*shipping) != 0 ? WInfoRow("Ongkos Kirim", Formatter::currency(shipping)) : nullptr,
                chargeRow("Biaya Lain", header.additionalCost, false),
                WInfoRow("Total", Formatter::currency(header.finalTotal.value_or(Number(0))), true)}));
}

// Missing texts and a missing quantity show a dash, but missing prices are formatted as 0. The
// quantity is optional on two levels, and both are tested before it is read.
QWidget* itemRow(const SaleItemModel& item)
{
    const SaleItemPriceModel price = item.price.value_or(SaleItemPriceModel());
    const QString unit = item.unit ? orDash(item.unit->name) : "-";
    const QString qty = item.qty && item.qty->qty ? Formatter::qty(item.qty->qty) : "-";
    auto* left = column({.gap = 2},
                        {text(orDash(item.productName), {.size = 14, .weight = 700, .maxLines = 2}),
                         caption("Satuan: " + unit + " · @" + Formatter::currency(price.price.value_or(Number(0))))});
    auto* right = column({.gap = 2, .align = Align::end},
                         {text("x " + qty, {.size = 13, .color = colors::muted}),
                          text(Formatter::currency(price.subtotal.value_or(Number(0))), {.size = 14, .weight = 700})});
    return row({.gap = 12, .padding = {0, 10}}, {expanded(left), right});
}

// A sale without products keeps the header and the panel and shows a short note inside, padded as
// the item rows are.
QWidget* items(const SaleDetailResponseModel& sale)
{
    const auto& lines = sale.items.orEmpty();
    return column({.gap = 8},
                  {WSectionHeader("Data Produk"),
                   WPanel({.padding = {16, 6}}, lines.empty() ? padded({0, 10}, caption("Tidak ada produk"))
                                                              : column({}, divided(each(lines, itemRow))))});
}

// The section is left out only when there is neither a payment nor any change. With no payment but
// a change of 2000 it still appears, holding the Kembalian row alone.
QWidget* payments(const SaleDetailResponseModel& sale)
{
    const auto& paid = sale.payments.orEmpty();
    const auto change = sale.change.plain();
    if (paid.empty() && (!change || double(*change) == 0))
        return nullptr;
    Children rows = each(paid, [](const SalePaymentModel& payment) {
        return WInfoRow(filledOrDash(paymentLabel(payment)), Formatter::currency(payment.amount.value_or(Number(0))));
    });
    // Added after the payments so that it comes last. It is there whenever the section is, as 0 if
    // the sale has no change recorded.
    rows.push_back(WInfoRow("Kembalian", Formatter::currency(change.value_or(Number(0)))));
    return WSection("Pembayaran", rows);
}

// The buttons are made by functions and not built up front, because responsive chooses between two
// layouts and each needs buttons of its own: a widget can have only one parent.
QWidget* bottomActions(const Detail& c)
{
    // The bar is built apart from the content and may run before the sale is loaded, when there is
    // nothing to print or void.
    if (!c->detail())
        return nullptr;
    const auto print = [c] {
        return outlinedButton({.id = "sale.reprint",
                               .label = "Cetak Struk",
                               .icon = icons::print.outlined(),
                               .onTap = [c] { spawn(c->reprint()); },
                               .loading = whileLoading(c->printStatus)});
    };
    // A sale that is already void gets no cancel button, so only the reprint remains.
    const auto cancel = [c]() -> QWidget* {
        if (c->isVoid())
            return nullptr;
        return filledButton({.id = "sale.void",
                             .label = "Batalkan Transaksi",
                             .onTap = [c] { spawn(showVoidSalesDialog(c)); },
                             .color = colors::danger});
    };
    // A phone has no room for both labels side by side.
    return actionBar(maxWidth(
        contentWidth, responsive([=] { return column({.gap = 8}, {print(), cancel()}); },
                                 [=] {
                                     // Called once and kept, so that the null of a void sale can
                                     // be tested before it is wrapped in expanded.
                                     QWidget* second = cancel();
                                     return row({.gap = 12}, {expanded(print()), second ? expanded(second) : nullptr});
                                 })));
}

} // namespace

// A route without an argument leads to an empty id, which is passed on to the controller as it is.
// Opening the code page is handed over as a function, so the navigation is decided here and the
// controller only calls it.
QWidget* VReportSalesDetail::build()
{
    const auto c = putOnce<CReportSalesDetail>(CReportSalesDetail::Args{
        .id = route()->argument<QString>().value_or(QString()),
        .openCodePage = [](VOTPMainParam param) { return closed(Navigator::push(MainRoute::otp, std::move(param))); }});
    // Dereferences the detail without a check and so relies on whenPresent to call it only when
    // there is one. The model is copied once, and the three sections are built from that same
    // copy.
    const auto content = [c] {
        return scrollView({.padding = 16}, WMaxWidth(contentWidth, dynamic([c] {
                                                         const SaleDetailResponseModel sale = *c->detail();
                                                         return column({.gap = 16},
                                                                       {summary(sale), items(sale), payments(sale)});
                                                     })));
    };
    return page({.title = "Detail Penjualan", .bottomBar = dynamic([c] { return bottomActions(c); })},
                whenPresent(c->detail, c->status, [c] { spawn(c->load()); }, content));
}

} // namespace dg
