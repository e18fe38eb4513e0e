/*
 * Finds the promotions that a cart earns and returns them as amounts per variation and as entries
 * for the whole order. Check first narrows the rules by time, level and customer, then walks the
 * items in cart order for product discounts and multi-prices, and last looks at bundles and the
 * subtotal. The walk remembers which variations are already discounted, and this changes what
 * later items can earn, so the item order matters. Amounts are reckoned on the undiscounted unit
 * prices; spreading and capping them is left to the caller.
 */
#include "core/offline/pricing/offline_promos.h"

#include "core/offline/pricing/offline_pricing.h"

#include <QHash>
#include <QSet>

// Several rules here look odd, such as how a bundle counts. They are the service's, and must stay as they are.

namespace dg {
namespace {

/// They point into one list, so the order of the pointers is that of the catalogue.
using Rules = std::vector<const PromoRule*>;

Decimal truncated(const Decimal& value)
{
    return value.rounded(0, Decimal::Rounding::towardZero);
}

// How often the step fits in whole: 7 by 3 gives 2. The step must not be zero.
Decimal wholeTimes(const Decimal& value, const Decimal& step)
{
    return OfflinePricing::divide(value, step).rounded(0, Decimal::Rounding::floor);
}

/// A multi-price that a cart item qualifies for.
struct Multi {
    Multi(const PromoRule& rule, const PromoRuleItem& tier, const PromoCartItem& item) : rule(&rule), tier(&tier)
    {
        // The reduction for one base unit. A fixed one is held at the unit price, so it cannot
        // exceed what the unit costs.
        if (rule.amount.sign() > 0) {
            amount = rule.amountType == "percentase"
                         ? rule.capped(OfflinePricing::percentOf(rule.amount, item.unitPrice))
                         : std::min(rule.amount, item.unitPrice);
        }
        // The value then stays 0 although the amount is set, so such a tier ranks low but can
        // still be chosen.
        if (tier.qty.sign() <= 0)
            return;
        // With an amount of 500, a tier of 3 and 7 pieces, the value is 3500 without `kelipatan`
        // and 1000 with it, for two full steps. A step below 1 is cut to zero and leaves the value
        // at 0.
        if (!rule.kelipatan)
            value = amount * item.baseQty;
        else if (const Decimal step = truncated(tier.qty); !step.isZero())
            value = amount * wholeTimes(item.baseQty, step);
    }

    // The higher value wins, then the larger tier, then the smaller id, so the order of the
    // catalogue decides only between tiers equal in all three.
    bool beats(const Multi& other) const
    {
        if (value != other.value)
            return value > other.value;
        return tier->qty != other.tier->qty ? tier->qty > other.tier->qty : tier->id < other.tier->id;
    }

    const PromoRule* rule;
    const PromoRuleItem* tier;
    Decimal amount;
    Decimal value;
};

// Made for a single run: it only refers to its inputs, which must outlive it, and the set of
// discounted variations is not cleared.
class Check {
public:
    Check(std::span<const PromoRule> rules, std::span<const PromoCartItem> items, const PromoCustomer& customer,
          const PromoClock& clock)
        : rules_(rules), items_(items), customer_(customer), clock_(clock)
    {}

    PromoResult run()
    {
        const Rules products = productRules();
        Rules multiPrices = inForce("multiprice");
        // Levels are sifted before the tiers are compared, so a rule for another level cannot push
        // out one that the customer may have.
        std::erase_if(multiPrices, [&](const PromoRule* rule) { return !rule->admitsLevel(customer_); });

        PromoResult result;
        Decimal subtotal;
        for (const PromoCartItem& item : items_) {
            // Taken before any discount, so product discounts and multi-prices do not keep the
            // cart from reaching a subtotal threshold.
            subtotal += item.unitPrice * item.baseQty;
            if (const auto amount = productDiscount(products, item)) {
                result.productDiscounts.push_back({item.variationId, *amount});
                // Noted only after this item's own check. Later lines of the variation get no
                // product discount, and its quantity no longer helps to fill a category or brand.
                discounted_.insert(item.variationId);
            }
            // Checked for every line, so a variation on two lines can earn it twice, and also
            // beside a product discount.
            if (const auto amount = multiPrice(multiPrices, item))
                result.multiPrices.push_back({item.variationId, *amount});
        }
        // Bundles go ahead of the subtotal discount, and OfflinePricing::quote grants the entries
        // in this order until the goods are used up.
        result.orderLevel = bundles();
        if (const auto entry = subtotalDiscount(subtotal))
            result.orderLevel.push_back(*entry);
        return result;
    }

private:
    // Rules past their time are still among these, because productRules needs to see them; inForce
    // takes them out.
    Rules started(const QString& type) const
    {
        Rules found;
        for (const PromoRule& rule : rules_) {
            if (rule.type == type && rule.started(clock_))
                found.push_back(&rule);
        }
        return found;
    }

