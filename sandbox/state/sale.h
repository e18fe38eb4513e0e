#pragma once

#include "sandbox/state/catalog.h"

#include <QDateTime>

namespace dg::sandbox {

struct SaleLine {
    QString variationId;
    QString productId;
    QString name;
    Named category;
    Unit unit;
    /// In that unit.
    Decimal qty;
    /// Price and cost are those of one base unit.
    Decimal price;
    Decimal cost;
    Decimal discount;
    Decimal tax;
    /// After the line's discount, and with its tax.
    Decimal subtotal;

    /// At the catalogue's price.
    static SaleLine of(const Variation& variation, const Decimal& qty, const QString& unitId = {});

    Decimal baseQty() const { return qty * unit.value; }
};

struct Payment {
    PaymentMethod method;
    /// What was handed over, before the change.
    Decimal amount;
};

struct Sale {
    QString id;
    QString number;
    /// The idempotency key, or the client id of a sale that was made offline.
    QString key;
    QDateTime time;
    QString shiftId;
    Named cashier;
    std::optional<Named> customer;
    std::vector<SaleLine> lines;
    Decimal subtotal;
    Decimal discount;  // the manual one
    Decimal automatic; // promotions on the whole order
    Decimal voucher;
    Decimal tax;
    Decimal service;
    Decimal additional;
    Decimal shipping;
    Decimal paymentFee;
    Decimal total;
    std::vector<Payment> payments;
    bool voided = false;
    /// The body that first came with the key, and how many repeats of the key came with another.
    QByteArray request;
    int otherBodies = 0;

    Decimal paid() const;
    Decimal change() const { return std::max(paid() - total, Decimal()); }
    Decimal due() const { return std::max(total - paid(), Decimal()); }
};

struct Shift {
    QString id;
    Named cashier;
    QDateTime opened;
    std::optional<QDateTime> closed;
    Decimal openingCash;
    /// As counted.
    Decimal closingCash;
    Decimal cashIn;
    Decimal expenses;
};

} // namespace dg::sandbox
