/*
 * Answers for two separate things: salary slips, which are computed anew for each request, and
 * cash advances, which live in a book of the store. A slip follows wholly from its age in months,
 * so the list and the detail agree without sharing state. Advances are read and added through
 * advancesOf, and changed or deleted through pendingAdvance. The kasbon amount on a slip comes
 * from its age, not from that book.
 */
#include "base/iso_time.h"
#include "sandbox/endpoints/endpoints.h"

namespace dg::sandbox {
namespace {

constexpr int slipCount = 14;

/// The slip of the month that lies `age` months back.
struct Slip {
    static constexpr int salary = 3'200'000;
    static constexpr int meal = 15'000;
    static constexpr int transport = 250'000;
    static constexpr int insurance = 64'000;
    static constexpr int perLateMinute = 500;

    int age;
    // Defaults are evaluated in order of declaration and later ones read earlier ones, so days and
    // lateMinutes must stay above allowance and cutting, and total must stay last. Age 1 gives 25
    // days, 17 late minutes, bonus 300,000 and kasbon 200,000; allowance is 25 * 15,000 + 250,000
    // = 625,000, cutting is 64,000 + 17 * 500 = 72,500, and total is 3,852,500.
    int days = 26 - age % 3;
    int lateMinutes = age * 17 % 50;
    int bonus = age % 4 == 1 ? 300'000 : 0;
    int kasbon = age % 3 == 1 ? 200'000 : 0;
    int allowance = days * meal + transport;
    int cutting = insurance + lateMinutes * perLateMinute;
    int total = salary + allowance + bonus - cutting - kasbon;

