#pragma once

#include "repository/r_pos/model/pricing_preview_result.h"

namespace dg {

struct EnPreviewLine {
    /// The cart line's own key. A sale does not carry it.
    QString key;
    /// Of the variation.
    QString id;
    QString productId;
    /// In the line's unit.
    QString qty;
    std::optional<QString> unit;
    /// The line of a held bill that this one was resumed from.
    std::optional<QString> bill;

    Json toJson() const;
    bool operator==(const EnPreviewLine&) const = default;
};

/// An item that is taken for points.
struct EnExchange {
    QString id;
    int qty = 1;
    /// For display only.
    std::optional<QString> name;

    Json toJson() const;
    bool operator==(const EnExchange&) const = default;
};

/// What the receipt of an offline sale says about one cart line.
struct OfflineReceiptLine {
    QString name;
    int qty = 0;
    std::optional<QString> unit;

    bool operator==(const OfflineReceiptLine&) const = default;
};

/// A cart with its checkout options, to be priced and then sold. Money is decimal text.
struct EnPricingPreviewParam {
    std::vector<EnPreviewLine> items;
    std::optional<QString> customerId;
    bool hold = false;
    /// The held bill that is being resumed.
    std::optional<QString> billId;
    std::optional<bool> tax;
    std::optional<bool> service;
    std::optional<QString> shipping;
    std::optional<QString> discountId;
    std::optional<QString> additionalId;
    std::optional<QString> voucherCode;
    std::vector<EnExchange> exchanges;
    QStringList declined;
    std::optional<QString> paymentMethodId;
    std::optional<QString> amount; // what was paid

    Json toJson() const;
    /// The body of the sale: the request, with the unit prices that it was quoted.
    Json toSaleJson(const PricingPreviewResult& result) const;
    /// Equal for two requests exactly when they ask the same.
    QString signature() const;
    QStringList lineKeys() const;
    /// With this amount paid, and with this method unless none is given.
    EnPricingPreviewParam copyWith(QString paidAmount, std::optional<QString> methodId = {}) const;

    bool operator==(const EnPricingPreviewParam&) const = default;
};

} // namespace dg
