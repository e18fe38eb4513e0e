/*
 * Lists and records money that comes in or goes out apart from sales. Entries live in the store's
 * FinanceBook, which also holds the categories to choose from, while payment methods come from the
 * store's catalog. Recording an entry can also change the open shift, whose cash or expense total
 * then grows by the same amount.
 */
#include "sandbox/endpoints/answers.h"
#include "sandbox/endpoints/endpoints.h"
#include "sandbox/state/finance_book.h"

namespace dg::sandbox {
namespace {

FinanceBook& bookOf(const Call& call)
{
    return call.store().book<FinanceBook>(call.shop);
}

QString typeOf(const FinanceEntry& entry)
{
    // The list's "type" filter is matched against these words, and create reads "cash_int" back
    // into isIncome, so the spelling must agree.
    return entry.isIncome ? "cash_int" : "expense";
}

QString numberOf(const FinanceEntry& entry)
{
    // Takes what follows the first dash and pads it to four digits: "entry-12" becomes "KEU-0012".
    // Longer numbers are not cut.
    return "KEU-" + entry.id.section(u'-', 1).rightJustified(4, u'0');
}

Json entryJson(const FinanceEntry* entry)
{
    return {{"id", entry->id},
            {"date", entry->time.toString("yyyy-MM-dd HH:mm:ss")},
            {"ref_no", numberOf(*entry)},
            {"type", typeOf(*entry)},
            {"category", namedJson(entry->category)},
            {"payment_method", namedJson(entry->method)},
            {"name", entry->name},
            {"amount", Number(entry->amount)},
            {"shift_register", entry->shiftId.isEmpty() ? "no" : "yes"},
            {"detail", entry->detail},
            {"createdby", entry->createdBy}};
}

Response list(const Call& call)
{
    std::vector<const FinanceEntry*> found;
    for (const FinanceEntry& entry : bookOf(call).entries) {
        // The "name" filter finds an entry by its name or by its printed number.
        if (call.covers(entry.time.date()) && call.matches("type", typeOf(entry))
            && (call.matches("name", entry.name) || call.matches("name", numberOf(entry))))
            found.push_back(&entry);
    }
    std::ranges::reverse(found);
    // The sort is stable and comes after the reversal, so that of two entries with the same time
    // the one added later stays first.
    std::ranges::stable_sort(found, std::greater(), &FinanceEntry::time);
    return call.page("data", found, entryJson);
}

Response create(const Call& call)
{
    FinanceBook& book = bookOf(call);
    // A missing or odd category id turns into an empty text, which is looked up like the rest and
    // refused when nothing has it.
    const Named* category = findById(book.categories, ifText(member(member(call.body, "category"), "id")).value_or(""));
    if (!category)
        refuseField("category", "Kategori tidak ditemukan.");
    const PaymentMethod* method = findById(call.store().catalog.paymentMethods, call.text("payment_methode"));
    if (!method)
        refuseField("payment_methode", "Metode pembayaran tidak ditemukan.");

    // The id counts on from the entries already there, so it stays unique only as long as none is
    // ever removed. The time joins the day asked for, or today, with the present time of day. A
    // type other than "cash_int" is taken as an expense.
    FinanceEntry entry{.id = "entry-" + QString::number(book.entries.size() + 1),
                       .time = QDateTime(call.day("date").value_or(call.shop.now().date()), call.shop.now().time()),
                       .isIncome = call.text("type") == "cash_int",
                       .category = *category,
                       .method = {method->id, method->name},
                       .name = call.required("name", "Nama transaksi"),
                       .amount = call.amount("nominal", "Nominal"),
                       .detail = call.text("detail"),
                       .createdBy = call.account().name};
    // The entry is complete before the shift is touched, so a refusal while reading the body
    // leaves the totals alone. With no open shift the entry is still saved, and its empty shiftId
    // makes the list show "no".
    if (Shift* shift = call.store().openShift(); shift && call.text("integrate_shift_register") == "yes") {
        entry.shiftId = shift->id;
        (entry.isIncome ? shift->cashIn : shift->expenses) += entry.amount;
    }
    book.entries.push_back(std::move(entry));
    return done("Catatan keuangan tersimpan.");
}

Response categories(const Call& call)
{
    std::vector<Named> found = bookOf(call).categories;
    // Works on a copy, so the book keeps its categories.
    std::erase_if(found, [&](const Named& category) { return !call.matches("name", category.name); });
    return Json{{"categories", jsonList(found, namedJson)}};
}

Response paymentMethods(const Call& call)
{
    Json rows = Json::array();
    for (const PaymentMethod& method : call.store().catalog.paymentMethods) {
        // Methods that are switched off are not offered.
        if (method.active)
            rows.push_back(namedJson({method.id, method.name}));
    }
    return Json{{"methods", rows}};
}

} // namespace

void serveFinance(Router& router)
{
    router.get("/app/account/cash-int-out", list);
    router.post("/app/account/cash-int-out/create", create);
    router.get("/app/account/components/categories", categories);
    router.get("/app/settings/components/payments", paymentMethods);
}

} // namespace dg::sandbox