    const char* status() const { return age == 1 ? "due" : "paid"; }
    // Goes to the first of the current month before stepping back, so a short month can't clip the
    // day. On 31 March, age 1 gives 1 March and then 1 February.
    QString date(QDate today) const { return isoDay(today.addDays(1 - today.day()).addMonths(-age)); }
};

struct Advance {
    QString id;
    QDate date;
    Decimal amount;
    QString subject;
    QString detail;
    // An advance built without a status starts as pending, the one status that pendingAdvance lets
    // through.
    QString status = "pending";
};

// Starts with one advance in each status, dated relative to today. Of the three, only kasbon-3
// takes the default status and can be changed or deleted.
struct Advances {
    Advances(Shop& shop, Store&)
    {
        const QDate today = shop.now().date();
        list = {{"kasbon-3", today.addDays(-1), 150'000, "Servis motor", "Ganti ban belakang"},
                {"kasbon-2", today.addDays(-6), 750'000, "Uang muka ponsel", "", "rejected"},
                {"kasbon-1", today.addDays(-13), 200'000, "Biaya sekolah anak", "", "approval"}};
    }

    /// Newest first.
    std::vector<Advance> list;
};

template <class Owner>
Json named(const Owner& owner)
{
    return {{"id", owner.id}, {"name", owner.name}};
}

Response listSlips(const Call& call)
{
    Json rows = Json::array();
    for (int age = 1; age <= slipCount; ++age) {
        const Slip slip{age};
        // The id is the age, from which slipDetail rebuilds the same slip. Once the calendar month
        // turns, the same id stands for a later month.
        rows.push_back({{"id", age},
                        {"name", call.account().name},
                        {"store", call.store().name},
                        {"date", slip.date(call.shop.now().date())},
                        {"status", slip.status()},
                        {"cutting", slip.cutting},
                        {"allowance", slip.allowance},
                        {"bonus", slip.bonus},
                        {"tax", 0},
                        {"salary", Slip::salary},
                        {"kasbon", slip.kasbon},
                        {"total", slip.total}});
    }
    return call.page("salaries", rows);
}

Response slipDetail(const Call& call)
{
    // toInt gives 0 for text that isn't a number, so such an id gets the same 404 as 0 or 15.
    const int age = call.id.toInt();
    if (age < 1 || age > slipCount)
        throw Refusal{404, "Slip gaji tidak ditemukan."};
    const Slip slip{age};
    // The two entries add up to slip.allowance: for 25 days, 375,000 + 250,000 = 625,000. The
    // deductions list holds the insurance alone; the charge for lateness goes out as
    // potongan_by_late, and both together make slip.cutting.
    const Json allowances{
        {{"name", "Uang makan"}, {"amount", Slip::meal}, {"qty", slip.days}, {"subtotal", slip.days * Slip::meal}},
        {{"name", "Transportasi"}, {"amount", Slip::transport}}};
    const Json deductions{{{"name", "Iuran kesehatan"}, {"amount", Slip::insurance}}};
    const Json work{{"absensi_bulan_ini", slip.days},
                    {"total_jam_kerja", slip.days * 8},
                    {"total_keterlambatan", slip.lateMinutes}};
    const Json detail{{"employee", named(call.account())},
                      {"store", named(call.store())},
                      {"designation", {{"id", 1}, {"name", "Kepala Toko"}}},
                      {"date", slip.date(call.shop.now().date())},
                      {"salary", Slip::salary},
                      {"tunjangan", slip.allowance},
                      {"potongan", slip.cutting},
                      {"kasbon", slip.kasbon},
                      {"pajak", 0},
                      {"bonus", slip.bonus},
                      {"total", slip.total},
                      {"status", slip.status()},
                      {"potongan_by_late", slip.lateMinutes * Slip::perLateMinute},
                      {"potongan_menit_amount", Slip::perLateMinute},
                      {"tunjangan_list", allowances},
                      {"potongan_list", deductions},
                      {"info_kinerja", work}};
    return Json{{"detail", detail}};
}

std::vector<Advance>& advancesOf(const Call& call)
{
    return call.store().book<Advances>(call.shop).list;
}

// Refuses an unknown id with 404 and an advance that has left pending with 422. The iterator
// points into the store's own list, so it must be used before that list is changed.
std::vector<Advance>::iterator pendingAdvance(const Call& call)
{
    const auto advance = std::ranges::find(advancesOf(call), call.id, &Advance::id);
    if (advance == advancesOf(call).end())
        throw Refusal{404, "Kasbon tidak ditemukan."};
    if (advance->status != "pending")
        throw Refusal{422, "Kasbon ini sudah ditinjau."};
    return advance;
}

// Takes id and date from the caller, so that an edit can keep the old ones and a new advance can
// get fresh ones.
Advance readAdvance(const Call& call, const QString& id, QDate date)
{
    return {id, date, call.amount("amount", "Nominal"), call.required("subject", "Keperluan"), call.text("detail")};
}

Response listAdvances(const Call& call)
{
    Json rows = Json::array();
    for (const Advance& advance : advancesOf(call)) {
        if (call.covers(advance.date)) {
            rows.push_back({{"id", advance.id},
                            {"employee", named(call.account())},
                            {"store", named(call.store())},
                            {"date", isoDay(advance.date)},
                            {"amount", Number(advance.amount)},
                            {"status", advance.status},
                            {"subject", advance.subject},
                            {"detail", advance.detail}});
        }
    }
    return call.page("kasbon", rows);
}

Response addAdvance(const Call& call)
{
    auto& list = advancesOf(call);
    // Inserting at the front keeps the list newest first, as the new advance carries today's date.
    list.insert(list.begin(), readAdvance(call, call.shop.newId("kasbon"), call.shop.now().date()));
    return done("Kasbon diajukan.");
}

Response updateAdvance(const Call& call)
{
    Advance& advance = *pendingAdvance(call);
    // The replacement is built in full before it is assigned, so refused input leaves the old
    // advance as it was. Its status is pending again, which it already had to be to get here.
    advance = readAdvance(call, advance.id, advance.date);
    return done("Kasbon diubah.");
}

Response removeAdvance(const Call& call)
{
    advancesOf(call).erase(pendingAdvance(call));
    return done("Kasbon dihapus.");
}

} // namespace

void serveSalaries(Router& router)
{
    router.get("/app/hrm/salaries", listSlips);
    router.get("/app/hrm/salaries/detail/{id}", slipDetail);
    router.get("/app/hrm/kasbon", listAdvances);
    router.post("/app/hrm/kasbon/store", addAdvance);
    router.post("/app/hrm/kasbon/update/{id}", updateAdvance);
    router.remove("/app/hrm/kasbon/delete/{id}", removeAdvance);
}

} // namespace dg::sandbox
