/*
 * Turns shop records into JSON pieces that endpoints put into their answers. The functions read
 * only what they are given and keep no state, so they can be called in any order. Larger shapes
 * are built from smaller ones: saleDetailJson joins the sale's header, its lines and its payments.
 */
#include "sandbox/endpoints/answers.h"

#include "base/iso_time.h"

namespace dg::sandbox {
namespace {

Json amountJson(const Decimal& amount)
{
    return {{"total", Number(amount)}, {"amount", Number(amount)}};
}

Json saleHeaderJson(const Store& store, const Sale& sale)
{
    // The discount alone carries a third figure beside the two equal ones that amountJson gives.
    Json discount = amountJson(sale.discount);
    discount["automatic"] = Number(sale.automatic);
    // A sale without a customer still has the "customer" key, with null in it. The payment status
    // is worked out from due() rather than stored: it is "paid" only when exactly nothing is due.
    return {{"id", sale.id},
            {"customer", sale.customer ? namedJson(*sale.customer) : Json()},
            {"store",
             {{"id", store.id},
              {"name", store.name},
              {"email", store.email},
              {"phone", store.phone},
              {"address", store.address}}},
            {"created", namedJson(sale.cashier)},
            {"created_date", {{"full_datetime", timeJson(sale.time)}}},
            {"no_ref", sale.number},
            {"discount", discount},
            {"tax", amountJson(sale.tax)},
            {"service", amountJson(sale.service)},
            {"additional_cost", amountJson(sale.additional)},
            {"voucher", amountJson(sale.voucher)},
            {"shipping_cost", Number(sale.shipping)},
            {"finalTotal", Number(sale.total)},
            {"subtotal_product", Number(sale.subtotal)},
            {"status", sale.voided ? "void" : "final"},
            {"payment_status", sale.due().isZero() ? "paid" : "due"}};
}

Json saleLineJson(const SaleLine& line)
{
    // The line's price is for one base unit, so it is multiplied by the size of the unit sold:
    // 2000 with a unit of 12 is shown as 24000. The subtotal, discount and tax go out as the line
    // holds them. "qty" counts in the unit sold, "unit_qty" in base units.
    return {{"id", line.variationId},
            {"product_name", line.name},
            {"unit", namedJson({line.unit.id, line.unit.name})},
            {"price",
             {{"price", Number(line.price * line.unit.value)},
              {"subtotal", Number(line.subtotal)},
              {"discount", Number(line.discount)},
              {"tax", Number(line.tax)}}},
            {"qty", {{"qty", Number(line.qty)}, {"unit_qty", Number(line.baseQty())}}}};
}

} // namespace

Json namedJson(const Named& named)
{
    return {{"id", named.id}, {"name", named.name}};
}

Json timeJson(const QDateTime& time)
{
    // Converts first, so that times from different zones come out comparable.
    return isoTime(time.toUTC());
}

Json stockJson(const Variation& variation)
{
    return {{"qty", Number(variation.stock)}, {"type", variation.stocked}};
}

Json unitTreeJson(const Variation& variation, const QString& unitId)
{
    // Only the id and name at the top depend on this choice; the list of subunits is the same for
    // each unit asked for.
    const Unit root = variation.unit(unitId.isEmpty() ? variation.saleUnitId : unitId);
    const auto node = [](const Unit& unit) {
        return Json{{"id", unit.id},
                    {"name", unit.name},
                    {"code", unit.name.toUpper()},
                    {"value", Number(unit.value)},
                    {"price", Number(unit.price)}};
    };
    // "type" tells whether there is a choice of units at all: false with one unit, true from two
    // on. The subunits include the root itself.
    return {{"type", variation.units.size() > 1},
            {"id", root.id},
            {"name", root.name},
            {"subunits", jsonList(variation.units, node)}};
}

Json posCustomerJson(const Store& store, const Customer& customer)
{
    Json json{
        {"id", customer.id}, {"name", customer.name}, {"is_default", customer.isDefault}, {"point", customer.points}};
    // Optional keys are left out rather than sent empty, so a reader has to expect them missing.
    if (!customer.phone.isEmpty())
        json["phone"] = customer.phone;
    if (!customer.levelId.isEmpty())
        json["level_id"] = customer.levelId;
    // A level id that the catalog does not know gives "level_id" without "level_name".
    if (const Named* level = findById(store.catalog.levels, customer.levelId))
        json["level_name"] = level->name;
    return json;
}

Json receiptSettingsJson(const ReceiptSettings& receipt)
{
    return {{"logo_struk", receipt.logo},   {"name_struk", receipt.name},   {"address_struk", receipt.address},
            {"phone_struk", receipt.phone}, {"email_struk", receipt.email}, {"footer_text", receipt.footer}};
}

Json shiftLineJson(const ShiftTotals::Line& line)
{
    return {{"name", line.name},
            {"category", line.category},
            {"qty", Number(line.qty)},
            {"unit", line.unit},
            {"subtotal", Number(line.subtotal)}};
}

Json saleDetailJson(const Store& store, const Sale& sale)
{
    // The fee is kept for the sale and not for each payment, so each row of a split payment shows
    // the same figure.
    const auto payment = [&](const Payment& paid) {
        return Json{{"payment_name", paid.method.name},
                    {"payment_methode", paid.method.id},
                    {"amount", Number(paid.amount)},
                    {"service", Number(sale.paymentFee)}};
    };
    return {{"details", saleHeaderJson(store, sale)},
            {"change", Number(sale.change())},
            {"items", jsonList(sale.lines, saleLineJson)},
            {"payments", jsonList(sale.payments, payment)}};
}

} // namespace dg::sandbox
