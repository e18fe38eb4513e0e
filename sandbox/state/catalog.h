#pragma once

#include "base/json.h"

#include <QDate>
#include <QMap>

namespace dg::sandbox {

struct Named {
    QString id;
    QString name;
};

struct Unit {
    QString id;
    QString name;
    /// How many base units it holds.
    Decimal value = 1;
    /// For each of those base units; 0 where the variation's price applies.
    Decimal price;
};

/// One thing that can be sold. Prices, cost and stock count in base units.
struct Variation {
    QString id;
    QString productId;
    QString productName;
    /// "-" for the only one of its product.
    QString name = "-";
    QString sku;
    QString barcode;
    QString image;
    Named category;
    QString brandId;
    Decimal price;
    Decimal cost;
    Decimal taxRate;
    bool taxExclusive = false;
    std::vector<Unit> units;
    QString baseUnitId;
    QString saleUnitId;
    /// By customer level.
    QMap<QString, Decimal> levelPrices;
    bool stocked = true;
    Decimal stock;
    Decimal minStock;

    QString fullName() const { return name.isEmpty() || name == "-" ? productName : productName + u' ' + name; }
    /// The base unit for an id that is empty or unknown.
    Unit unit(const QString& unitId = {}) const;
};

struct PaymentMethod {
    QString id;
    QString name;
    Decimal fee;
    bool chargesFee = false;
    bool active = true;

    bool isCash() const
    {
        return name.contains("tunai", Qt::CaseInsensitive) || name.contains("cash", Qt::CaseInsensitive);
    }
};

/// A manual discount or an additional cost.
struct Adjustment {
    QString id;
    QString name;
    QString type;
    Decimal amount;
    std::optional<QString> endDate;
};

struct Rate {
    bool on = false;
    Decimal percent;
    /// The cashier may turn it off for a sale.
    bool switchable = true;
};

struct PosSettings {
    Rate tax;
    Rate service;
    bool levelPrices = false;
    QString cartOption = "join";
    int shiftCacheHours = 24;
};

/// What a store sells, and on which terms.
struct Catalog {
    /// To be raised with every change but one of stock.
    qint64 version = 1;
    /// To be raised with every change of stock.
    qint64 stockCursor = 1;
    std::vector<Variation> variations;
    PosSettings settings;
    std::vector<PaymentMethod> paymentMethods;
    std::vector<Adjustment> discounts;
    std::vector<Adjustment> additionalCosts;
    std::vector<Named> levels;
    /// In their wire form, since only the pricing engine reads them.
    Json promoRules = Json::array();

    /// Those in use, by name.
    std::vector<Named> categories() const;
};

struct Customer {
    QString id;
    QString name;
    QString phone;
    QString email;
    QString address;
    QString levelId;
    int points = 0;
    /// The walk-in customer.
    bool isDefault = false;
    QDate joined;
};

/// The entry with that id, or null.
template <class List>
auto* findById(List& list, const QString& id)
{
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry.id == id; });
    return found == list.end() ? nullptr : &*found;
}

/// The list of what `write` makes of each entry.
template <class List, class Write>
Json jsonList(const List& list, Write write)
{
    Json rows = Json::array();
    for (const auto& entry : list)
        rows.push_back(write(entry));
    return rows;
}

} // namespace dg::sandbox
