#pragma once

#include "base/json_fwd.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace dg {

struct PricingPreviewLine {
    QString key;
    QString unitPrice;
    QString subtotal;

    bool operator==(const PricingPreviewLine&) const = default;
};

/// A discount or a promotion that took effect.
struct PricingApplied {
    QString discountId;
    QString type;
    std::optional<QString> amount;
    /// Each like "Teh Melati x2".
    QStringList gifts;

    bool operator==(const PricingApplied&) const = default;
};

/// The price of a cart, from the service or from the local engine. All money is decimal text.
struct PricingPreviewResult {
    std::vector<PricingPreviewLine> lines;
    QString subtotal = "0";
    QString discount = "0"; // the manual one
    QString tax = "0";
    QString service = "0";
    QString total = "0";
    QString automatic = "0"; // promotions on the whole order
    QString voucher = "0";
    QString exchange = "0";
    QString additional = "0";
    QString shipping = "0";
    QString paymentFee = "0";
    QString rounding = "0";
    std::vector<PricingApplied> applied;
    std::optional<QString> voucherName;
    bool offline = false;
    std::optional<QString> offlineNote;

    /// The answer's lines are paired by position with `keys`, those of the request's lines.
    static PricingPreviewResult fromJson(const Json& answer, const QStringList& keys);

    /// Null where the cart line was not priced.
    const PricingPreviewLine* line(const QString& key) const;

    bool operator==(const PricingPreviewResult&) const = default;
};

} // namespace dg
