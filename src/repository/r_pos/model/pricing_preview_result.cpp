/*
 * Turns the JSON answer of a pricing preview into a PricingPreviewResult and finds single lines in
 * it. fromJson copies the totals as text, pairs the priced lines by position with the caller's
 * keys, and collects what was applied. Afterwards line() looks up a priced line by one of those
 * keys.
 */
#include "repository/r_pos/model/pricing_preview_result.h"

#include "base/json.h"

namespace dg {
namespace {

// Falls back to "0" when the value has no text form, which matches the zero defaults of the result
// struct.
QString amountOf(const Json& json, std::string_view key)
{
    return anyToString(member(json, key)).value_or("0");
}

PricingApplied readApplied(const Json& json)
{
    // Unlike the totals, an amount that is missing here stays empty instead of turning into "0".
    PricingApplied applied{textOf(json, "discount_id"), textOf(json, "type"), anyToString(member(json, "amount"))};
    for (const Json& gift : objectsOf(member(json, "gifts")))
        applied.gifts.append(textOf(gift, "name") + " x" + amountOf(gift, "qty"));
    return applied;
}

} // namespace

PricingPreviewResult PricingPreviewResult::fromJson(const Json& answer, const QStringList& keys)
{
    const Json& preview = member(asObject(answer), "preview");
    const auto total = [&](const char* key) { return amountOf(member(preview, "totals"), key); };
    PricingPreviewResult result{.subtotal = total("subtotal"),
                                .discount = total("discount"),
                                .tax = total("tax"),
                                .service = total("service"),
                                .total = total("total"),
                                .automatic = total("automatic"),
                                .voucher = total("voucher"),
                                .exchange = total("exchange"),
                                .additional = total("additional"),
                                .shipping = total("shipping"),
                                .paymentFee = total("payment_fee"),
                                .rounding = total("rounding"),
                                .voucherName = ifText(member(member(preview, "voucher"), "name"))};

    const Json& lines = member(preview, "lines");
    // Stops at the shorter list: with 3 keys and 2 answered lines, the third key gets no entry and
    // line() returns null for it.
    for (qsizetype i = 0; lines.is_array() && i < keys.size() && i < std::ssize(lines); ++i) {
        const Json& line = asObject(lines[std::size_t(i)]);
        result.lines.push_back({keys[i], amountOf(line, "unit_price"), amountOf(line, "subtotal")});
    }
    for (const Json& applied : objectsOf(member(preview, "applied")))
        result.applied.push_back(readApplied(applied));
    return result;
}

const PricingPreviewLine* PricingPreviewResult::line(const QString& key) const
{
    // The first match wins if a key occurs twice. The returned pointer goes into `lines`, so it is
    // valid only until that vector changes or is destroyed.
    const auto found = std::ranges::find(lines, key, &PricingPreviewLine::key);
    return found == lines.end() ? nullptr : &*found;
}

} // namespace dg
