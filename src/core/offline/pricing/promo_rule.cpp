/*
 * Turns the service's promotion JSON into rule records, and answers whether a rule admits a given
 * clock or customer. Numeric fields pass through one lenient parser, so text without a leading
 * number becomes 0 and not an error. Dates and times stay text and are compared character by
 * character with the clock's texts, so both sides must keep the same zero-padded layout. The
 * checks only read the rule and their arguments.
 */
#include "core/offline/pricing/promo_rule.h"

#include "base/json.h"

#include <QRegularExpression>

namespace dg {

Decimal phpNumber(const QString& text)
{
    // Leading blanks and a sign are accepted and whatever follows the number is dropped: "12.5kg"
    // gives 12.5, ".5" gives 0.5 and "abc" gives 0. The third group is the exponent, which the
    // return below tests by its number.
    static const QRegularExpression prefix(R"(^\s*[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d{1,3})?)");
    const auto match = prefix.match(text);
    const Decimal value = Decimal::parse(match.capturedView().trimmed()).value_or(0);
    // The service reads a number with an exponent as a float, and so loses its further digits.
    return match.hasCaptured(3) ? Decimal::fromDouble(value.toDouble()) : value;
}

// An empty needle is refused first, as it would otherwise equal the empty part in "3,,7" and let
// in a customer without a level.
bool findInSet(const QString& needle, const QString& list)
{
    // Read in place: every rule asks this for every quote.
    if (needle.isEmpty())
        return false;
    for (const QStringView part : QStringView(list).tokenize(u','))
        if (part.compare(needle, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

PromoClock::PromoClock(const QDateTime& at)
{
    // Seven hours are added to UTC, so 18:30 UTC on 2026-03-06 becomes "2026-03-07", "01:30" and
    // "Sat". The device's own zone plays no part.
    const QDateTime time = at.toUTC().addSecs(7 * 3600);
    today = time.date().toString(Qt::ISODate);
    hm = time.time().toString("HH:mm");
    day = time.date().toString("ddd");
}

PromoRuleItem PromoRuleItem::fromJson(const Json& json)
{
    return {.id = textOf(json, "id"),
            .productId = textOf(json, "product_id"),
            .variationId = textOf(json, "variation_id"),
            .categoryId = textOf(json, "category_id"),
            .brandId = textOf(json, "brand_id"),
            .customerId = textOf(json, "customer_id"),
            .subject = textOf(json, "subject"),
            .productName = textOf(json, "product_name"),
            .qty = phpNumber(textOf(json, "qty"))};
}

PromoRule PromoRule::fromJson(const Json& json)
{
    const Json& createdAt = member(json, "created_at");
    PromoRule rule{.id = textOf(json, "id"),
                   .type = textOf(json, "type"),
                   .name = textOf(json, "name"),
                   .customType = textOf(json, "custom_type"),
                   .amountType = textOf(json, "amount_type"),
                   .customerOption = textOf(json, "customer_option"),
                   .amount = phpNumber(textOf(json, "amount")),
                   .threshold = phpNumber(textOf(json, "threshold")),
                   .levels = textOf(json, "levels"),
                   .startDate = textOf(json, "start_date"),
                   .endDate = textOf(json, "end_date"),
                   .day = textOf(json, "day"),
                   .startTime = textOf(json, "start_time"),
                   .endTime = textOf(json, "end_time"),
                   .kelipatan = isTrue(member(json, "kelipatan")),
                   .cap = phpNumber(textOf(json, "cap")),
                   .minPrice = phpNumber(textOf(json, "min_price")),
                   .createdAt = createdAt.is_null() ? 0 : asNumber(createdAt).toInt64()};
    for (const Json& item : objectsOf(member(json, "items")))
        rule.items.push_back(PromoRuleItem::fromJson(item));
    return rule;
}

std::vector<PromoRule> PromoRule::listFromJson(const Json& json)
{
    std::vector<PromoRule> rules;
    for (const Json& rule : objectsOf(json))
        rules.push_back(fromJson(rule));
    return rules;
}

// A blank start date counts as not started here, while `timeRefused` lets it pass, because an
// empty text sorts before every date.
bool PromoRule::started(const PromoClock& clock) const
{
    return !startDate.isEmpty() && startDate <= clock.today;
}

bool PromoRule::timeRefused(const PromoClock& clock) const
{
    // Both ends are inclusive: an end time of "10:00" still admits "10:00" and refuses "10:01". A
    // blank bound leaves its side open, and a blank day list admits every day.
    return startDate > clock.today || (!endDate.isEmpty() && endDate < clock.today) || startTime > clock.hm
           || (!endTime.isEmpty() && endTime < clock.hm) || (!day.isEmpty() && !findInSet(clock.day, day));
}

bool PromoRule::customerRefused(const PromoCustomer& customer) const
{
    // Without an id nobody counts as named, even if a rule item has a blank customer id. A named
    // customer still has to pass the level check below.
    const bool isNamed = !customer.id.isEmpty() && std::ranges::count(items, customer.id, &PromoRuleItem::customerId);
    if (customerOption == "pelanggan_tertentu" && !isNamed)
        return true;
    return customerOption != "all" && !admitsLevel(customer);
}

bool PromoRule::admitsLevel(const PromoCustomer& customer) const
{
    return levels.isEmpty() || findInSet(customer.levelId, levels);
}

// The pointers lead into `items`, so they hold only until that vector is changed or the rule is
// destroyed.
std::vector<const PromoRuleItem*> PromoRule::bySubject(const QString& subject) const
{
    std::vector<const PromoRuleItem*> found;
    for (const PromoRuleItem& item : items) {
        if (item.subject == subject)
            found.push_back(&item);
    }
    return found;
}

} // namespace dg