    Rules inForce(const QString& type) const
    {
        Rules found = started(type);
        std::erase_if(found, [&](const PromoRule* rule) { return rule->timeRefused(clock_); });
        return found;
    }

    Rules productRules() const
    {
        Rules found = started("product");
        // A rule for the customer's level puts all general ones aside, even one that has ended.
        const auto isForLevel = [&](const PromoRule* rule) { return findInSet(customer_.levelId, rule->levels); };
        // Settled before rules are taken out. If the only rule for the customer's level has ended,
        // the customer gets no general rule either.
        const bool byLevel = std::ranges::any_of(found, isForLevel);
        std::erase_if(found, [&](const PromoRule* rule) {
            return !(byLevel ? isForLevel(rule) : rule->levels.isEmpty()) || rule->timeRefused(clock_)
                   || rule->customerRefused(customer_);
        });
        // The newest rule comes first, and rules of the same time keep the order of the catalogue,
        // as their pointers do.
        std::ranges::sort(found, [](const PromoRule* a, const PromoRule* b) {
            return std::tie(b->createdAt, a) < std::tie(a->createdAt, b);
        });
        return found;
    }

    std::optional<Decimal> productDiscount(const Rules& rules, const PromoCartItem& item) const
    {
        if (discounted_.contains(item.variationId))
            return std::nullopt;
        // The first rule that fits ends the search, so a newer rule wins over one that would give
        // more.
        for (const PromoRule* rule : rules) {
            if ((rule->minPrice.sign() > 0 && rule->minPrice > item.unitPrice) || !isInScope(*rule, item))
                continue;
            const Decimal each = rule->amountType == "fix" ? truncated(rule->amount)
                                                           : OfflinePricing::percentOf(rule->amount, item.unitPrice);
            // Without `kelipatan` the discount for one piece is given once, whatever the quantity:
            // 10 percent off 3 pieces at 1000 is 100, and with it 300. The cap applies to the
            // multiplied amount.
            return truncated(rule->capped(rule->kelipatan ? each * item.baseQty : each));
        }
        return std::nullopt;
    }

    bool isInScope(const PromoRule& rule, const PromoCartItem& item) const
    {
        if (rule.customType == u"product")
            return std::ranges::count(rule.items, item.variationId, &PromoRuleItem::variationId) > 0;
        if (rule.customType == u"category")
            return fillsGroup(rule, &PromoRuleItem::categoryId, item, &PromoCartItem::categoryId);
        if (rule.customType == u"brand")
            return fillsGroup(rule, &PromoRuleItem::brandId, item, &PromoCartItem::brandId);
        // Any other custom type puts no limit on the items.
        return true;
    }

    /// Whether the cart holds, not yet discounted, as much of the item's category or brand as the rule asks for.
    bool fillsGroup(const PromoRule& rule, QString PromoRuleItem::* ruleKey, const PromoCartItem& item,
                    QString PromoCartItem::* itemKey) const
    {
        const QString& key = item.*itemKey;
        // If a rule lists the same group more than once, the first entry sets the quantity asked
        // for.
        const auto group = std::ranges::find_if(rule.items, [&](const PromoRuleItem& candidate) {
            return candidate.*ruleKey == key && candidate.subject == rule.customType;
        });
        if (key.isEmpty() || group == rule.items.end())
            return false;
        // Pooled over the cart lines of the group. If a rule asks for 5 and two variations have 3
        // each, the first is discounted on a count of 6, after which the second finds only its own
        // 3 and gets nothing.
        Decimal qty;
        for (const PromoCartItem& other : items_) {
            if (other.*itemKey == key && !discounted_.contains(other.variationId))
                qty += other.baseQty;
        }
        return qty >= group->qty;
    }

    static std::optional<Multi> bestMatch(const Rules& rules, const PromoCartItem& item,
                                          QString PromoRuleItem::* ruleKey, const QString& key)
    {
        std::optional<Multi> best;
        for (const PromoRule* rule : rules) {
            for (const PromoRuleItem& tier : rule->items) {
                // The tier is measured against this line alone; other lines of the same variation
                // or group are not added.
                if (tier.*ruleKey != key || tier.qty > item.baseQty)
                    continue;
                if (const Multi candidate(*rule, tier, item); !best || candidate.beats(*best))
                    best = candidate;
            }
        }
        return best;
    }

