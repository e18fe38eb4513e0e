#pragma once

#include "base/json.h"
#include "core/offline/pricing/offline_promos.h"

#include <map>
#include <memory>

namespace dg {

struct OfflineCartItem {
    QString key;
    QString variationId;
    /// In the line's own unit.
    Decimal qty;
    QString unitId;
};

/// A cart by its ids. An empty id means none.
struct OfflineCart {
    std::vector<OfflineCartItem> items;
    PromoCustomer customer;
    QString discountId;
    QString additionalId;
    QString paymentMethodId;
    Decimal paid;
    Decimal shipping;
    /// The cashier's switches, which count only where the store allows them.
    bool tax = false;
    bool service = false;
};

/// What a cart is priced from, in the form in which the service sends it.
struct PricingCatalog {
    const Json& settings;
    const Json& discounts;
    const Json& additionalCosts;
    const Json& paymentMethods;
    std::span<const PromoRule> rules;
    /// By id; at least those of the cart.
    const std::map<QString, std::shared_ptr<const Json>>& variations;
};

struct OfflineLine {
    QString key;
    QString variationId;
    QString productId;
    QString categoryId;
    QString brandId;
    QString unitId;
    Decimal qty;
    Decimal unitValue = 1;
    /// Of one base unit, like the next two. 0 leaves the price to them.
    Decimal unitPrice;
    Decimal sellPrice;
    std::optional<Decimal> levelPrice;
    Decimal taxRate;
    bool exclusive = false;
};

struct OfflineRate {
    bool on = false;
    Decimal percent;
};

struct OfflineAdjustment {
    bool percent = false;
    Decimal amount;
};

struct OfflinePricingInput {
    std::vector<OfflineLine> lines;
    std::span<const PromoRule> rules;
    PromoCustomer customer;
    QDateTime at;
    bool levelPrices = false;
    OfflineRate tax;
    OfflineRate service;
    OfflineAdjustment discount;
    OfflineAdjustment additional;
    Decimal shipping;
    Decimal paymentFee;
};

struct OfflineLineQuote {
    QString key;
    QString variationId;
    Decimal qty;
    Decimal unitValue;
    Decimal baseQty;
    /// Of one base unit.
    Decimal unitPrice;
    /// The same after promotions and with the line's own tax.
    Decimal netUnitPrice;
    /// The line's own, which its subtotal includes.
    Decimal tax;
    Decimal subtotal;
};

struct OfflineQuote {
    std::vector<OfflineLineQuote> lines;
    /// The sum of `applied`.
    Decimal automatic;
    std::vector<PromoApplied> applied;
    Decimal subtotal;
    Decimal discount;
    Decimal tax;
    Decimal service;
    Decimal additional;
    Decimal shipping;
    Decimal paymentFee;
    Decimal total;
};

/// The cart names something that the catalogue does not hold.
struct OfflinePricingRefusal : std::runtime_error {
    OfflinePricingRefusal(const QString& kind, const QString& id)
        : runtime_error(("OfflinePricingRefusal(" + kind + u' ' + id + u')').toStdString()), kind(kind), id(id)
    {}

    /// "product", "unit", "discount", "additional" or "payment_method".
    QString kind;
    QString id;
};

/// Prices a cart as the service does, in exact decimals.
struct OfflinePricing {
    /// Throws `OfflinePricingRefusal`, or what `quote` throws.
    static OfflineQuote fromCatalog(const OfflineCart& cart, const PricingCatalog& catalog, const QDateTime& at);
    /// Throws `std::invalid_argument` for a unit that holds nothing.
    static OfflineQuote quote(const OfflinePricingInput& input);

    /// Whole amounts that add up to `total`, by largest remainder.
    static std::vector<Decimal> apportion(const std::vector<Decimal>& amounts, const Decimal& total);
    static Decimal paymentFee(const Decimal& fee, const Decimal& paid, bool service);

    /// Exact where the digits end, else cut after 16 places.
    static Decimal divide(const Decimal& dividend, const Decimal& divisor);
    static Decimal percentOf(const Decimal& rate, const Decimal& base) { return divide(rate * base, 100); }
    /// As the service stores a unit price.
    static Decimal column(const Decimal& value) { return value.rounded(4); }
    /// A number or its text; 0 for anything unreadable.
    static Decimal parse(const Json& value);
};

} // namespace dg
