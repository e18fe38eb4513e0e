/*
 * Shows one salary slip: a header with the employee and status, a section of work information and
 * a breakdown of the amounts. The three parts are built from the controller's detail once it is
 * present, and a retry loads it again. Totals are shown as the slip carries them and are not added
 * up here, so they need not match the rows above them.
 */
#include "feature/salary/view/v_salary_detail.h"

#include "core/widget/kit.h"
#include "feature/salary/controller/c_salary_detail.h"
#include "feature/salary/widget/w_slip_status.h"

namespace dg {

using namespace ui;

namespace {

// A missing amount is shown as zero, not as a dash like the missing texts on this page.
QWidget* moneyRow(const QString& label, const std::optional<Number>& amount, bool emphasised = false)
{
    return WInfoRow(label, Formatter::currency(amount.value_or(0)), emphasised);
}

QWidget* itemRow(const SalaryItemModel& item)
{
    // A quantity of "2" adds " x2" to the name; a missing or empty one adds nothing.
    const QString times = item.qty.orEmpty().isEmpty() ? "" : " x" + *item.qty;
    // The subtotal wins over the amount: with an amount of 50000 and a subtotal of 100000 the row
    // shows 100000. The amount stands in only when there is no subtotal.
    return moneyRow(orDash(item.name) + times, item.subtotal ? item.subtotal.plain() : item.amount.plain());
}

QWidget* itemGroup(const QString& title, const std::vector<SalaryItemModel>& items)
{
    return column({}, {padded({0, 4}, text(title, {.weight = 800})), column({}, each(items, itemRow))});
}

QWidget* header(const SalaryDetailModel& slip)
{
    return WBrandBlock(16, 20,
                       column({.gap = 4, .align = Align::start},
                              {text("Total Gaji " + Formatter::month(slip.date),
                                    {.size = 13, .color = withOpacity(colors::white, 0.85F)}),
                               text(orDash(slip.employee.orEmpty().name),
                                    {.size = 22, .weight = 800, .color = colors::white, .maxLines = 2}),
                               padded({0, 6, 0, 0}, WSlipStatus(slip.status))}));
}

QWidget* information(const SalaryDetailModel& slip)
{
    // Without work information an empty model stands in, and the last three rows are left to
    // orDash.
    const SalaryWorkInfoModel& work = slip.infoKinerja.orEmpty();
    return WSection("Informasi", {
                                     WInfoRow("Jabatan", orDash(slip.designation.orEmpty().name)),
                                     WInfoRow("Toko", orDash(slip.store.orEmpty().name)),
                                     WInfoRow("Periode", Formatter::month(slip.date)),
                                     WInfoRow("Status", slipStatusLabel(slip.status)),
                                     WInfoRow("Absensi bulan ini", orDash(work.absensiBulanIni) + " Hari"),
                                     WInfoRow("Total jam kerja", orDash(work.totalJamKerja) + " Jam"),
                                     WInfoRow("Total keterlambatan", orDash(work.totalKeterlambatan) + " Menit"),
                                 });
}

QWidget* breakdown(const SalaryDetailModel& slip)
{
    // A function rather than one widget, since a widget can have only one place in a layout and
    // each call must make a new divider.
    const auto rule = [] { return padded({0, 8}, divider()); };
    // The deduction for lateness is a field of its own on the slip, not an entry of potonganList,
    // so it gets a separate row after the group.
    return WSection("Rincian", {
                                   moneyRow("Gaji pokok", slip.salary),
                                   moneyRow("Kasbon", slip.kasbon),
                                   rule(),
                                   itemGroup("Tunjangan", slip.tunjanganList.orEmpty()),
                                   moneyRow("Total tunjangan", slip.tunjangan),
                                   rule(),
                                   itemGroup("Potongan", slip.potonganList.orEmpty()),
                                   moneyRow("Potongan terlambat", slip.potonganByLate),
                                   moneyRow("Total potongan", slip.potongan),
                                   moneyRow("Pajak", slip.pajak),
                                   rule(),
                                   moneyRow("Bonus", slip.bonus),
                                   rule(),
                                   moneyRow("Total Gaji", slip.total, true),
                               });
}

} // namespace

QWidget* VSalaryDetail::build()
{
    const auto c = putOwn<CSalaryDetail>();
    const auto content = [c] {
        // This dereferences the detail without a check, so content may run only while a slip is
        // present, which is why it is handed to whenPresent instead of being called here.
        const SalaryDetailModel& slip = *c->detail();
        return scrollView({.padding = 16},
                          WMaxWidth(720, column({.gap = 12}, {header(slip), information(slip), breakdown(slip)})));
    };
    return page({.title = "Rincian Gaji"}, whenPresent(c->detail, c->status, [c] { spawn(c->load()); }, content));
}

} // namespace dg