    /// Only the first two scopes that have a match are compared.
    static std::optional<Multi> pick(const std::optional<Multi>& variation, const std::optional<Multi>& category,
                                     const std::optional<Multi>& brand)
    {
        const auto& first = variation ? variation : category;
        const auto& second = variation && category ? category : brand;
        // The larger tier quantity decides, not the larger value, and on a tie the narrower scope
        // stays. A variation tier of 3 loses to a category tier of 10, and brand is not looked at
        // when both of those match.
        return first && (!second || first->tier->qty >= second->tier->qty) ? first : second;
    }

    std::optional<Decimal> multiPrice(const Rules& rules, const PromoCartItem& item) const
    {
        const auto inGroup = [&](QString PromoRuleItem::* ruleKey, const QString& key) {
            // An empty key would match every tier that leaves this key empty.
            return key.isEmpty() ? std::nullopt : bestMatch(rules, item, ruleKey, key);
        };
        const auto chosen =
            pick(bestMatch(rules, item, &PromoRuleItem::variationId, item.variationId),
                 inGroup(&PromoRuleItem::categoryId, item.categoryId), inGroup(&PromoRuleItem::brandId, item.brandId));
        // The customer is checked only after the choice, so a refused winner is not replaced by
        // the next best.
        if (!chosen || chosen->rule->customerRefused(customer_) || chosen->amount.sign() <= 0)
            return std::nullopt;
        return chosen->value;
    }

    std::vector<PromoApplied> bundles() const
    {
        Rules rules = inForce("bundling");
        // A bundle takes pieces away from those after it, so a fixed order by id keeps the outcome
        // independent of the catalogue's order.
        std::ranges::sort(
            rules, [](const PromoRule* a, const PromoRule* b) { return std::tie(a->id, a) < std::tie(b->id, b); });

        std::vector<PromoApplied> entries;
        // The pieces that bundles already granted have used, by variation.
        QHash<QString, Decimal> consumed;
        for (const PromoRule* rule : rules) {
            const auto components = rule->bundling();
            // One for each pair of a cart line and a component, so two lines of one variation count twice.
            std::vector<const PromoRuleItem*> matches;
            for (const PromoCartItem& item : items_) {
                for (const PromoRuleItem* component : components) {
                    if (item.variationId == component->variationId && item.productId == component->productId
                        && item.baseQty >= component->qty
                        && item.baseQty - consumed.value(item.variationId) >= component->qty)
                        matches.push_back(component);
                }
            }
            // The count must be exact: for a bundle of two components, a cart with two lines of
            // the first and one of the second makes three matches and earns nothing.
            if (matches.size() != components.size())
                continue;
            // Granted once, however many times the cart would fill it. The caller rounds and caps
            // the amount.
            entries.push_back({rule->id, "bundling", rule->amount});
            for (const PromoRuleItem* component : matches)
                consumed[component->variationId] += truncated(component->qty);
        }
        return entries;
    }

    std::optional<PromoApplied> subtotalDiscount(const Decimal& subtotal) const
    {
        const PromoRule* best = nullptr;
        for (const PromoRule* rule : inForce("custom")) {
            if (rule->customType != u"price" || rule->threshold > subtotal || !rule->admitsLevel(customer_)
                || rule->customerRefused(customer_))
                continue;
            // The highest threshold reached wins, even if a lower one would give more, and the
            // smaller id settles a tie.
            if (!best || rule->threshold > best->threshold
                || (rule->threshold == best->threshold && rule->id < best->id))
                best = rule;
        }
        if (!best)
            return std::nullopt;

        // With a threshold of 100000, a fixed 5000 and `kelipatan`, a subtotal of 250000 holds two
        // full steps and gives 10000. A percentage is taken once on the whole subtotal and not
        // multiplied.
        Decimal amount = truncated(best->amount);
        if (best->amountType != u"fix")
            amount = OfflinePricing::percentOf(best->amount, truncated(subtotal));
        else if (best->kelipatan && best->threshold.sign() > 0)
            amount = amount * wholeTimes(subtotal, best->threshold);
        return PromoApplied{best->id, "price", truncated(best->capped(amount))};
    }

    std::span<const PromoRule> rules_;
    std::span<const PromoCartItem> items_;
    const PromoCustomer& customer_;
    const PromoClock& clock_;
    QSet<QString> discounted_;
};

} // namespace

PromoResult OfflinePromos::check(std::span<const PromoRule> rules, std::span<const PromoCartItem> items,
                                 const PromoCustomer& customer, const PromoClock& clock)
{
    // The Check lives only within this expression, so its references to the arguments stay valid
    // for the whole run.
    return Check(rules, items, customer, clock).run();
}

} // namespace dg
