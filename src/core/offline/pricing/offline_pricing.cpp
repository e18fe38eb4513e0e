/*
 * Prices a cart from lines whose prices and rates are already known. Each line is first turned
 * into base units, then promotions lower its price, and the net amounts are rounded to whole
 * subtotals. The order's discount and order-level promotions are spread over those subtotals to
 * find what is taxable, and taxes, service and fees follow. Wherever whole shares must add up to a
 * whole sum, apportion deals out the remainder, so the later steps rely on the earlier rounding.
 */
#include "core/offline/pricing/offline_pricing.h"

#include <QHash>

#include <numeric>

namespace dg {
namespace {

Decimal atLeastZero(const Decimal& value)
{
    return value.sign() < 0 ? 0 : value;
}

Decimal sum(const std::vector<Decimal>& amounts)
{
    return std::accumulate(amounts.begin(), amounts.end(), Decimal());
}

// Rounds the sum and not each amount, so that the parts add up to it: three times 10.4 makes 31.2,
// hence 31, and the parts become 11, 10 and 10.
std::vector<Decimal> wholeAmounts(const std::vector<Decimal>& amounts)
{
    return OfflinePricing::apportion(amounts, sum(amounts).rounded());
}

/// A line in base units.
struct Priced {
    Priced(const OfflineLine& line, bool levelPrices) : unitValue(line.unitId.isEmpty() ? 1 : line.unitValue)
    {
        // Checked before use, as the base quantity and all prices per base unit rest on it.
        if (unitValue.sign() <= 0)
            throw std::invalid_argument("unit value must be positive");
        // Two of a unit that holds 12 make 24, and the unit prices below are for one of those 24.
        baseQty = line.qty * unitValue;
        // A price of the unit itself goes before the level price, and that before the sell price.
        if (line.unitPrice.sign() > 0)
            unitPrice = line.unitPrice;
        else
            unitPrice = levelPrices ? line.levelPrice.value_or(line.sellPrice) : line.sellPrice;
    }

    Decimal price() const { return atLeastZero(unitPrice); }

    Decimal netPrice() const
    {
        // The test for a zero quantity also keeps the division below from dividing by zero.
        if (promotion.sign() <= 0 || baseQty.isZero())
            return price();
        // A promotion of 500 on 3 pieces at 1000 leaves about 833.33 each. The cut digits vanish
        // when quote rounds the line amounts to whole ones.
        return atLeastZero(price() - OfflinePricing::divide(promotion, baseQty));
    }

