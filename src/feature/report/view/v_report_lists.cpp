/*
 * Builds seven report pages as widget trees: best sellers, profit per product, categories,
 * payments, low stock, shifts and the detail of one shift. Each build() obtains its controller
 * through putOnce and captures it by value in callbacks, so a search, period or month change goes
 * to the controller and the lists, cards and counters read their data back from it. The helpers in
 * the unnamed namespace turn one model into one tile, row or section and keep no state. Models are
 * full of optionals, so the helpers settle on a zero, a dash or a fallback name before laying
 * anything out.
 */
#include "feature/report/view/v_report_lists.h"

#include "core/widget/kit.h"
#include "feature/report/controller/c_report_lists.h"
#include "feature/report/report_route.h"
#include "feature/report/widget/w_period_bar.h"
#include "feature/report/widget/w_report_chart.h"
#include "feature/report/widget/w_report_parts.h"

namespace dg {

using namespace ui;

namespace {

// A missing number and a real 0 come out alike, so callers can compare without a separate check.
// profitTile therefore takes a missing income as no loss, and the category chart drops a missing
// sale together with a 0 one.
double numberOr0(const std::optional<Number>& number)
{
    return number ? double(*number) : 0;
}

// Common frame of the pages that are a single list: the filters go below the title bar, apart from
// the list that forms the body.
QWidget* listPage(const QString& title, QWidget* filters, QWidget* list)
{
    return page({.title = title, .belowBar = filters}, list);
}

// The rank is handed in by the list, not read from the model. Ranks up to 3 take the primary
// colour, so 3 is highlighted and 4 is drawn in the hint colour.
QWidget* topTile(const TopProductModel& product, int rank)
{
    // Without sell data the tile reads a default model, which spares the price and quantity below
    // their own checks.
    const TopSellModel sell = product.sell.value_or(TopSellModel());
    const QString unit = product.firstUnit ? product.firstUnit->name.value_or(QString()) : QString();
    // Product and variation can be missing independently of each other, so each passes its own
    // nullopt and productVariantName decides how the two are joined.
    const QString name = productVariantName(product.product ? product.product->name : std::nullopt,
                                            product.variation ? product.variation->name : std::nullopt);
    // The trim in the pill removes the space left over when there is no unit: a quantity formatted
    // as 12 gives "12 " and is shown as "12".
    return WPanel(
        {.padding = {14, 12}},
        row({.gap = 12},
            {box({.minWidth = 22},
                 text(QString::number(rank),
                      {.size = 15, .weight = 800, .color = rank <= 3 ? WTone::primary.foreground : colors::hint})),
             WReportThumb(product.product ? product.product->image : std::nullopt, 44),
             expanded(column({.gap = 2}, {text(name, {.size = 14, .weight = 700, .maxLines = 1}),
                                          text("Harga " + Formatter::currency(sell.price),
                                               {.size = 12.5, .color = colors::muted, .maxLines = 1})})),
             maxWidth(140, WPill((Formatter::qty(sell.qty) + " " + unit).trimmed(), WTone::success))}));
}

// The sign of the income decides both the pill in the head and the colour of the Laba figure, so
// the two cannot disagree.
QWidget* profitTile(const ProductTrendModel& product)
{
    const double income = numberOr0(product.income);
    // Strictly below 0: an income of -500 is Rugi in the danger tone, while 0 and a missing income
    // are both Untung.
    const bool loss = income < 0;
    const QColor tone = loss ? WTone::danger.foreground : WTone::success.foreground;
    auto* head = row(
        {.gap = 12},
        {WReportThumb(product.photo, 40),
         expanded(column(
             {.gap = 2},
             {text(orDash(product.name), {.size = 14, .weight = 700, .maxLines = 1}),
              caption("Terjual " + Formatter::qty(product.sell) + " · Retur " + Formatter::qty(product.returned), 1)})),
         loss ? WPill("Rugi", WTone::danger) : WPill("Untung", WTone::success)});
    // Subtotal and modal reach the formatter as the model holds them, but Laba uses the number
    // worked out above, so a missing income is formatted as 0.
    auto* figures = row({.gap = 12}, {reportFigure("Penjualan", Formatter::currency(product.subtotal)),
                                      reportFigure("Modal", Formatter::currency(product.modal)),
                                      reportFigure("Laba", Formatter::currency(income), tone)});
    // A grid tile is taller than this; the slack goes above and below alike.
    return WPanel({.padding = {14, 12}}, column({.gap = 10, .justify = Justify::center}, {head, divider(), figures}));
}

// The parameter is called row and hides the layout function of the same name, which is why the
// calls in here are written ui::row.
QWidget* categoryTile(const CategoryReportModel& row)
{
    const CategorySubtotalModel money = row.subtotal.value_or(CategorySubtotalModel());
    // The fallback covers two cases: no category at all, and a category without a name. The share
    // chart uses the same wording, so a slice and its tile carry the same name.
    const QString name = row.category ? row.category->name.value_or("Tanpa kategori") : "Tanpa kategori";
    auto* head =
        ui::row({.gap = 12},
                {WIconBadge(icons::category.outlined(), WTone::primary, 36),
                 expanded(text(name, {.size = 14, .weight = 700, .maxLines = 1})),
                 WPill(Formatter::qty(row.qty ? row.qty->total.plain() : std::nullopt) + " terjual", WTone::success)});
    auto* figures =
        ui::row({.gap = 12}, {reportFigure("Penjualan", Formatter::currency(money.sale)),
                              reportFigure("Retur", Formatter::currency(money.returned), WTone::warning.foreground),
                              reportFigure("Laba", Formatter::currency(money.income), WTone::success.foreground)});
    return WPanel({.padding = {14, 12}}, column({.gap = 10}, {head, divider(), figures}));
}

// Joins a payment with the method, customer and transaction it refers to, each of which may be
// absent. The transaction supplies both the title and the id that a tap needs.
QWidget* paymentTile(const PaymentReportModel& payment)
{
    // Missing names become empty strings here, not dashes, and go to dotted in that form along
    // with the date.
    const QString method = payment.method ? payment.method->name.value_or(QString()) : QString();
    const QString customer = payment.customer ? payment.customer->name.value_or(QString()) : QString();
    const QString id = payment.transaction ? payment.transaction->id.value_or(QString()) : QString();
    auto* body =
        row({.gap = 12},
            {WIconBadge(icons::payments.outlined(), WTone::success, 38),
             expanded(column({.gap = 2}, {text(payment.transaction ? orDash(payment.transaction->refNo) : "-",
                                               {.size = 14, .weight = 700, .maxLines = 1}),
                                          caption(dotted({Formatter::dateText(payment.date), method, customer}), 1)})),
             text(Formatter::currency(payment.amount), {.size = 14, .weight = 700})});
    // A payment without a transaction id gets an empty action instead of a route to nowhere. The
    // lambda copies the id, because the model is only a reference and the tap comes long after
    // this call has returned.
    return WPanel({.padding = {14, 12},
                   .onTap = id.isEmpty() ? Action() : Action([id] { spawn(ReportRoute::toSalesDetail(id)); })},
                  body);
}

// Open and closed shifts share one layout but differ in three places: the status pill, the amount
// under Kas Akhir, and the balance pill, which is made for closed shifts only.
QWidget* shiftTile(const ShiftReportModel& shift)
{
    // A missing status compares unequal too, so whatever is not exactly "open" is shown as closed.
    const bool open = shift.status == "open";
    const ShiftTimeModel time = shift.time.value_or(ShiftTimeModel());
    const ShiftAmountModel amount = shift.amount.value_or(ShiftAmountModel());
    // The end of the time range depends on this value alone, not on the status: with an opening
    // time of 08:00 and no closing time the range reads "08:00–sekarang".
    const QString close = time.close.value_or(QString());
    const QString when = Formatter::dateText(time.date) + " · " + orDash(time.open) + "–"
                         + (close.isEmpty() ? "sekarang" : hoursMinutes(close));
    auto* head = row({.gap = 12}, {WIconBadge(icons::pointOfSale.outlined(), WTone::primary, 38),
                                   expanded(column({.gap = 2}, {text(shift.user ? orDash(shift.user->name) : "-",
                                                                     {.size = 14, .weight = 700, .maxLines = 1}),
                                                                caption(when, 1)})),
                                   open ? WPill("Buka", WTone::success) : WPill("Tutup", WTone::neutral)});
    // At least one width whether or not it holds a pill, so that the figures line up from tile to tile, and wider
    // where a shortfall needs it.
    QWidget* pill = nullptr;
    if (!open) {
        // Only an explicit false in balance counts as a shortfall. No payment data, or payment
        // data without a balance, is shown as Sesuai. The other branch can therefore read
        // shift.payment without a check, since matched is true whenever it is missing.
        const bool matched = !shift.payment || shift.payment->balance.value_or(true);
        pill = matched
                   ? WPill("Sesuai", WTone::success)
                   : WPill("Kurang "
                               + compactRupiah(shift.payment->selisih ? std::optional(double(*shift.payment->selisih))
                                                                      : std::nullopt),
                           WTone::danger);
    }
    auto* balance = box({.minWidth = 120, .align = Qt::AlignRight | Qt::AlignVCenter}, pill);
    // Kas Akhir shows the cash in hand while the shift is open and the closing amount afterwards.
    // Either may be absent, and both are kept as optionals so that the choice between them has one
    // type.
    const auto inHand = shift.payment ? shift.payment->inHand.plain() : std::nullopt;
    auto* figures = row(
        {.gap = 12}, {reportFigure("Kas Awal", Formatter::currency(amount.open)),
                      reportFigure("Kas Akhir", Formatter::currency(open ? inHand : amount.close.plain())), balance});
    // As in paymentTile, a shift without an id is shown but gets no tap action.
    const QString id = shift.id.value_or(QString());
    return WPanel({.padding = {14, 12},
                   .onTap = id.isEmpty() ? Action() : Action([id] { spawn(ReportRoute::toShiftDetail(id)); })},
                  column({.gap = 10, .justify = Justify::center}, {head, divider(), figures}));
}

// One row for both kinds of line: payments pass detailed as false and get the name and amount
// only, products and returns pass true and also get a thumbnail and a second line. In the plain
// form nullptr stands in those two places.
QWidget* lineRow(const ShiftReportLineModel& line, bool detailed)
{
    QString second;
    if (detailed) {
        // With quantity 3, unit pcs and category Minuman the line reads "3 pcs · Minuman". Without
        // a unit the trim leaves "3", and without a quantity the result is "- pcs".
        second = ((line.qty ? Formatter::qty(line.qty) : "-") + " " + line.unit.value_or(QString())).trimmed();
        if (!line.category.value_or(QString()).isEmpty())
            second += " · " + *line.category;
    }
    // The currency prefix is written here and the formatter is called with false, unlike for the
    // other amounts on these pages. A missing subtotal gives a plain dash without the prefix.
    return row(
        {.gap = 12, .padding = {0, 8}},
        {detailed ? WReportThumb(line.image, 36) : nullptr,
         expanded(column({.gap = 2}, {text(orDash(line.name), {.size = 14, .weight = 600, .maxLines = 1}),
                                      detailed ? caption(second, 1) : nullptr})),
         text(line.subtotal ? "Rp " + Formatter::currency(line.subtotal, false) : "-", {.size = 14, .weight = 700})});
}

// A missing list and an empty one are treated alike. The section keeps its title and shows
// emptyText, so the reader sees that there is nothing instead of finding the section gone.
QWidget* lineSection(const QString& title, const std::optional<std::vector<ShiftReportLineModel>>& lines, bool detailed,
                     const QString& emptyText)
{
    if (!lines || lines->empty())
        return WSection(title, {caption(emptyText)});
    // The lambda fixes detailed, because each passes the function one line at a time.
    return WSection(
        title, divided(each(*lines, [detailed](const ShiftReportLineModel& line) { return lineRow(line, detailed); })));
}

// Lays out a loaded shift from top to bottom: a coloured block with the total, the two cash
// figures, the summary rows and then the three line lists. It takes the finished model and has no
// access to the controller, so it can be called again for each new value.
QWidget* shiftDetail(const ShiftReportDetailModel& detail)
{
    const ShiftTimeModel time = detail.time.value_or(ShiftTimeModel());
    const ShiftReportSummaryModel money = detail.summary.value_or(ShiftReportSummaryModel());
    // The opening time is part of the first piece and the closing time is added only if there is
    // one. A shift from 08:00 to 17:00 ends in "08:00 – 17:00", one still running ends in "08:00".
    QString subtitle = (detail.store ? detail.store->name.value_or(QString()) : QString()) + " · "
                       + Formatter::dateText(time.date) + " " + time.open.value_or(QString());
    // A non-empty result from value_or also proves that close holds a value, which the dereference
    // below depends on.
    if (!time.close.value_or(QString()).isEmpty())
        subtitle += " – " + hoursMinutes(*time.close);
    auto* hero = WBrandBlock(
        16, {20, 18},
        column(
            {.gap = 6},
            {row({.gap = 12}, {expanded(text(detail.user ? orDash(detail.user->name) : "-",
                                             {.size = 20, .weight = 800, .color = colors::white, .maxLines = 1})),
                               WPill(detail.status == "open" ? "Buka" : "Tutup", WTone::neutral)}),
             text(subtitle, {.size = 13, .color = rgb(0xFFFFFF, 0xE6)}), space(6),
             text("Total uang shift", {.size = 13, .color = rgb(0xFFFFFF, 0xCC)}),
             text(Formatter::currency(money.pay), {.size = 26, .weight = 800, .color = colors::white, .fit = true})}));
    // The order here is the order on the page, which a vector of pairs keeps. Amounts stay
    // optional and rows are not filtered, so a charge that was not used still has its line.
    const std::vector<std::pair<QString, std::optional<Number>>> rows{{"Penjualan Produk", money.sales},
                                                                      {"Diskon", money.discount},
                                                                      {"Pajak", money.tax},
                                                                      {"Biaya Layanan", money.service},
                                                                      {"Biaya Tambahan", money.addcost},
                                                                      {"Ongkir", money.shipping},
                                                                      {"Biaya Pembayaran", money.payment},
                                                                      {"Penjualan Dikembalikan", money.returned},
                                                                      {"Kas Masuk", money.cashInt},
                                                                      {"Pengeluaran", money.expense}};
    // Payments pass false for detailed because they are shown by name and amount alone; both
    // product lists pass true.
    return column(
        {.gap = 16},
        {hero,
         WGrid(2, 12,
               {WStatCard("Kas Awal", Formatter::currency(money.opening), WTone::warning),
                WStatCard("Uang di Laci", Formatter::currency(money.inHand), WTone::success)}),
         WSection(
             "Ringkasan",
             each(rows, [](const auto& entry) { return WInfoRow(entry.first, Formatter::currency(entry.second)); })),
         lineSection("Pembayaran", detail.payments.plain(), false, "Belum ada pembayaran."),
         lineSection("Produk Terjual", detail.products.plain(), true, "Belum ada produk terjual."),
         lineSection("Produk Dikembalikan", detail.returns.plain(), true, "Tidak ada produk yang dikembalikan.")});
}

// Fills in the part of a card that follows a section: its status, denial, presence of data and
// retry. The caller still has to set content, and a subtitle if it wants one, before giving the
// card to WReportCard. The lambdas copy the section handle and ask it on each call, so the card
// sees the current state and not the one at build time.
template <class T>
WReportCardOptions sectionCard(const Section<T>& section, QString id, QString title, Action retry)
{
    return {.id = std::move(id),
            .title = std::move(title),
            .status = [section] { return section->status(); },
            .denied = [section] { return section->denied(); },
            .hasData = [section] { return section->value->has_value(); },
            .onRetry = std::move(retry)};
}

} // namespace

// Uses reportRankedList where the other lists use reportList, because topTile needs a rank beside
// the model. The count above the list is a function, so it can be read again as totalRows changes.
QWidget* VReportTopProducts::build()
{
    const auto c = putOnce<CReportTopProducts>();
    auto* filters = reportFilterBand(
        {reportSearchBox(c->search, "report.search", [c] { spawn(c->refreshList()); }),
         text([c] { return "Sepanjang waktu · " + Formatter::qty(c->totalRows()) + " produk pernah terjual"; },
              {.size = 13, .color = colors::muted})},
        Qt::AlignLeft);
    return listPage("Produk Terlaris", filters, reportRankedList(c, "Belum ada produk terjual.", 76, topTile));
}

// The month switcher passes a step, not a month, and shiftMonth does what follows from it. The
// search box has no such method behind it, so its callback spawns refreshList itself.
QWidget* VReportProfit::build()
{
    const auto c = putOnce<CReportProfit>();
    auto* filters = reportFilterBand({WMonthSwitcher(c->month, [c](int delta) { c->shiftMonth(delta); }),
                                      reportSearchBox(c->search, "report.search", [c] { spawn(c->refreshList()); })},
                                     Qt::AlignLeft);
    return listPage("Laba per Produk", filters,
                    reportList(c, "Belum ada produk terjual pada bulan ini.", 150, profitTile));
}

// The chart and the tiles below it are two readings of the same section, so one load serves both
// and they cover the same period.
QWidget* VReportCategories::build()
{
    const auto c = putOnce<CReportCategories>();
    // Passed to dynamic as a function, so that the whole column can be made anew from the
    // section's current value. The period bar is part of it and stays available while there is no
    // data.
    const auto body = [c] {
        auto card = sectionCard(c->section, "categories.share", "Porsi Penjualan", [c] { spawn(c->load()); });
        card.subtitle = "Nilai penjualan bersih tiap kategori";
        // Reads the section's value without a check, so it may run only while there is one. The
        // card learns that from the hasData function set in sectionCard.
        card.content = [c]() -> QWidget* {
            std::vector<WChartPart> parts;
            for (const CategoryReportModel& row : c->section->value()->categories.orEmpty()) {
                const double sale = row.subtotal ? numberOr0(row.subtotal->sale) : 0;
                // A slice needs a positive size. Sales of 300, 0 and -50 give a single slice of
                // 300, while all three categories still get a tile in the list below.
                if (sale > 0)
                    parts.push_back(
                        {row.category ? row.category->name.value_or("Tanpa kategori") : "Tanpa kategori", sale, {}});
            }
            // Reached with a loaded value too: the category list may be empty, or hold no category
            // with a sale above 0.
            if (parts.empty())
                return WReportEmpty("Belum ada penjualan pada periode ini.");
            return WDonutChart({.parts = parts, .centreLabel = "Total", .top = 5});
        };
        // This runs outside the card, where the section may have no value yet, hence the fallback
        // to an empty list. The header and the tiles are then left out together.
        const auto rows =
            c->section->value() ? c->section->value()->categories.orEmpty() : std::vector<CategoryReportModel>();
        Children children{WPeriodBar(c->period, [c](ReportPeriod period) { c->onPeriod(period); }), WReportCard(card)};
        if (!rows.empty()) {
            children.push_back(WSectionHeader("Rincian Kategori"));
            for (const CategoryReportModel& row : rows)
                children.push_back(categoryTile(row));
        }
        return column({.gap = 16}, children);
    };
    // The refresh returns the result of load() to the scroll view, whereas the retry above spawns
    // the load and returns nothing.
    return page({.title = "Penjualan per Kategori"},
                scrollView({.padding = 16, .onRefresh = [c] { return c->load(); }}, maxWidth(720, dynamic(body))));
}

// Two tabs over one controller: the summary reads its section and the list reads its rows. The
// period bar sits above both, so a change of period applies to whichever tab is open.
QWidget* VReportPayments::build()
{
    const auto c = putOnce<CReportPayments>();
    // Held by a shared pointer because the tab bar and the body keep using it after build() has
    // returned. It starts at 0, the summary, whenever the page is built.
    const auto tabIndex = std::make_shared<Observable<int>>(0);
    auto* filters = reportFilterBand({WPeriodBar(c->period, [c](ReportPeriod period) { c->onPeriod(period); })});
    const auto summary = [c] {
        auto card = sectionCard(c->section, "payments.share", "Porsi per Metode", [c] { spawn(c->load()); });
        card.content = [c]() -> QWidget* {
            // The value is tested before its shares, because this one message serves both for no
            // value and for a value without payments.
            const auto& value = c->section->value();
            if (!value || value->shares.empty())
                return WReportEmpty("Belum ada pembayaran pada periode ini.");
            std::vector<WChartPart> parts;
            // The note beside a share is its number of payments, so a count of 3 gives "3x". A
            // count of 0 gives an empty string instead of "0x".
            for (const MethodShare& share : value->shares)
                parts.push_back({share.name, share.amount.toDouble(),
                                 share.count > 0 ? Formatter::qty(share.count) + "x" : QString()});
            // The chart and the bars get the same parts, so their names and amounts agree. The
            // parameter called value in valueText is the number of one bar and hides the section's
            // value.
            return column({.gap = 16}, {WDonutChart({.parts = parts, .centreLabel = "Total", .top = 4}), divider(),
                                        WRankBars({.parts = parts,
                                                   .valueText = [](double value) { return Formatter::currency(value); },
                                                   .color = WTone::success.foreground})});
        };
        // The two totals exist only once a value is loaded. Until then stats stays null and the
        // card alone shows the state of the section.
        const auto& value = c->section->value();
        QWidget* stats = nullptr;
        if (value)
            stats = WGrid(2, 12,
                          {WStatCard("Total Diterima", Formatter::currency(value->total), WTone::primary,
                                     icons::payments.outlined()),
                           WStatCard("Jumlah Pembayaran", Formatter::qty(value->count), WTone::success,
                                     icons::receipt.outlined())});
        return column({.gap = 16}, {stats, WReportCard(card)});
    };
    // A tap only writes the index; it does not touch the body. The body changes because it reads
    // the same observable as its key.
    auto* tabs =
        padded({16, 0, 16, 10}, maxWidth(720, segmented({{"Ringkasan", {}, "payments.tab.summary"},
                                                         {"Daftar Pembayaran", {}, "payments.tab.list"}},
                                                        *tabIndex, [tabIndex](int index) { *tabIndex = index; })));
    // The first function gives the key and the second builds the body for that key. Index 0 is the
    // summary and any other index the list, so a third tab would need a branch of its own here.
    auto* body = keyed([tabIndex] { return (*tabIndex)(); },
                       [c, summary](int index) -> QWidget* {
                           if (index == 0)
                               return scrollView({.padding = 16, .onRefresh = [c] { return c->load(); }},
                                                 maxWidth(720, dynamic(summary)));
                           return reportList(c, "Belum ada pembayaran pada periode ini.", 76, paymentTile);
                       });
    return page({.title = "Metode Pembayaran", .belowBar = column({}, {tabs, filters})}, body);
}

// The rows are wrapped in a lambda because WStockAlertRow takes a second argument and has to sit
// in a panel. The panel has the same padding as the other tiles here.
QWidget* VReportStockAlerts::build()
{
    const auto c = putOnce<CReportStockAlerts>();
    auto* filters =
        reportFilterBand({reportSearchBox(c->search, "report.search", [c] { spawn(c->refreshList()); }),
                          text([c] { return Formatter::qty(c->totalRows()) + " produk di bawah batas minimum stok"; },
                               {.size = 13, .color = colors::muted})},
                         Qt::AlignLeft);
    return listPage("Stok Menipis", filters,
                    reportList(c, "Semua stok masih di atas batas minimum.", 76, [](const StockAlertModel& row) {
                        return WPanel({.padding = {14, 12}}, WStockAlertRow(row, true));
                    }));
}

// The lists whose tiles carry a row of figures under a divider, this one and the profit list, pass
// 150, and the others pass 76. A change to the rows of a tile has to be matched in that number.
QWidget* VReportShifts::build()
{
    const auto c = putOnce<CReportShifts>();
    auto* filters =
        reportFilterBand({WPeriodBar(c->period, [c](ReportPeriod period) { c->onPeriod(period); })}, Qt::AlignLeft);
    return listPage("Riwayat Shift", filters, reportList(c, "Belum ada shift kasir pada periode ini.", 150, shiftTile));
}

// Shows one of two things: the full detail once the section has a value, or a card that reports
// the status and offers a retry.
QWidget* VReportShiftDetail::build()
{
    const auto c = putOnce<CReportShiftDetail>();
    const auto body = [c]() -> QWidget* {
        // The value is tested before the status is considered, so a reload leaves the detail on
        // the page for as long as the section keeps its old value.
        if (const auto& detail = c->section->value())
            return shiftDetail(*detail);
        auto card = sectionCard(c->section, "shift.detail", "Detail Shift", [c] { spawn(c->load()); });
        // The card is used only while there is no value, so it has no content to draw and serves
        // for its status and retry alone.
        card.content = [] { return nullptr; };
        // At its own height: the view stretches what it holds to its length.
        return column({}, {WReportCard(card)});
    };
    return page({.title = "Detail Shift"},
                scrollView({.padding = 16, .onRefresh = [c] { return c->load(); }}, maxWidth(720, dynamic(body))));
}

} // namespace dg
