#include "repository/r_pos/model/pricing_preview_result.h"

#include "base/json.h"

namespace dg {
namespace {

QString textAt(const Json& json, std::string_view key, const char* absent = "")
{
    return anyToString(member(json, key)).value_or(absent);
}

const Json& listAt(const Json& json, std::string_view key)
{
    static const Json empty = Json::array();
    const Json& list = member(json, key);
    return list.is_array() ? list : empty;
}

PricingApplied readApplied(const Json& json)
{
    PricingApplied applied{textAt(json, "discount_id"), textAt(json, "type"), anyToString(member(json, "amount"))};
    for (const Json& gift : listAt(json, "gifts")) {
        if (gift.is_object())
            applied.gifts.append(textAt(gift, "name") + " x" + textAt(gift, "qty", "0"));
    }
    return applied;
}

} // namespace

PricingPreviewResult PricingPreviewResult::fromJson(const Json& answer, const QStringList& keys)
{
    const Json& preview = member(asObject(answer), "preview");
    const auto total = [&](const char* key) { return textAt(member(preview, "totals"), key, "0"); };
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

    const Json& lines = listAt(preview, "lines");
    for (qsizetype i = 0; i < keys.size() && i < std::ssize(lines); ++i) {
        const Json& line = asObject(lines[std::size_t(i)]);
        result.lines.push_back({keys[i], textAt(line, "unit_price", "0"), textAt(line, "subtotal", "0")});
    }
    for (const Json& applied : listAt(preview, "applied")) {
        if (applied.is_object())
            result.applied.push_back(readApplied(applied));
    }
    return result;
}

const PricingPreviewLine* PricingPreviewResult::line(const QString& key) const
{
    const auto found = std::ranges::find(lines, key, &PricingPreviewLine::key);
    return found == lines.end() ? nullptr : &*found;
}

} // namespace dg
