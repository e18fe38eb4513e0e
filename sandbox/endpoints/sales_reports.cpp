/*
 * Reports on the store's sales and payments, sums them up for the dashboard, and voids a sale in
 * two steps. Figures gathers the sums of a day or a month, and both dailySeries and dashboard feed
 * it record by record. A void needs a code that requestVoid keeps in the store's VoidCodes book
 * and prints through the shop, and voidSale compares it before the sale is changed. Days are local
 * dates, and a voided sale is counted on the day it was made.
 */
#include "base/random.h"
#include "sandbox/endpoints/answers.h"
#include "sandbox/endpoints/endpoints.h"
#include "sandbox/endpoints/periods.h"
#include "sandbox/state/finance_book.h"

#include <QtEndian>

namespace dg::sandbox {
namespace {

/// The owner's latest code for each sale, by the sale's id.
struct VoidCodes {
    VoidCodes(Shop&, Store&) {}

    QHash<QString, QString> codes;
};

/// What a day or a month came to. A voided sale counts as a return and as nothing else.
struct Figures {
    Decimal sales;
    Decimal returned;
    Decimal income;
    Decimal expenses;
    int count = 0;

    // A sale of 30,000 adds 30,000 to sales and 1 to count; once voided, the same sale adds 30,000
    // to returned and leaves count alone.
    void add(const Sale& sale)
    {
        (sale.voided ? returned : sales) += sale.total;
        count += sale.voided ? 0 : 1;
    }

