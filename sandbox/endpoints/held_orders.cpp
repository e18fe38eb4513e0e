/*
 * Holds carts for later payment, lists them, and takes them off again when they are paid or
 * removed. The state is one HeldOrders for each store, with the open orders, a history that never
 * shrinks, and the keys already used. An order enters through holdOrder and leaves through
 * settleHeldOrders or removeBill. The first two have no route here: they are called with a sale
 * body by the code that received it.
 */
#include "sandbox/endpoints/answers.h"
#include "sandbox/endpoints/endpoints.h"
#include "sandbox/state/checkout.h"

namespace dg::sandbox {
namespace {

/// A cart that the cashier keeps on the service to pay later.
struct HeldOrder {
    QString id;
    QString number;
    // The key of the latest request that held or continued the order, empty if that request had
    // none.
    QString key;
    Sale sale;
};

/// An order as it was first held, with the number of sales that paid it.
struct PastOrder {
    // A copy made when the order is first held; continuing the order later does not change it.
    HeldOrder order;
    int paid = 0;
};

// What the three containers share is the order's id. Each order in the open list is also in the
// history, which settling and repeats rely on when they use past() without a null check.
struct HeldOrders {
    HeldOrders(Shop&, Store&) {}

    HeldOrder* find(const QString& id)
    {
        // Finds open orders only; null also means that the order was closed. The pointer must not
        // be used after close().
        const auto found = std::ranges::find(orders, id, &HeldOrder::id);
        return found == orders.end() ? nullptr : &*found;
    }

    PastOrder* past(const QString& id)
    {
        const auto found = std::ranges::find(history, id, [](const PastOrder& one) { return one.order.id; });
        return found == history.end() ? nullptr : &*found;
    }

    /// Paid, or removed: off the list, while its key is still known.
    void close(const QString& id)
    {
        std::erase_if(orders, [&](const HeldOrder& order) { return order.id == id; });
    }

