/*
 * Gives a store its finance categories and, if it has both products and payment methods, a
 * generated past of income and expenses. The constructor walks from 62 days ago to today, so the
 * entries come out oldest first.
 */
#include "sandbox/state/finance_book.h"

#include "sandbox/shop.h"

namespace dg::sandbox {

FinanceBook::FinanceBook(Shop& shop, Store& store)
    : categories{{"finance-1", "Operasional"},
                 {"finance-2", "Listrik dan Air"},
                 {"finance-3", "Transportasi"},
                 {"finance-4", "Konsumsi"},
                 {"finance-5", "Pendapatan Lain"}}
{
    const auto& methods = store.catalog.paymentMethods;
    if (store.catalog.variations.empty() || methods.empty())
        return;
    // The category is an index into the list above, so reordering that list would file these
    // entries elsewhere.
    const struct {
        int everyDays;
        const char* name;
        std::size_t category;
        int amount;
        bool isIncome = false;
    } habits[]{
        {30, "Sewa teras untuk gerobak bakso", 4, 450'000, true},
        {15, "Token listrik", 1, 200'000},
        {7, "Jual kardus bekas", 4, 42'000, true},
        {5, "Kantong belanja dan plastik", 0, 38'000},
        {3, "Bensin antar pesanan", 2, 20'000},
        {2, "Galon dan kopi pegawai", 3, 26'000},
    };
    const QDateTime now = shop.now();
    for (int ago = 62; ago >= 0; --ago) {
        QDateTime time(now.date().addDays(-ago), QTime(7, 0));
        for (const auto& habit : habits) {
            // Advances before the test, even for a habit that is skipped, so each keeps its own
            // time of day, from 7:17 to 8:42.
            time = time.addSecs(17 * 60);
            // Today is day 0, which every interval divides, so all six are due; at 8:00 only the
            // first three are entered.
            if (ago % habit.everyDays != 0 || time > now)
                continue;
            // Amounts under 100,000 use the first method, larger ones the middle one: index 2 of
            // four, or 0 of one.
            const PaymentMethod& method = methods[habit.amount < 100'000 ? 0 : methods.size() / 2];
            entries.push_back({.id = "entry-" + QString::number(entries.size() + 1),
                               .time = time,
                               .isIncome = habit.isIncome,
                               .category = categories[habit.category],
                               .method = {method.id, method.name},
                               .name = habit.name,
                               .amount = habit.amount,
                               .createdBy = "Rani Puspita"});
        }
    }
}

} // namespace dg::sandbox
