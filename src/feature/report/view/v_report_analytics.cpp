/*
 * Builds the analytics page of one month: headline figures, a daily chart, and cards for products,
 * categories, payments and low stock. build() gets the controller and passes it to one function
 * per block. Each block reads its own section, so one can fail while the others keep their
 * figures. Card contents are functions that read the section when they run, and every retry goes
 * through the controller's load().
 */
#include "feature/report/view/v_report_analytics.h"

#include "core/widget/kit.h"
#include "feature/report/controller/c_report_analytics.h"
#include "feature/report/report_route.h"
#include "feature/report/widget/w_report_chart.h"
#include "feature/report/widget/w_report_parts.h"

#include <cmath>

namespace dg {

using namespace ui;

namespace {

using Analytics = std::shared_ptr<CReportAnalytics>;

// Fills the options that the cards have in common from one section. Status, refusal and data are
// functions holding the section's pointer, so the card reads their state at that moment and not
// the state at build time. A retry calls the controller's load(), not a load of this section
// alone.
template <class T>
WReportCardOptions cardOf(const Analytics& c, const Section<T>& section, QString id, QString title)
{
    return {.id = std::move(id),
            .title = std::move(title),
            .status = [section] { return section->status(); },
            .denied = [section] { return section->denied(); },
            .hasData = [section] { return section->value->has_value(); },
            .onRetry = [c] { spawn(c->load()); }};
}

// Merges a missing number with a real 0, so code that must tell them apart has to test the
// optional first.
double numberOr0(const std::optional<Number>& number)
{
    return number ? double(*number) : 0;
}

QWidget* kpis(const Analytics& c)
{
    const auto section = c->summary;
    return dynamic([c, section]() -> QWidget* {
        const auto& value = section->value();
        // A failure takes the place of the block only when there are no figures. After a failed
        // reload of the same key the section still holds its old value, and that stays on show.
        if (!value && section->status->isError()) {
            WReportCardOptions card = cardOf(c, section, "analytics.summary", "Ringkasan");
            // There is no value in this branch, so the content has nothing to draw and the card
            // shows the failure.
            card.content = [] { return nullptr; };
            return WReportCard(card);
        }
        // Empty means that nothing has loaded, and the tiles show "…" for it. A loaded answer that
        // lacks the field gives 0 instead, so a tile does not wait forever.
        const auto figure = [&value](auto member) -> std::optional<Number> {
            if (!value)
                return std::nullopt;
            return (*value.*member).value_or(Number(0));
        };
        const QString waiting = "…";
        const double sale = numberOr0(figure(&DashboardMonthlyModel::sale));
        const double count = numberOr0(figure(&DashboardMonthlyModel::totalSales));
        QString line = " ";
        // A count of 0 gets its own words, which also keeps the average from dividing by zero.
        // Sales of 100000 over 3 transactions give an average of 33333.
        if (value)
            line = count == 0 ? "Belum ada transaksi"
                              : Formatter::qty(count) + " transaksi · rata-rata "
                                    + Formatter::currency(std::round(sale / count));
        auto* hero =
            WBrandBlock(16, {20, 18},
                        column({.gap = 6}, {text([c] { return "Penjualan " + Formatter::month(c->month()); },
                                                 {.size = 13, .color = rgb(0xFFFFFF, 0xCC)}),
                                            text(value ? Formatter::currency(sale) : waiting,
                                                 {.size = 28, .weight = 800, .color = colors::white, .fit = true}),
                                            text(line, {.size = 13, .color = rgb(0xFFFFFF, 0xE6)})}));
        // Captures by reference, as `figure` does, so it may only be called during this build and
        // must not be stored in a widget.
        const auto tile = [&](const QString& label, auto member, bool money, WTone tone, Icon symbol) {
            const auto number = figure(member);
            return WStatCard(label,
                             !number ? waiting
                             : money ? Formatter::currency(number)
                                     : Formatter::qty(number),
                             tone, symbol);
        };
        // The four tiles fill one row on a tablet, or two rows of two.
        const int columns = Breakpoints::isTablet() ? 4 : 2;
        return column(
            {.gap = 12},
            {hero,
             WGrid(columns, 12,
                   {tile("Dikembalikan", &DashboardMonthlyModel::returSale, true, WTone::warning, icons::undo),
                    tile("Pelanggan Baru", &DashboardMonthlyModel::customer, false, WTone::primary, icons::personAdd),
                    tile("Kas Masuk", &DashboardMonthlyModel::cashInt, true, WTone::success, icons::southWest),
                    tile("Kas Keluar", &DashboardMonthlyModel::cashOut, true, WTone::danger, icons::northEast)})});
    });
}

// Keeps length and order, because the daily chart matches sales, returns and labels by index.
std::vector<double> numbers(const std::vector<Number>& values)
{
    std::vector<double> result;
    result.reserve(values.size());
    for (const Number& value : values)
        result.push_back(double(value));
    return result;
}

QWidget* dailyCard(const Analytics& c)
{
    auto card = cardOf(c, c->daily, "analytics.daily", "Tren Harian");
    card.subtitle = "Penjualan dan retur per tanggal";
    card.content = [section = c->daily]() -> QWidget* {
        const AnalisisModel series = section->value().value_or(AnalisisModel());
        const std::vector<double> sales = numbers(series.penjualan.orEmpty());
        const std::vector<double> returns = numbers(series.retur.orEmpty());
        QStringList labels;
        for (const QString& label : series.tanggal.orEmpty())
            labels.push_back(label);
        // A list that came empty labels nothing either.
        if (labels.isEmpty())
            for (std::size_t i = 0; i < sales.size(); ++i)
                labels.push_back(QString::number(i + 1));
        // The strict comparison keeps the earliest of equal days: sales of 0, 5, 9, 9 give index
        // 2. Days without sales never qualify, so `best` stays empty for a month that sold
        // nothing.
        std::optional<std::size_t> best;
        for (std::size_t i = 0; i < sales.size(); ++i) {
            if (sales[i] > 0 && (!best || sales[i] > sales[*best]))
                best = i;
        }
        // Returns alone are enough for a chart, so a month with returns but no sales does not get
        // the empty text.
        const bool any = best || std::ranges::any_of(returns, [](double value) { return value > 0; });
        if (!any)
            return WReportEmpty("Belum ada penjualan bulan ini.");
        // Stays null in a month that has only returns.
        QWidget* bestRow = nullptr;
        if (best) {
            // The service's labels can be fewer than its sales. Index 4 without a label is then
            // named by its position, "5".
            const QString day =
                *best < std::size_t(labels.size()) ? labels[qsizetype(*best)] : QString::number(*best + 1);
            bestRow = box({.color = WTone::success.background, .radius = 10, .padding = {12, 10}},
                          row({.gap = 10},
                              {icon(icons::emojiEvents.outlined(), 20, WTone::success.foreground),
                               expanded(text("Hari terbaik: tanggal " + day + ", " + Formatter::currency(sales[*best]),
                                             {.size = 13.5, .weight = 600}))}));
        }
        return column({.gap = 12}, {WDailyChart({.labels = labels,
                                                 .lines = {{"Penjualan", sales, WTone::primary.foreground, true},
                                                           {"Retur", returns, WTone::warning.foreground, false}},
                                                 .height = 220}),
                                    bestRow});
    };
    return WReportCard(card);
}

QWidget* topCard(const Analytics& c)
{
    auto card = cardOf(c, c->topProducts, "analytics.top", "Produk Terlaris");
    card.subtitle = "Berdasarkan jumlah terjual bulan ini";
    card.actionLabel = "Lihat laba";
    card.onAction = [] { spawn(ReportRoute::toProfit()); };
    card.content = [section = c->topProducts]() -> QWidget* {
        const auto products = section->value().value_or(std::vector<ProductTrendModel>());
        if (products.empty())
            return WReportEmpty("Belum ada produk terjual bulan ini.");
        std::vector<WChartPart> parts;
        parts.reserve(products.size());
        // The bar's value is the quantity sold, with 0 for a missing one. A missing subtotal is
        // passed on as empty, so that it is not taken for a sale of zero.
        for (const ProductTrendModel& product : products)
            parts.push_back(
                {orDash(product.name), numberOr0(product.sell),
                 compactRupiah(product.subtotal ? std::optional(double(*product.subtotal)) : std::nullopt)});
        return WRankBars({.parts = parts,
                          .valueText = [](double value) { return Formatter::qty(value) + " terjual"; },
                          .color = WTone::primary.foreground});
    };
    return WReportCard(card);
}

QWidget* categoryCard(const Analytics& c)
{
    auto card = cardOf(c, c->categories, "analytics.categories", "Penjualan per Kategori");
    card.actionLabel = "Detail";
    card.onAction = [] { spawn(ReportRoute::toCategories()); };
    card.content = [section = c->categories]() -> QWidget* {
        std::vector<WChartPart> parts;
        for (const CategoryReportModel& row : section->value().value_or(std::vector<CategoryReportModel>())) {
            // Categories at 0 or below are left out, as a slice of a ring needs a positive size.
            // When none is left, the empty text takes the chart's place.
            const double sale = row.subtotal ? numberOr0(row.subtotal->sale) : 0;
            if (sale > 0)
                parts.push_back(
                    {row.category ? row.category->name.value_or("Tanpa kategori") : "Tanpa kategori", sale, {}});
        }
        if (parts.empty())
            return WReportEmpty("Belum ada penjualan per kategori.");
        return WDonutChart({.parts = parts, .centreLabel = "Total", .top = 5});
    };
    return WReportCard(card);
}

QWidget* paymentCard(const Analytics& c)
{
    auto card = cardOf(c, c->payments, "analytics.payments", "Metode Pembayaran");
    // A function, because the card is made before the figures arrive; it gives an empty text until
    // then.
    card.subtitle = [section = c->payments] {
        const auto& value = section->value();
        return value ? Formatter::qty(value->count) + " pembayaran · " + Formatter::currency(value->total) : QString();
    };
    card.actionLabel = "Detail";
    card.onAction = [] { spawn(ReportRoute::toPayments()); };
    card.content = [section = c->payments]() -> QWidget* {
        std::vector<WChartPart> parts;
        // The amounts become doubles for the drawing alone. The subtitle formats the section's own
        // total and does not add up these slices.
        if (const auto& value = section->value())
            for (const MethodShare& share : value->shares)
                parts.push_back({share.name, share.amount.toDouble(), {}});
        if (parts.empty())
            return WReportEmpty("Belum ada pembayaran bulan ini.");
        return WDonutChart({.parts = parts, .centreLabel = "Total", .top = 4});
    };
    return WReportCard(card);
}

QWidget* lowStockCard(const Analytics& c)
{
    auto card = cardOf(c, c->lowStock, "analytics.lowStock", "Stok Menipis");
    card.subtitle = [section = c->lowStock] {
        const auto& value = section->value();
        if (!value)
            return QString("Stok saat ini");
        // The service's total goes before the length of the list, which may be just one page: 5
        // rows with a total of 23 read as 23. The length counts only when no total came.
        const qint64 count = value->totalRows ? value->totalRows->toInt64() : qint64(value->stocks.orEmpty().size());
        return Formatter::qty(count) + " produk di bawah batas minimum";
    };
    card.actionLabel = "Lihat semua";
    card.onAction = [] { spawn(ReportRoute::toStockAlerts()); };
    card.content = [section = c->lowStock]() -> QWidget* {
        const auto rows = section->value() ? section->value()->stocks.orEmpty() : std::vector<StockAlertModel>();
        if (rows.empty())
            return WReportEmpty("Semua stok masih di atas batas minimum.");
        return column({.gap = 10},
                      divided(each(rows, [](const StockAlertModel& row) { return WStockAlertRow(row, false); })));
    };
    return WReportCard(card);
}

} // namespace

QWidget* VReportAnalytics::build()
{
    const auto c = putOnce<CReportAnalytics>();
    // Takes the builder functions and not finished widgets, so each layout creates its own pair
    // when it runs. A widget has one parent and could not stand in both the column and the row.
    const auto pairOf = [c](auto first, auto second) {
        return responsive(
            [=] { return column({.gap = 16}, {first(c), second(c)}); },
            [=] { return row({.gap = 16, .align = Align::start}, {expanded(first(c)), expanded(second(c))}); });
    };
    auto* content =
        column({.gap = 16}, {WMonthSwitcher(c->month, [c](int delta) { c->shiftMonth(delta); }), kpis(c), dailyCard(c),
                             pairOf(topCard, categoryCard), pairOf(paymentCard, lowStockCard)});
    // The refresh returns the task of load() where the retry buttons spawn it, so the scroll view
    // can follow it to its end.
    return page(
        {.title = "Analitik Penjualan"},
        scrollView({.padding = {16, 16, 16, 32}, .onRefresh = [c] { return c->load(); }}, WMaxWidth(1080, content)));
}

} // namespace dg
