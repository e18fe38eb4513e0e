#pragma once

#include "base/decimal.h"
#include "base/json_fwd.h"

#include <QDateTime>

#include <vector>

// The service defines these rules, and the till must reach its results to the rupiah. So dates, times and ids are
// compared as texts, as it compares them.

namespace dg {

/// The value of the text's numeric prefix; 0 where it has none.
Decimal phpNumber(const QString& text);

/// Whether a comma-separated list holds `needle`, in any letter case. Blanks count.
bool findInSet(const QString& needle, const QString& list);

/// The shop's clock, which is UTC+7 wherever the device stands.
struct PromoClock {
    explicit PromoClock(const QDateTime& at);

    /// "2026-03-06"
    QString today;
    /// "19:30"
    QString hm;
    /// "Fri"
    QString day;
};

/// Empty where there is none.
struct PromoCustomer {
    QString id;
    QString levelId;
};

struct PromoRuleItem {
    QString id;
    QString productId;
    QString variationId;
    QString categoryId;
    QString brandId;
    QString customerId;
    /// "product", "category" or "brand".
    QString subject;
    QString productName;
    Decimal qty;

    static PromoRuleItem fromJson(const Json& json);
};

struct PromoRule {
    QString id;
    /// "product", "multiprice", "bundling" or "custom".
    QString type;
    QString name;
    QString customType;
    /// "fix" or "percentase".
    QString amountType;
    QString customerOption;
    Decimal amount;
    Decimal threshold;
    QString levels;
    QString startDate;
    QString endDate;
    QString day;
    QString startTime;
    QString endTime;
    /// The amount applies in multiples.
    bool kelipatan = false;
    /// 0 means none, here and in `minPrice`.
    Decimal cap;
    Decimal minPrice;
    qint64 createdAt = 0;
    std::vector<PromoRuleItem> items;

    static PromoRule fromJson(const Json& json);
    /// One for each object of the list.
    static std::vector<PromoRule> listFromJson(const Json& json);

    bool started(const PromoClock& clock) const;
    bool timeRefused(const PromoClock& clock) const;
    bool customerRefused(const PromoCustomer& customer) const;
    bool admitsLevel(const PromoCustomer& customer) const;
    Decimal capped(const Decimal& value) const { return cap.sign() > 0 ? std::min(value, cap) : value; }

    std::vector<const PromoRuleItem*> bySubject(const QString& subject) const;
    /// The components of a bundle.
    std::vector<const PromoRuleItem*> bundling() const { return bySubject("product"); }
};

} // namespace dg
