/*
 * Holds the content of a receipt as plain values, apart from any printer. saleReceipt fills it
 * from a sale, and the settings in `struck` travel with the data so that a layout can tell which
 * parts to show.
 */
#pragma once

#include "repository/r_pos/model/setting_pos_model.h"
#include "repository/r_report/model/sale_detail_model.h"

namespace dg {

struct EnReceiptItem {
    QString name;
    Number qty;
    std::optional<QString> unit;
    // An empty amount means that the sale gave none, which is not the same as zero.
    std::optional<Number> price;
    std::optional<Number> subtotal;
    std::optional<Number> discount;
};

struct EnReceiptPayment {
    QString name;
    std::optional<Number> amount;
};

/// What a receipt says, before it is laid out for a printer.
struct EnReceiptData {
    QString storeName;
    std::optional<QString> storeAddress;
    std::optional<QString> storeEmail;
    std::optional<QString> storePhone;
    StoreStruckModel struck;
    QString number;
    // Set to the start of 1970 when the sale has no date.
    QDateTime date;
    std::optional<QString> cashier;
    std::optional<QString> customer;
    std::vector<EnReceiptItem> items;
    std::optional<Number> subtotal;
    std::optional<Number> tax;
    std::optional<Number> service;
    std::optional<Number> shipping;
    std::optional<Number> additional;
    std::optional<Number> discount;
    // Comes from the `automatic` part of the sale's discount, while `discount` takes its total.
    std::optional<Number> orderDiscount;
    std::optional<Number> voucher;
    std::optional<Number> total;
    std::optional<Number> change;
    std::vector<EnReceiptPayment> payments;
};

/// `fallbackPayments` stand in where the sale lists none.
EnReceiptData saleReceipt(const SaleDetailResponseModel& sale, const StoreStruckModel& struck,
                          std::vector<EnReceiptPayment> fallbackPayments = {});

} // namespace dg
