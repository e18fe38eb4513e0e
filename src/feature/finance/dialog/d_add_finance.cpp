/*
 * Builds the sheet for a new finance entry and opens it. The fields read and write the controller
 * directly, so what has been typed or picked lives there and not in the widgets. The date and
 * category pickers run as tasks of their own and write to the controller only when something was
 * picked. Saving is left to the controller, and show() boils the way the sheet closed down to a
 * bool.
 */
#include "feature/finance/dialog/d_add_finance.h"

#include "core/widget/kit.h"
#include "feature/finance/controller/c_finance_add.h"

namespace dg {

using namespace ui;

namespace {

class DVAddFinance final : public View {
public:
    explicit DVAddFinance(std::function<void()> savedAfterLeaving)
    {
        // Handed over while the view is constructed, so the controller has it before there is a
        // save button to tap.
        c_->savedAfterLeaving = std::move(savedAfterLeaving);
    }

    QWidget* build() override
    {
        // The closures below copy this shared pointer, so they hold the controller themselves and
        // do not go through the view to reach it.
        const auto c = c_;
        // The order of the labels is tied to both closures: index 0 is an expense and index 1 is
        // cashInt. Swapping the labels alone would save each entry as its opposite.
        auto* type = segmented(
            {{"Pengeluaran", icons::northEast}, {"Pemasukan", icons::southWest}},
            [c] { return c->type() == FinanceType::expense ? 0 : 1; },
            [c](int index) { c->type = index == 0 ? FinanceType::expense : FinanceType::cashInt; });
        auto* name = textField(c->nameText, {.id = "financeAdd.name",
                                             .label = "Nama Transaksi",
                                             .hint = "Contoh: Beli Plastik",
                                             .validator = Validation::requiredAs("Nama transaksi"),
                                             .autofocus = true,
                                             .maxLength = 200,
                                             .counter = true});
        // The value is a closure and not a text, so the field can show the new date once
        // pickDate() has written it.
        auto* date = pickerField({.id = "financeAdd.date",
                                  .label = "Tanggal",
                                  .value = [c] { return Formatter::date(c->date()); },
                                  .icon = icons::calendarMonth.outlined(),
                                  .onTap = [this] { spawn(pickDate()); }});
        auto* amount = textField(c->amountText, {.id = "financeAdd.amount",
                                                 .label = "Nominal",
                                                 .prefix = "Rp ",
                                                 .validator = Validation::amount,
                                                 .formatter = groupThousands});
        auto* shift = switchTile({.id = "financeAdd.shift",
                                  .title = "Catat ke shift kasir",
                                  .subtitle = "Butuh opsi shift aktif di toko dan shift yang sedang buka",
                                  .value = c->integrateShift,
                                  .onChanged = [c](bool on) { c->integrateShift = on; },
                                  .padding = {4, 8}});
        auto* detail =
            textField(c->detailText, {.id = "financeAdd.detail", .label = "Keterangan", .hint = "Contoh: Lunas"});
        // The button follows saveStatus, which belongs to the save alone: loading the payment
        // methods does not make it spin.
        auto* save = WButton({.id = "financeAdd.save",
                              .label = "Simpan",
                              .onTap = [c] { spawn(c->onSave()); },
                              .loading = whileLoading(c->saveStatus)});

        return form(
            c->formKey,
            column({.gap = 16},
                   {text("Tambah Catatan Keuangan", {.size = 18, .weight = 800}), type,
                    column({.gap = 12}, {name, date, amount, categoryField(), paymentField(), shift, detail}), save}));
    }

private:
    QWidget* categoryField()
    {
        const auto c = c_;
        // An empty ErrorText means that the choice is valid. The check is on the category itself
        // and not on its name, so a category without a name passes and is shown through orDash.
        return pickerField({.id = "financeAdd.category",
                            .label = "Kategori",
                            .hint = "Pilih kategori",
                            .value = [c] { return c->category() ? orDash(c->category()->name) : QString(); },
                            .onTap = [this] { spawn(pickCategory()); },
                            .validator = [c] { return c->category() ? ErrorText() : "Kategori tidak boleh kosong."; }});
    }

    QWidget* paymentField()
    {
        const auto c = c_;
        // The names keep the order and the length of payments(), because the dropdown answers with
        // an index into that list. A method without a name therefore keeps its row: if the second
        // of three has none, index 2 still means the third. Leaving it out would select the wrong
        // method.
        const auto names = [c] {
            QStringList list;
            for (const PaymentMethodModel& method : c->payments())
                list << orDash(method.name);
            return list;
        };
        const auto selector = [=] {
            // The chosen index is looked up in payments() at the moment of the choice, and at()
            // throws if the list has become too short for it. The model itself is stored, so the
            // value shown no longer depends on the index.
            return dropdown(
                {.id = "financeAdd.payment",
                 .label = "Metode Pembayaran",
                 .hint = "Pilih metode",
                 .value = [c] { return c->payment() ? orDash(c->payment()->name) : QString(); },
                 .validator = [c] { return c->payment() ? ErrorText() : "Metode pembayaran tidak boleh kosong."; }},
                names, [c](int index) { c->payment = c->payments().at(std::size_t(index)); });
        };
        // Takes the place of the dropdown after a failed load, and its action calls loadPayments()
        // again without closing the sheet or losing the other fields.
        const auto failure = [c] {
            return failurePlaceholder(c->paymentsStatus->message(), [c] { spawn(c->loadPayments()); });
        };
        // Only an error swaps the dropdown out. While the methods are still loading it stays in
        // place, with whatever payments() holds so far.
        return when([c] { return c->paymentsStatus->isError(); }, failure, selector);
    }

    Task<> pickDate()
    {
        // Days from 1 January 2000 up to 365 days ahead can be picked: on 10 March 2025 the last
        // one is 10 March 2026. Leaving the picker without a choice gives no value, and the old
        // date stays.
        if (const auto day = co_await showDatePicker({{2000, 1, 1}, Clock::today().addDays(365)}, c_->date()))
            c_->date = *day;
    }

    Task<> pickCategory()
    {
        // The picker hands its search text to the controller, which does the lookup. The closure
        // has its own copy of the pointer, so a search does not need the view.
        const auto picked = co_await showSearchPicker<FinanceCategoryModel>(
            {.title = "Pilih Kategori",
             .load = [c = c_](const QString& query) { return c->searchCategories(query); },
             .label = [](const FinanceCategoryModel& category) { return orDash(category.name); }});
        // Without this test, dismissing the picker would clear a category chosen earlier.
        if (picked)
            c_->category = picked;
    }

    std::shared_ptr<CFinanceAdd> c_ = putOwn<CFinanceAdd>();
};

} // namespace

Task<bool> DAddFinance::show(std::function<void()> savedAfterLeaving)
{
    // The builder keeps its own copy of the callback, since the parameter is gone once this
    // function has returned its task.
    return closedWithTrue(showSheet(
        {.width = 560}, [savedAfterLeaving](const RouteRef&) { return view<DVAddFinance>(savedAfterLeaving); }));
}

} // namespace dg
