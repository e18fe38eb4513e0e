/*
 * Builds the request that prices a cart and, from the same data, the body of the sale. toSaleJson
 * starts from toJson, so both describe the same cart, and then swaps each line's key for its
 * quoted price. signature turns the request into text for comparison.
 */
#include "repository/r_pos/entities/en_pricing_preview_param.h"

#include "base/json.h"

namespace dg {
namespace {

template <class Record>
Json listOf(const std::vector<Record>& records)
{
    // An empty vector gives [], which a plain Json would not.
    Json list = Json::array();
    for (const Record& record : records)
        list.push_back(record.toJson());
    return list;
}

// Writes nested JSON as one line by calling itself for each value: {"id": "a", "qty": 2} becomes
// {id: a, qty: 2}. It is for comparing, not for parsing back, since texts are not quoted.
QString textForm(const Json& json)
{
    if (!json.is_structured())
        return anyToString(json).value_or("null");
    QStringList entries;
    for (const auto& [key, value] : json.items())
        entries.append(json.is_object() ? QString::fromStdString(key) + ": " + textForm(value) : textForm(value));
    return QString(json.is_object() ? "{%1}" : "[%1]").arg(entries.join(", "));
}

} // namespace

Json EnPreviewLine::toJson() const
{
    Json json{{"key", key}, {"id", id}, {"product_id", productId}, {"qty", qty}};
    // An empty unit is treated like none, and the key is left out.
    if (unit && !unit->isEmpty())
        json["unit"] = *unit;
    if (bill)
        json["bill"] = *bill;
    return json;
}

Json EnExchange::toJson() const
{
    // The name stays behind, so it does not affect the signature either, although operator== does
    // compare it.
    return {{"id", id}, {"qty", qty}};
}

Json EnPricingPreviewParam::toJson() const
{
    Json json;
    // At the top level, id names the held bill; the variation ids are inside the items.
    if (billId)
        json["id"] = *billId;
    json["items"] = listOf(items);
    if (customerId)
        json["customer"] = {{"id", *customerId}};
    json["hold_transaction"] = hold;
    // An option that was not chosen is sent as false, so unset and false give the same body and
    // the same signature.
    json["tax"] = tax.value_or(false);
    json["service"] = service.value_or(false);
    json["shipping"] = shipping;
    // The service takes these two amounts from its own lists, by id.
    json["discount"] = withoutNulls({{"id", discountId}, {"type", "fixed"}, {"amount", 0}});
    json["additional"] = withoutNulls({{"id", additionalId}, {"type", "number"}, {"amount", 0}});
    if (voucherCode && !voucherCode->isEmpty())
        json["voucher"] = {{"code", *voucherCode}};
    if (!exchanges.empty())
        json["exchange_point"] = listOf(exchanges);
    // The first push_back creates the array, so with nothing declined the key is absent.
    for (const QString& id : declined)
        json["declined"].push_back(id);
    // Before an amount is entered, "0" is sent as paid.
    json["payment_information"] =
        withoutNulls({{"is_cicilan", false}, {"payment_methode", paymentMethodId}, {"amount", amount.value_or("0")}});
    return json;
}

Json EnPricingPreviewParam::toSaleJson(const PricingPreviewResult& result) const
{
    Json json = toJson();
    for (Json& item : json["items"]) {
        // The key has to be read before it is erased, as it is the only link between the item and
        // its quote. A line that the result does not hold gets the price "0".
        const PricingPreviewLine* quoted = result.line(asText(item["key"]));
        item.erase("key");
        item["price"] = quoted ? quoted->unitPrice : "0";
    }
    return json;
}

QString EnPricingPreviewParam::signature() const
{
    // Works on the request body, so the paid amount and the method count too: changing either
    // gives another signature.
    return textForm(toJson());
}

QStringList EnPricingPreviewParam::lineKeys() const
{
    // Keeps the order of the items.
    QStringList keys;
    for (const EnPreviewLine& item : items)
        keys.append(item.key);
    return keys;
}

EnPricingPreviewParam EnPricingPreviewParam::copyWith(QString paidAmount, std::optional<QString> methodId) const
{
    EnPricingPreviewParam copy = *this;
    copy.amount = std::move(paidAmount);
    // No method given keeps the present one, so this call cannot clear it.
    if (methodId)
        copy.paymentMethodId = std::move(methodId);
    return copy;
}

} // namespace dg
