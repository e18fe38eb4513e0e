/*
 * Declares the controllers behind the report lists. The paged ones name a row type and a query
 * type: query() states the current filter, and fetchPage() gets one page of rows for a given
 * filter. Categories and shift detail are not paged and load a single section, while payments
 * combine a section with a paged list. Each starts its first load in onInit().
 */
#pragma once

#include "core/controllers/paged_list.h"
#include "feature/report/controller/c_report_analytics.h"
#include "feature/report/controller/report_period.h"
#include "ui/form.h"

// The list reports. A page of a list asks with the query of the rows shown, so that two queries never mix.

namespace dg {

// Both members may be left empty: the repository is then looked up and the day comes from the
// clock. Top products and stock alerts ignore today, as they have no period.
struct ReportArgs {
    std::shared_ptr<RAnalytics> rAnalytics;
    std::optional<QDate> today;
};

/// The best sellers of all time; `totalRows` is the count of products ever sold.
class CReportTopProducts final : public PagedList<TopProductModel, QString> {
public:
    explicit CReportTopProducts(ReportArgs args = {});

    void onInit() override { spawn(refreshList()); }

    TextController search;

private:
    // Read afresh on each call, so it gives the text as it is at that moment.
    QString query() const override { return search(); }
    Task<PageResult<TopProductModel>> fetchPage(QString text, int page) override;

    std::shared_ptr<RAnalytics> rAnalytics_;
};

// Month and text travel together because a change to either makes a different list.
struct ProfitQuery {
    QDate month;
    QString text;

    // Compares both members, so the same text in another month is a different query.
    bool operator==(const ProfitQuery&) const = default;
};

class CReportProfit final : public PagedList<ProductTrendModel, ProfitQuery> {
public:
    // Starts on the first day of today's month.
    explicit CReportProfit(ReportArgs args = {});

    void onInit() override { spawn(refreshList()); }
    void shiftMonth(int delta);

    /// Its first day.
    Observable<QDate> month;
    TextController search;

private:
    ProfitQuery query() const override { return {month(), search()}; }
    Task<PageResult<ProductTrendModel>> fetchPage(ProfitQuery query, int page) override;

    std::shared_ptr<RAnalytics> rAnalytics_;
};

// Categories of one period, loaded whole into a section and not page by page.
class CReportCategories final : public ScreenController {
public:
    explicit CReportCategories(ReportArgs args = {});

    void onInit() override { spawn(load()); }
    Task<> load();
    // Replaces the period and reloads, even when the picked period equals the current one.
    void onPeriod(ReportPeriod period);

    Observable<ReportPeriod> period;
    const Section<CategoryReportResponseModel> section = makeSection<CategoryReportResponseModel>();

private:
    std::shared_ptr<RAnalytics> rAnalytics_;
};

/// The summary by method and the payments one by one, of the same period.
class CReportPayments final : public PagedList<PaymentReportModel, ReportPeriod> {
public:
    explicit CReportPayments(ReportArgs args = {});

    void onInit() override { spawn(load()); }
    // Use this and not refreshList() alone after a change of period, or the summary would still
    // show the old one.
    Task<> load();
    void onPeriod(ReportPeriod period);

    Observable<ReportPeriod> period;
    const Section<PaymentBreakdown> section = makeSection<PaymentBreakdown>();

private:
    // The period is the whole filter; this list has no search text.
    ReportPeriod query() const override { return period(); }
    Task<PageResult<PaymentReportModel>> fetchPage(ReportPeriod period, int page) override;

    std::shared_ptr<RAnalytics> rAnalytics_;
};

// Stock alerts searched by text; they carry no period because the request takes none.
class CReportStockAlerts final : public PagedList<StockAlertModel, QString> {
public:
    explicit CReportStockAlerts(ReportArgs args = {});

    void onInit() override { spawn(refreshList()); }

    TextController search;

private:
    QString query() const override { return search(); }
    Task<PageResult<StockAlertModel>> fetchPage(QString text, int page) override;

    std::shared_ptr<RAnalytics> rAnalytics_;
};

// Shifts of a period, starting with the preset for the week where the payments and categories
// start with the month.
class CReportShifts final : public PagedList<ShiftReportModel, ReportPeriod> {
public:
    explicit CReportShifts(ReportArgs args = {});

    void onInit() override { spawn(refreshList()); }
    void onPeriod(ReportPeriod period);

    Observable<ReportPeriod> period;

private:
    ReportPeriod query() const override { return period(); }
    Task<PageResult<ShiftReportModel>> fetchPage(ReportPeriod period, int page) override;

    std::shared_ptr<RAnalytics> rAnalytics_;
};

// One shift with its details, found by an id passed in or taken from the route.
class CReportShiftDetail final : public ScreenController {
public:
    struct Args {
        std::optional<QString> id;
        std::shared_ptr<RAnalytics> rAnalytics;
    };

    explicit CReportShiftDetail(Args args = {});

    void onInit() override { spawn(load()); }
    Task<> load();

    // Const and declared before section, so it is set before the first load can read it.
    const QString id;
    const Section<ShiftReportDetailModel> section = makeSection<ShiftReportDetailModel>();

private:
    std::shared_ptr<RAnalytics> rAnalytics_;
};

} // namespace dg
