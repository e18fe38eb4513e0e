#pragma once

#include "core/offline/pricing/promo_rule.h"

#include <span>

namespace dg {

struct PromoCartItem {
    QString variationId;
    QString productId;
    QString categoryId;
    QString brandId;
    /// Of one base unit.
    Decimal unitPrice;
    Decimal baseQty;
};

struct PromoLine {
    QString variationId;
    Decimal amount;
};

/// A promotion on the whole order.
struct PromoApplied {
    QString ruleId;
    /// "bundling" or "price".
    QString type;
    Decimal amount;
};

struct PromoResult {
    std::vector<PromoLine> productDiscounts;
    std::vector<PromoLine> multiPrices;
    std::vector<PromoApplied> orderLevel;
};

struct OfflinePromos {
    /// The promotions that a cart earns. The rules come in catalogue order, the items in cart order.
    static PromoResult check(std::span<const PromoRule> rules, std::span<const PromoCartItem> items,
                             const PromoCustomer& customer, const PromoClock& clock);
};

} // namespace dg
