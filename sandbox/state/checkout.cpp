/*
 * Prices a request body with the offline pricing engine and makes a sale of the result. cartOf
 * reads the body into a cart, and price hands that to the engine with the store's terms in their
 * wire form. quoteOf stops there, while saleOf goes on to copy the quote into a Sale. The store is
 * only read: the sale comes back without an id, number, key or shift.
 */
#include "sandbox/state/checkout.h"

#include "sandbox/router.h"
#include "sandbox/state/catalog_json.h"

namespace dg::sandbox {
namespace {

QString idUnder(const Json& body, std::string_view key)
{
    return textOf(member(body, key), "id");
}

OfflineCart cartOf(const Store& store, const Json& body)
{
    const Json& payment = member(body, "payment_information");
    OfflineCart cart{.discountId = idUnder(body, "discount"),
                     .additionalId = idUnder(body, "additional"),
                     .paymentMethodId = textOf(payment, "payment_methode"),
                     .paid = decimalOf(member(payment, "amount")),
                     .shipping = decimalOf(member(body, "shipping")),
                     .tax = isTrue(member(body, "tax")),
                     .service = isTrue(member(body, "service"))};
    // The level comes from the store's record and not from the body. An unknown customer is not
    // refused; the cart then simply has none.
    if (const Customer* customer = findById(store.customers, idUnder(body, "customer")))
        cart.customer = {customer->id, customer->levelId};
    for (const Json& item : objectsOf(member(body, "items"))) {
        cart.items.push_back(
            {textOf(item, "key"), textOf(item, "id"), decimalOf(member(item, "qty")), textOf(item, "unit")});
        // A quantity that is missing or unreadable was read as 0 by decimalOf, so it is refused
        // here too.
        if (cart.items.back().qty.sign() <= 0)
            refuseField("items", "Jumlah produk harus lebih dari 0.");
    }
    return cart;
}

OfflineQuote price(const Store& store, const OfflineCart& cart, const QDateTime& at)
{
    // Only the variations in the cart are converted. An unknown id gets no entry and is left for
    // the engine to refuse.
    std::map<QString, std::shared_ptr<const Json>> variations;
    for (const OfflineCartItem& item : cart.items) {
        if (const Variation* variation = findById(store.catalog.variations, item.variationId))
            variations[item.variationId] = std::make_shared<const Json>(variationJson(*variation));
    }
    const Json terms = termsJson(store);
    try {
        return OfflinePricing::fromCatalog(cart,
                                           {terms["store"], terms["discounts"], terms["additional_costs"],
                                            terms["payment_methods"], PromoRule::listFromJson(terms["promo_rules"]),
                                            variations},
                                           at);
    } catch (const OfflinePricingRefusal& refusal) {
        // Turns the engine's kind of refusal into a message for the cashier: "unit" becomes
        // "Satuan tidak ditemukan." with status 422.
        const QMap<QString, QString> labels{{"product", "Produk"},
                                            {"unit", "Satuan"},
                                            {"discount", "Diskon"},
                                            {"additional", "Biaya tambahan"},
                                            {"payment_method", "Metode pembayaran"}};
        throw Refusal{422, labels[refusal.kind] + " tidak ditemukan."};
    }
}

} // namespace

OfflineQuote quoteOf(const Store& store, const Json& body, const QDateTime& at)
{
    return price(store, cartOf(store, body), at);
}

Sale saleOf(const Store& store, const Json& body, const QDateTime& at, const Named& cashier)
{
    const OfflineCart cart = cartOf(store, body);
    // Only a sale needs items; quoteOf passes an empty cart on to the engine.
    if (cart.items.empty())
        refuseField("items", "Keranjang masih kosong.");
    const OfflineQuote quote = price(store, cart, at);

    // The amounts are taken from the quote and not added up again, so a sale agrees with a preview
    // of the same body at the same time.
    Sale sale{.time = at,
              .cashier = cashier,
              .subtotal = quote.subtotal,
              .discount = quote.discount,
              .automatic = quote.automatic,
              .tax = quote.tax,
              .service = quote.service,
              .additional = quote.additional,
              .shipping = quote.shipping,
              .paymentFee = quote.paymentFee,
              .total = quote.total};
    if (const Customer* customer = findById(store.customers, cart.customer.id))
        sale.customer = Named{customer->id, customer->name};
    // Records what was handed over, which may exceed the total; Sale::change derives the rest.
    // Without a known method there is no payment, and Sale::paid gives 0.
    if (const PaymentMethod* method = findById(store.catalog.paymentMethods, cart.paymentMethodId))
        sale.payments = {{*method, cart.paid}};
    // Pairs the lines with the cart's items by index, so the quote must keep their order and
    // number.
    for (std::size_t k = 0; k < quote.lines.size(); ++k) {
        const OfflineLineQuote& quoted = quote.lines[k];
        // The lookup is dereferenced untested, which relies on the engine quoting only variations
        // that price gave it from this same catalogue.
        SaleLine line =
            SaleLine::of(*findById(store.catalog.variations, quoted.variationId), quoted.qty, cart.items[k].unitId);
        // Replaces the catalogue figures that SaleLine::of has set with those of the quote.
        line.price = quoted.unitPrice;
        line.tax = quoted.tax;
        line.subtotal = quoted.subtotal;
        // The line's discount is worked out backwards. For 2 at 10,000 with a tax of 1,980 and a
        // subtotal of 19,980 it is 20,000 + 1,980 - 19,980 = 2,000. It never goes below 0.
        line.discount = std::max((line.price * quoted.baseQty).rounded() + line.tax - line.subtotal, Decimal());
        sale.lines.push_back(std::move(line));
    }
    return sale;
}

} // namespace dg::sandbox
