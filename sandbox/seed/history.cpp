/*
 * Makes up a store's past trade by drawing sales from a random engine seeded with the date.
 * makeUpPast walks the dates from oldest to newest; for each, a Day opens up to two shifts, fills
 * them with sales in order of time and counts the cash into the shift. One engine serves the whole
 * day, so adding, dropping or moving a single draw changes what follows on that day but on no
 * other.
 */
#include "sandbox/seed/history.h"

#include <random>

namespace dg::sandbox {
namespace {

constexpr int pastDays = 62;
constexpr int openingHour = 7;
constexpr int shiftHours = 7;

/// One day of one store.
class Day {
public:
    // A date has two neighbouring seeds, one for the default store and one for any other, so no
    // two dates share a seed.
    Day(const Store& store, QDate date)
        : store_(store), date_(date), random_(unsigned(date.toJulianDay() * 2 + store.isDefault))
    {}

    // A shift that `until` falls into closes at that moment: at 16:30 the second runs from 14:00
    // to 16:30, and up to 07:00 the day has none. A later `until` on the same date repeats the
    // earlier sales and adds to them.
    void trade(const QDateTime& until, Ledger& ledger)
    {
        const Named cashiers[]{{"staff-1", "Rani Puspita"}, {"staff-2", "Dedi Kurniawan"}};
        for (int turn = 0; turn < 2; ++turn) {
            const QDateTime opened(date_, QTime(openingHour + turn * shiftHours, 0));
            if (opened >= until)
                return;
            Shift shift{.id = QString("%1-shift-%2-%3").arg(store_.id, date_.toString("yyMMdd")).arg(turn + 1),
                        .cashier = cashiers[turn],
                        .opened = opened,
                        .closed = std::min(opened.addSecs(shiftHours * 3600), until),
                        .openingCash = 200000};
            work(shift, ledger);
            ledger.shifts.push_back(std::move(shift));
        }
    }

private:
    // Not a distribution of the standard library, whose results differ between its implementations.
    int below(std::integral auto limit) { return int(random_() % unsigned(limit)); }
    bool oneIn(int cases) { return below(cases) == 0; }

    void work(Shift& shift, Ledger& ledger)
    {
        const bool weekend = date_.dayOfWeek() >= Qt::Saturday;
        const int count = (store_.isDefault ? 5 : 3) + (weekend ? 3 : 0) + below(4);
        // Each sale gets a slot of its own, so times rise without sorting: seven sales leave 25200
        // / 7 = 3600 seconds each, and a draw places the sale within its slot.
        const int gap = shiftHours * 3600 / count;
        // One shift in nine comes out short, by 500 to 5000; the cash sales are added to this
        // below.
        shift.closingCash = shift.openingCash - (oneIn(9) ? 500 * (1 + below(10)) : 0);
        for (int i = 0; i < count; ++i) {
            Sale sale{
                .time = shift.opened.addSecs(i * gap + below(gap)), .shiftId = shift.id, .cashier = shift.cashier};
            if (sale.time >= *shift.closed)
                return;
            fillBasket(sale);
            pay(sale);
            numberSale(sale, store_, ++serial_);
            if (!sale.voided && sale.payments.front().method.isCash())
                shift.closingCash += sale.paid() - sale.change();
            ledger.sales.push_back(std::move(sale));
        }
    }

    void fillBasket(Sale& sale)
    {
        const auto& variations = store_.catalog.variations;
        // A product drawn again is skipped and not replaced, so a basket may hold fewer lines than
        // drawn, though at least one.
        for (int lines = 1 + below(5); lines > 0; --lines) {
            // The smaller of two draws, so that there are best sellers.
            const int first = below(variations.size());
            // Of ten products, the first is picked with a chance of 19 in 100 and the last with 1
            // in 100.
            const Variation& variation = variations[std::size_t(std::min(first, below(variations.size())))];
            if (std::ranges::count(sale.lines, variation.id, &SaleLine::variationId) > 0)
                continue;
            sale.lines.push_back(SaleLine::of(variation, 1 + below(variation.price < 10000 ? 6 : 2)));
            sale.subtotal += sale.lines.back().subtotal;
        }
        if (const auto& customers = store_.customers; !customers.empty()) {
            const Customer& customer = customers[oneIn(3) ? std::size_t(below(customers.size())) : 0];
            sale.customer = Named{customer.id, customer.name};
        }
        if (sale.subtotal > 50000 && oneIn(6))
            sale.discount = 2000;
        // The discount comes off before the tax: (62000 - 2000) * 11 / 100 = 6600.
        if (const Rate& tax = store_.catalog.settings.tax; tax.on)
            sale.tax = ((sale.subtotal - sale.discount) * tax.percent).dividedBy(100, 0);
    }

    void pay(Sale& sale)
    {
        const auto& methods = store_.catalog.paymentMethods;
        const PaymentMethod& method = methods[oneIn(2) ? std::size_t(below(methods.size())) : 0];
        sale.paymentFee = method.chargesFee ? method.fee : 0;
        sale.total = sale.subtotal - sale.discount + sale.tax + sale.paymentFee;

        // Cash comes in round notes, and now and then a little stays owed.
        const auto rounding = sale.total > 10000 && oneIn(40) ? Decimal::Rounding::floor : Decimal::Rounding::ceiling;
        // A cash total of 47500 is paid with 50000, or with 40000 when rounded down, which leaves
        // 7500 owed. Small totals are kept from rounding down, since 8000 would become a payment
        // of 0.
        sale.payments = {{method, method.isCash() ? sale.total.dividedBy(10000, 0, rounding) * 10000 : sale.total}};
        sale.voided = oneIn(70);
    }

    const Store& store_;
    QDate date_;
    std::mt19937 random_;
    int serial_ = 0;
};

} // namespace

void makeUpPast(Store& store, const QDateTime& until)
{
    // A draw takes a remainder by the list's size, so an empty list would divide by zero.
    if (store.catalog.variations.empty() || store.catalog.paymentMethods.empty())
        return;
    Ledger past;
    // Both ends count, which makes 63 dates, today's included.
    for (int ago = pastDays; ago >= 0; --ago)
        Day(store, until.date().addDays(-ago)).trade(until, past);
    // One by one at the front, which keeps references to the later ones valid.
    std::move(past.sales.rbegin(), past.sales.rend(), std::front_inserter(store.ledger.sales));
    std::move(past.shifts.rbegin(), past.shifts.rend(), std::front_inserter(store.ledger.shifts));
}

} // namespace dg::sandbox
