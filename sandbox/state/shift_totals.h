#pragma once

#include "sandbox/state/sale.h"

namespace dg::sandbox {

struct Store;

/// What the sales of one shift add up to. Voided ones count as returns and as nothing else.
struct ShiftTotals {
    /// A product in one unit, or a payment method.
    struct Line {
        QString name;
        QString category;
        QString unit;
        Decimal qty;
        Decimal subtotal;
    };

    ShiftTotals(const Store& store, const Shift& shift);

    Decimal sales;
    Decimal discount;
    Decimal returned;
    Decimal tax;
    Decimal service;
    Decimal additional;
    Decimal shipping;
    Decimal paymentFee;
    /// By every method, after the change.
    Decimal received;
    Decimal cashInHand;
    std::vector<Line> products;
    std::vector<Line> returns;
    std::vector<Line> payments;

private:
    void add(const Sale& sale);
};

} // namespace dg::sandbox