    Decimal unitValue;
    Decimal baseQty;
    Decimal unitPrice;
    /// Its share of the product discounts and multi-prices of its variation.
    Decimal promotion;
};

/// Spreads the line promotions over the lines of their variation, and returns those on the order.
std::vector<PromoApplied> applyPromotions(const OfflinePricingInput& input, std::vector<Priced>& priced)
{
    if (input.rules.empty())
        return {};
    std::vector<PromoCartItem> items;
    QHash<QString, Decimal> quantities;
    for (std::size_t k = 0; k < priced.size(); ++k) {
        const OfflineLine& line = input.lines[k];
        items.push_back(
            {line.variationId, line.productId, line.categoryId, line.brandId, priced[k].unitPrice, priced[k].baseQty});
        // Promotions come back per variation, so the quantities of all its lines are needed to
        // share them out.
        quantities[line.variationId] += priced[k].baseQty;
    }

    const PromoResult earned = OfflinePromos::check(input.rules, items, input.customer, PromoClock(input.at));
    QHash<QString, Decimal> amounts;
    // A variation can earn both kinds, and several multi-prices if it stands on several lines, so
    // the amounts are added up.
    for (const auto* lines : {&earned.productDiscounts, &earned.multiPrices}) {
        for (const PromoLine& line : *lines)
            amounts[line.variationId] += line.amount;
    }
    for (std::size_t k = 0; k < priced.size(); ++k) {
        const QString& id = input.lines[k].variationId;
        // Shares go by base quantity: lines of 2 and 6 pieces split a promotion of 800 into 200
        // and 600. A variation without a positive quantity gets none, which also avoids dividing
        // by zero.
        if (const Decimal qty = quantities.value(id); qty.sign() > 0)
            priced[k].promotion = amounts.value(id) * OfflinePricing::divide(priced[k].baseQty, qty);
    }
    return earned.orderLevel;
}

// An amount of 0 or less counts as none, so an adjustment cannot turn its sign around. The result
// is rounded to a whole amount.
Decimal amountOf(const OfflineAdjustment& adjustment, const Decimal& base)
{
    if (adjustment.amount.sign() <= 0)
        return 0;
    return (adjustment.percent ? OfflinePricing::percentOf(adjustment.amount, base) : adjustment.amount).rounded();
}

Decimal amountOf(const OfflineRate& rate, const Decimal& base)
{
    return rate.on ? amountOf(OfflineAdjustment{true, rate.percent}, base) : 0;
}

/// The subtotals less their shares of the order's discount.
std::vector<Decimal> afterDiscount(std::vector<Decimal> subtotals, const Decimal& discount)
{
    const Decimal whole = sum(subtotals);
    // With nothing to weigh by, there is no share to take and no divisor.
    if (whole.sign() <= 0)
        return subtotals;
    std::vector<Decimal> weights;
    weights.reserve(subtotals.size());
    // Multiplied before dividing, so that digits are cut only at the end.
    for (const Decimal& subtotal : subtotals)
        weights.push_back(OfflinePricing::divide(discount * subtotal, whole));
    // A discount of 50 on subtotals of 100 and 200 weighs 16.67 and 33.33, is dealt out as 17 and
    // 33, and leaves 83 and 167.
    const auto shares = OfflinePricing::apportion(weights, discount);
    for (std::size_t k = 0; k < subtotals.size(); ++k)
        subtotals[k] = atLeastZero(subtotals[k] - shares[k]);
    return subtotals;
}

} // namespace

OfflineQuote OfflinePricing::quote(const OfflinePricingInput& input)
{
    std::vector<Priced> priced;
    priced.reserve(input.lines.size());
    for (const OfflineLine& line : input.lines)
        priced.emplace_back(line, input.levelPrices);

    OfflineQuote quote;
    // Must come before any netPrice call, because it fills in the promotion that netPrice takes
    // off.
    quote.applied = applyPromotions(input, priced);

    std::vector<Decimal> netAmounts;
    netAmounts.reserve(priced.size());
    for (const Priced& line : priced)
        netAmounts.push_back(line.netPrice() * line.baseQty);
    const std::vector<Decimal> subtotals = wholeAmounts(netAmounts);
    const Decimal goods = sum(subtotals);

    // Capped at the goods, so the order's discount cannot eat into taxes or fees.
    quote.discount = std::min(amountOf(input.discount, goods), goods);
    for (PromoApplied& entry : quote.applied) {
        // Each promotion gets at most what the discount and the ones before it have left. With
        // goods of 1000, a discount of 800 and promotions of 150 and 100, the second is cut to 50.
        // The entry is overwritten, so the list shows what was really granted.
        entry.amount = std::min(atLeastZero(entry.amount.rounded()), goods - quote.discount - quote.automatic);
        quote.automatic += entry.amount;
    }
    const std::vector<Decimal> discounted = afterDiscount(subtotals, quote.discount + quote.automatic);

    // A line with a tax rate of its own, included in its price or not, stays out of the store's tax.
    std::vector<Decimal> ownTaxes;
    Decimal untaxed;
    for (std::size_t k = 0; k < priced.size(); ++k) {
        const OfflineLine& line = input.lines[k];
        const bool isTaxed = line.taxRate.sign() > 0;
        // On a discounted amount of 1000, an exclusive rate of 10 adds 100. An included rate adds
        // nothing, as the price already holds it.
        ownTaxes.push_back(isTaxed && line.exclusive ? percentOf(line.taxRate, discounted[k]) : 0);
        if (!isTaxed)
            untaxed += discounted[k];
    }
    ownTaxes = wholeAmounts(ownTaxes);

    for (std::size_t k = 0; k < priced.size(); ++k) {
        const Priced& line = priced[k];
        // Spread over the base units only to show a net unit price; the subtotal takes the whole
        // tax as it is.
        const Decimal taxPerUnit = line.baseQty.sign() > 0 ? divide(ownTaxes[k], line.baseQty) : 0;
        quote.lines.push_back({.key = input.lines[k].key,
                               .variationId = input.lines[k].variationId,
                               .qty = input.lines[k].qty,
                               .unitValue = line.unitValue,
                               .baseQty = line.baseQty,
                               .unitPrice = column(line.price()),
                               .netUnitPrice = column(column(line.netPrice()) + taxPerUnit),
                               .tax = ownTaxes[k],
                               .subtotal = subtotals[k] + ownTaxes[k]});
        quote.subtotal += quote.lines.back().subtotal;
    }

    // Without goods these three are not charged, not even a fixed additional amount, while
    // shipping and payment fee still are.
    if (goods.sign() > 0) {
        // Only lines without a tax rate of their own count here, whereas service and additional
        // cost are taken on all goods after discounts, without the lines' own taxes.
        quote.tax = amountOf(input.tax, untaxed);
        quote.service = amountOf(input.service, sum(discounted));
        quote.additional = amountOf(input.additional, sum(discounted));
    }
    quote.shipping = atLeastZero(input.shipping.rounded());
    quote.paymentFee = atLeastZero(input.paymentFee.rounded());
    // The line subtotals are still before the order's discounts, so these come off here. Goods of
    // 1000 with an exclusive tax of 10 percent and a discount of 100 are taxed on 900: 1090 less
    // 100 makes 990.
    quote.total = atLeastZero(quote.subtotal + quote.tax + quote.shipping + quote.service + quote.additional
                              + quote.paymentFee - quote.discount - quote.automatic);
    return quote;
}

// Each amount is first rounded down, with negative ones set to 0, and then the missing units are
// added. If the rounded-down amounts already reach the total, they are returned as they are, so a
// smaller total is not enforced.
std::vector<Decimal> OfflinePricing::apportion(const std::vector<Decimal>& amounts, const Decimal& total)
{
    std::vector<Decimal> wholes;
    std::vector<Decimal> fractions;
    for (const Decimal& amount : amounts) {
        const Decimal floor = amount.rounded(0, Decimal::Rounding::floor);
        wholes.push_back(atLeastZero(floor));
        fractions.push_back(amount - floor);
    }
    Decimal rest = total - sum(wholes);
    if (amounts.empty() || rest.sign() <= 0)
        return wholes;

    std::vector<std::size_t> order(amounts.size());
    std::iota(order.begin(), order.end(), 0);
    // The largest fraction comes first, and equal ones go by position, so the result does not
    // depend on how the sort treats ties.
    std::ranges::sort(
        order, [&](std::size_t a, std::size_t b) { return std::tie(fractions[b], a) < std::tie(fractions[a], b); });

    // As if dealt out one unit at a time, round after round.
    auto waiting = qint64(order.size());
    for (const std::size_t index : order) {
        // Rounding up over those still waiting gives the earlier ones the extra unit: a rest of 5
        // over three becomes 2, 2 and 1.
        const Decimal share = atLeastZero(rest.dividedBy(waiting--, 0, Decimal::Rounding::ceiling));
        wholes[index] += share;
        rest -= share;
    }
    return wholes;
}

Decimal OfflinePricing::paymentFee(const Decimal& fee, const Decimal& paid, bool service)
{
    // The fee is taken as it stands, and only when something was paid.
    return service && fee.sign() > 0 && paid.sign() > 0 ? fee : 0;
}

// Callers rule out a zero divisor beforehand, as netPrice does with the base quantity.
Decimal OfflinePricing::divide(const Decimal& dividend, const Decimal& divisor)
{
    if (auto exact = dividend.exactQuotient(divisor))
        return std::move(*exact);
    return dividend.dividedBy(divisor, 16, Decimal::Rounding::towardZero);
}

Decimal OfflinePricing::parse(const Json& value)
{
    if (const auto number = ifNumber(value))
        return number->toDecimal();
    return Decimal::parse(ifText(value).value_or(QString()).trimmed()).value_or(0);
}

} // namespace dg