    /// The open ones.
    std::deque<HeldOrder> orders;
    // Only goes up, also when orders are closed, so an id or number is not given out twice.
    int serial = 0;
    /// Each order ever held.
    std::vector<PastOrder> history;
    /// The order that each key held or continued, also once it is closed: a repeat answers with it.
    QHash<QString, QString> byKey;
};

HeldOrders& heldOf(const Call& call)
{
    return call.store().book<HeldOrders>(call.shop);
}

// Unlike its namesake in the shared answers, this one has no "total" key.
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
    // New orders are added at the end, so walking backwards shows the newest first. The reference
    // matches in part and in either case: "d-00" finds "HOLD-0003".
    for (const HeldOrder& order : heldOf(call).orders | std::views::reverse)
        if (ref.isEmpty() || order.number.contains(ref, Qt::CaseInsensitive))
            shown.push_back(&order);
    return call.page("transactions", shown, [](const HeldOrder* order) { return billJson(*order); });
}

/// The order's own line ids, which a sale that takes it back names.
QString lineId(const HeldOrder& order, std::size_t index)
{
    // Counts from one: the first line of order "s1-hold-3" is "s1-hold-3-1". The id is worked out
    // from the position and not stored, so detail and settleHeldOrders must both use this function
    // to agree.
    return order.id + "-" + QString::number(index + 1);
}

Json headerJson(const HeldOrder& order)
{
    const Sale& sale = order.sale;
    Json header{{"id", order.id},
                {"no_ref", order.number},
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
    return header;
}

Response detail(const Call& call)
{
    const HeldOrder* order = heldOf(call).find(call.id);
    if (!order)
        throw Refusal{404, "Pesanan tidak ditemukan."};
    const Sale& sale = order->sale;
    Json items = Json::array();
    for (std::size_t k = 0; k < sale.lines.size(); ++k) {
        const SaleLine& line = sale.lines[k];
        // A variation that has left the catalog gives null; its line is still shown, without stock
        // and units.
        const Variation* variation = findById(call.store().catalog.variations, line.variationId);
        Json item{{"bill", lineId(*order, k)},        {"id", line.variationId},  {"name", line.name},
                  {"product_id", line.productId},     {"qty", Number(line.qty)}, {"price", Number(line.price)},
                  {"subtotal", Number(line.subtotal)}};
        if (variation) {
            item["stock"] = stockJson(*variation);
            item["unit"] = unitTreeJson(*variation, line.unit.id);
        }
        items.push_back(std::move(item));
    }
    return Json{{"status", true}, {"details", headerJson(*order)}, {"items", items}};
}

Response removeBill(const Call& call)
{
    auto& held = heldOf(call);
    // Checked first because close() says nothing when the id is unknown. Afterwards the order is
    // still in the history, with its paid count unchanged.
    if (!held.find(call.id))
        throw Refusal{404, "Pesanan tidak ditemukan."};
    held.close(call.id);
    return done("Pesanan berhasil dihapus.");
}

Response voucher(const Call& call)
{
    // Spaces around the code and its case do not matter: " hemat5 " is accepted.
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
    // A repeated key answers with the order it held, as that order stands now, and changes nothing.
    const QString known = key.isEmpty() ? QString() : held.byKey.value(key);
    // An unused key gives an empty text here, and the request is then handled as a new one.
    const HeldOrder* order = known.isEmpty() ? nullptr : held.find(known);
    // The key's order is closed, so the answer comes from the history, which shows it as first
    // held.
    if (!known.isEmpty() && !order)
        order = &held.past(known)->order;
    // At this point an order is set only for a repeated key. The setting is itself the status to
    // refuse with, and zero means that repeats are answered.
    if (order && call.shop.holdAnswers.refuseRepeats != 0)
        throw Refusal{call.shop.holdAnswers.refuseRepeats, "Idempotency-Key sudah dipakai."};
    if (!order) {
        // Built before anything is changed, so a body that is refused here uses up no serial and
        // leaves a resumed order as it was.
        Sale sale = saleOf(call.store(), call.body, call.shop.now(), {call.account().id, call.account().name});
        // An id that is empty, unknown or already closed finds nothing, and the cart is then held
        // as a new order.
        HeldOrder* resumed = held.find(textOf(call.body, "id"));
        if (resumed) {
            // Replaces the key on the order only. The earlier key stays in byKey and still leads
            // to this order.
            resumed->key = key;
            resumed->sale = std::move(sale);
        } else {
            const int serial = ++held.serial;
            // Serial 3 in store "s1" gives the id "s1-hold-3" and the number "HOLD-0003". Adding
            // at the end of a deque does not move its elements, so the pointer stays good for the
            // answer below.
            resumed =
                &held.orders.emplace_back(HeldOrder{.id = call.store().id + "-hold-" + QString::number(serial),
                                                    .number = "HOLD-" + QString::number(serial).rightJustified(4, '0'),
                                                    .key = key,
                                                    .sale = std::move(sale)});
            held.history.push_back({.order = *resumed});
        }
        // An empty key is not remembered; otherwise all requests without one would count as
        // repeats of each other.
        if (!key.isEmpty())
            held.byKey.insert(key, resumed->id);
        order = resumed;
    }
    Json answer = done("Pesanan berhasil disimpan.");
    if (call.shop.holdAnswers.namesOrder)
        answer["details"] = headerJson(*order);
    return answer;
}

void settleHeldOrders(Shop& shop, Store& store, const Json& body)
{
    HeldOrders& held = store.book<HeldOrders>(shop);
    // The request's own "id", or a line that names a line of the order: an offline sale keeps only the latter.
    QSet<QString> named;
    if (const QString resumed = textOf(body, "id"); !resumed.isEmpty())
        named.insert(resumed);
    QSet<QString> lines;
    for (const Json& item : objectsOf(member(body, "items")))
        if (const QString bill = textOf(item, "bill"); !bill.isEmpty())
            lines.insert(bill);
    // Only collects the ids, since closing an order here would erase from the list being walked.
    // One matching line is enough to settle the whole order. As a set, the ids also count an order
    // once when both its own id and several of its lines are named.
    for (const HeldOrder& order : held.orders)
        for (std::size_t k = 0; k < order.sale.lines.size(); ++k)
            if (lines.contains(lineId(order, k)))
                named.insert(order.id);
    for (const QString& id : named) {
        // Ids that are not on this store's open list are passed over, so a sale that names an
        // order already closed changes nothing.
        if (!held.find(id))
            continue;
        // Counted before closing; this is what tells a paid order from a removed one in the
        // history.
        ++held.past(id)->paid;
        held.close(id);
    }
}

QByteArray heldOrderHistory(Shop& shop)
{
    QByteArray lines;
    for (Store& store : shop.stores) {
        HeldOrders& held = store.book<HeldOrders>(shop);
        // The key printed is the one that the order was first held with. Being open is looked up
        // now, so an order held without a key and then removed reads "s1-hold-3 - s1 0 closed".
        for (const auto& [order, paid] : held.history)
            lines += (order.id + u' ' + (order.key.isEmpty() ? QString("-") : order.key) + u' ' + store.id + u' '
                      + QString::number(paid) + (held.find(order.id) ? " open" : " closed"))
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
