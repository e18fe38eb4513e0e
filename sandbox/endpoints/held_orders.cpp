#include "sandbox/endpoints/answers.h"
#include "sandbox/endpoints/endpoints.h"
#include "sandbox/state/checkout.h"

namespace dg::sandbox {
namespace {

/// A cart that the cashier keeps on the service to pay later.
struct HeldOrder {
    QString id;
    QString number;
    QString key;
    Sale sale;
};

struct HeldOrders {
    HeldOrders(Shop&, Store&) {}

    HeldOrder* find(const QString& id)
    {
        const auto found = std::ranges::find(orders, id, &HeldOrder::id);
        return found == orders.end() ? nullptr : &*found;
    }

    std::deque<HeldOrder> orders;
    int serial = 0;
    /// Each order ever held, with the number of sales that paid it.
    std::vector<std::pair<HeldOrder, int>> history;
};

HeldOrders& heldOf(const Call& call)
{
    return call.store().book<HeldOrders>(call.shop);
}

Json amountJson(const Decimal& amount)
{
    return {{"amount", Number(amount)}};
}

Json billJson(const HeldOrder& order)
{
    Json bill{{"id", order.id},
              {"date", timeJson(order.sale.time)},
              {"ref_no", order.number},
              {"products", order.sale.lines.size()},
              {"subtotal", Number(order.sale.subtotal)},
              {"total", Number(order.sale.total)}};
    if (order.sale.customer)
        bill["customer"] = {{"id", order.sale.customer->id}, {"name", order.sale.customer->name}};
    return bill;
}

Response list(const Call& call)
{
    std::vector<const HeldOrder*> shown;
    const QString ref = call.query("ref").trimmed();
    for (const HeldOrder& order : heldOf(call).orders | std::views::reverse)
        if (ref.isEmpty() || order.number.contains(ref, Qt::CaseInsensitive))
            shown.push_back(&order);
    return call.page("transactions", shown, [](const HeldOrder* order) { return billJson(*order); });
}

Response detail(const Call& call)
{
    const HeldOrder* order = heldOf(call).find(call.id);
    if (!order)
        throw Refusal{404, "Pesanan tidak ditemukan."};
    const Sale& sale = order->sale;
    Json header{{"id", order->id},
                {"no_ref", order->number},
                {"created", namedJson(sale.cashier)},
                {"created_date", {{"full_datetime", timeJson(sale.time)}}},
                {"discount", amountJson(sale.discount)},
                {"tax", amountJson(sale.tax)},
                {"service", amountJson(sale.service)},
                {"additional_cost", amountJson(sale.additional)},
                {"shipping_cost", Number(sale.shipping)},
                {"finalTotal", Number(sale.total)}};
    if (sale.customer)
        header["customer"] = {{"id", sale.customer->id}, {"name", sale.customer->name}};
    Json items = Json::array();
    for (std::size_t k = 0; k < sale.lines.size(); ++k) {
        const SaleLine& line = sale.lines[k];
        const Variation* variation = findById(call.store().catalog.variations, line.variationId);
        Json item{{"bill", order->id + "-" + QString::number(k + 1)},
                  {"id", line.variationId},
                  {"name", line.name},
                  {"product_id", line.productId},
                  {"qty", Number(line.qty)},
                  {"price", Number(line.price)},
                  {"subtotal", Number(line.subtotal)}};
        if (variation) {
            item["stock"] = stockJson(*variation);
            item["unit"] = unitTreeJson(*variation, line.unit.id);
        }
        items.push_back(std::move(item));
    }
    return Json{{"status", true}, {"details", header}, {"items", items}};
}

Response removeBill(const Call& call)
{
    auto& held = heldOf(call);
    if (!held.find(call.id))
        throw Refusal{404, "Pesanan tidak ditemukan."};
    std::erase_if(held.orders, [&](const HeldOrder& order) { return order.id == call.id; });
    return done("Pesanan berhasil dihapus.");
}

Response voucher(const Call& call)
{
    const QString code = textOf(member(call.body, "voucher"), "code").trimmed().toUpper();
    if (code != "HEMAT5")
        throw Refusal{422, "Voucher tidak ditemukan atau sudah tidak berlaku."};
    return Json{
        {"status", true},
        {"message", "Voucher dapat digunakan."},
        {"voucher", {{"id", "voucher-hemat5"}, {"name", "Hemat 5 Ribu"}, {"type", "nominal"}, {"amount", 5000}}}};
}

Response exchangeItems(const Call& call)
{
    call.store();
    const Json items = Json::array({
        {{"id", "exchange-tea"},
         {"type", "product"},
         {"custom_name", "Gratis Teh Botol"},
         {"description", "Satu botol untuk 50 poin"},
         {"point_exchange", 50},
         {"amount_discount", 0}},
        {{"id", "exchange-cut"},
         {"type", "discount"},
         {"custom_name", "Potongan Rp 10.000"},
         {"description", "Potongan belanja untuk 100 poin"},
         {"point_exchange", 100},
         {"amount_discount", 10000}},
    });
    return Json{{"exchanges", items}};
}

} // namespace

Response holdOrder(const Call& call, const QString& key)
{
    auto& held = heldOf(call);
    const auto same = std::ranges::find(held.orders, key, &HeldOrder::key);
    if (!key.isEmpty() && same != held.orders.end())
        return done("Pesanan berhasil disimpan.");
    Sale sale = saleOf(call.store(), call.body, call.shop.now(), {call.account().id, call.account().name});
    const QString resumed = textOf(call.body, "id");
    if (HeldOrder* order = held.find(resumed)) {
        order->key = key;
        order->sale = std::move(sale);
    } else {
        const int serial = ++held.serial;
        held.orders.push_back({.id = call.store().id + "-hold-" + QString::number(serial),
                               .number = "HOLD-" + QString::number(serial).rightJustified(4, '0'),
                               .key = key,
                               .sale = std::move(sale)});
        held.history.emplace_back(held.orders.back(), 0);
    }
    return done("Pesanan berhasil disimpan.");
}

void settleHeldOrder(const Call& call)
{
    const QString resumed = textOf(call.body, "id");
    if (resumed.isEmpty())
        return;
    HeldOrders& held = heldOf(call);
    for (auto& [order, paid] : held.history)
        paid += order.id == resumed ? 1 : 0;
    std::erase_if(held.orders, [&](const HeldOrder& order) { return order.id == resumed; });
}

QByteArray heldOrderHistory(Shop& shop)
{
    QByteArray lines;
    for (Store& store : shop.stores) {
        for (const auto& [order, paid] : store.book<HeldOrders>(shop).history)
            lines += (order.id + u' ' + (order.key.isEmpty() ? QString("-") : order.key) + u' ' + store.id + u' '
                      + QString::number(paid))
                         .toUtf8()
                     + '\n';
    }
    return lines;
}

void serveHeldOrders(Router& router)
{
    router.get("/app/pos/transactions", list);
    router.get("/app/pos/transactions/detail/{id}", detail);
    router.remove("/app/pos/transactions/remove-bill/{id}", removeBill);
    router.post("/app/pos/discounts/voucher", voucher);
    router.get("/app/pos/components/exchange-items", exchangeItems);
}

} // namespace dg::sandbox