    void add(const FinanceEntry& entry) { (entry.isIncome ? income : expenses) += entry.amount; }
};

Sale& saleOf(const Call& call)
{
    if (Sale* sale = findById(call.store().sales(), call.id))
        return *sale;
    throw Refusal{404, "Transaksi tidak ditemukan."};
}

// Guards both steps of a void, so no code is made for a voided sale and no sale is voided twice.
Sale& standingSaleOf(const Call& call)
{
    Sale& sale = saleOf(call);
    if (sale.voided)
        throw Refusal{422, "Transaksi ini sudah dibatalkan."};
    return sale;
}

// Takes a pointer because listSales collects pointers. The paid amount is worked out as total
// minus due, so the two add up to the total.
Json saleRowJson(const Sale* sale)
{
    return {{"id", sale->id},
            {"ref_no", sale->number},
            {"status", sale->voided ? "void" : "final"},
            {"total", Number(sale->total)},
            {"date", timeJson(sale->time)},
            {"payment",
             {{"paid", Number(sale->total - sale->due())},
              {"due", Number(sale->due())},
              {"status", sale->due().isZero() ? "paid" : "due"}}},
            {"customer", sale->customer ? namedJson(*sale->customer) : Json()},
            {"created", namedJson(sale->cashier)}};
}

Response listSales(const Call& call)
{
    auto found = salesInPeriod(call);
    std::erase_if(found, [&](const Sale* sale) { return !call.matches("ref", sale->number); });
    return call.page("transactions", found, saleRowJson);
}

Response requestVoid(const Call& call)
{
    const Sale& sale = standingSaleOf(call);
    call.required("reason", "Alasan");
    // The remainder lies between 0 and 899,999, so the code has exactly six digits and no leading
    // zero. For example, 4,000,000,000 leaves 400,000 and gives 500000. The unaligned read is
    // needed because a byte buffer promises no alignment for a quint32.
    const QString code = QString::number(100'000 + qFromUnaligned<quint32>(randomBytes(4).constData()) % 900'000);
    call.store().book<VoidCodes>(call.shop).codes[sale.id] = code;
    call.shop.print("Code to void " + sale.number + ": " + code);
    return done("Kode dikirim ke pemilik toko.");
}

Response voidSale(const Call& call)
{
    Sale& sale = standingSaleOf(call);
    // Codes are looked up by the id of the sale, so a code made for one sale doesn't fit another.
    if (call.required("code", "Kode") != call.store().book<VoidCodes>(call.shop).codes.value(sale.id))
        refuseField("code", "Kode OTP salah.");
    call.store().voidSale(sale);
    return done("Transaksi berhasil dibatalkan.");
}

Response dailySeries(const Call& call)
{
    const QDate month = call.month();
    const QDate today = call.shop.now().date();
    // One entry for each day up to today: on 10 March, March gets 10 entries, a past month gets
    // its full length, and a future month gives a negative number that is clamped to 0. This
    // counts on month being the first of its month.
    std::vector<Figures> days(std::size_t(std::clamp<qint64>(month.daysTo(today) + 1, 0, month.daysInMonth())));
    for (const Sale& sale : call.store().sales()) {
        // Index 0 is the first of the month. Sales before it give a negative index and sales after
        // the last entry fall past the end, so both are skipped.
        if (const qint64 day = month.daysTo(sale.time.toLocalTime().date()); day >= 0 && day < std::ssize(days))
            days[std::size_t(day)].add(sale);
    }
    // The labels are a running count from 1, so jsonList has to visit the days in order and once
    // each.
    int label = 0;
    return Json{{"analisis_penjualan",
                 {{"penjualan", jsonList(days, [](const Figures& day) { return Number(day.sales); })},
                  {"tanggal", jsonList(days, [&](const Figures&) { return ++label; })},
                  {"return", jsonList(days, [](const Figures& day) { return Number(day.returned); })}}}};
}

Response dashboard(const Call& call)
{
    Store& store = call.store();
    const QDate first = call.month();
    const QDate today = call.shop.now().date();
    Figures month;
    Figures day;
    // Generic so that sales and finance entries share one loop; both have a time, and the
    // overloads of Figures::add sort out the rest.
    const auto tally = [&](const auto& records) {
        for (const auto& record : records) {
            const QDate date = record.time.toLocalTime().date();
            // The two tests are independent: when an earlier month is asked for, the daily figures
            // are still those of today.
            if (isInMonth(date, first))
                month.add(record);
            if (date == today)
                day.add(record);
        }
    };
    tally(store.sales());
    tally(store.book<FinanceBook>(call.shop).entries);
    const auto newCustomers = std::ranges::count_if(
        store.customers, [&](const Customer& customer) { return isInMonth(customer.joined, first); });
    return Json{{"monthly",
                 {{"sale", Number(month.sales)},
                  {"total_sales", month.count},
                  {"customer", newCustomers},
                  {"cash_int", Number(month.income)},
                  {"cash_out", Number(month.expenses)},
                  {"retur_sale", Number(month.returned)}}},
                {"daily",
                 {{"sale_daily", Number(day.sales)},
                  {"sale_return", Number(day.returned)},
                  {"cash_int", Number(day.income)},
                  {"cash_out", Number(day.expenses)}}}};
}

Response payments(const Call& call)
{
    // A payment with the part of it that went towards the bill. The sale is pointed to, not
    // copied, and must outlive the answer being built.
    struct Receipt {
        const Sale* sale;
        Named method;
        Decimal amount;
    };
    std::vector<Receipt> found;
    Decimal total;
    for (const Sale* sale : salesInPeriod(call)) {
        Decimal owed = sale->total;
        for (const Payment& payment : sale->payments) {
            // Counts a payment only up to what is still owed, so change handed back isn't income.
            // A bill of 100,000 paid with a transfer of 60,000 and then 50,000 in cash keeps
            // 60,000 and 40,000.
            const Decimal kept = std::min(payment.amount, owed);
            owed -= kept;
            // Without a method in the query, the default is the payment's own name, which matches.
            // The filter must come after owed is reduced: a report on cash alone still has to show
            // 40,000 in the example above.
            if (!sale->voided && call.request.query.value("method", payment.method.name) == payment.method.name) {
                found.push_back({sale, {payment.method.id, payment.method.name}, kept});
                total += kept;
            }
        }
    }
    Json answer = call.page("payments", found, [](const Receipt& receipt) {
        const Sale& sale = *receipt.sale;
        const QString date = sale.time.toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
        return Json{{"amount", Number(receipt.amount)},
                    {"date", date},
                    {"transaction", {{"id", sale.id}, {"ref_no", sale.number}, {"date", date}}},
                    {"method", namedJson(receipt.method)},
                    {"customer", sale.customer ? namedJson(*sale.customer) : Json()},
                    {"created", namedJson(sale.cashier)}};
    });
    // Taken from the whole of found, so the sums cover the full period and not just the rows of
    // one page.
    answer["summary"] = {{"total", Number(total)}, {"count", found.size()}};
    return answer;
}

} // namespace

void serveSalesReports(Router& router)
{
    router.getReport("/app/dashboard", dashboard);
    router.getReport("/app/analisis", dailySeries);
    router.getReport("/app/reports/sales", listSales);
    router.getReport("/app/reports/sales/detail/{id}",
                     [](const Call& call) { return saleDetailJson(call.store(), saleOf(call)); });
    router.post("/app/reports/sales/void/request/{id}", requestVoid);
    router.post("/app/reports/sales/void/{id}", voidSale);
    router.getReport("/app/reports/payments/transactions/sales", payments);
}

} // namespace dg::sandbox
