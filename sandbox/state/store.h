#pragma once

#include "sandbox/state/sale.h"

#include <any>
#include <deque>
#include <map>
#include <typeindex>

namespace dg::sandbox {

struct Shop;

struct ReceiptSettings {
    bool logo = false;
    bool name = true;
    bool address = true;
    bool phone = true;
    bool email = false;
    QString footer = "Terima kasih sudah berbelanja";
};

/// In the order of recording. The past joins it at the front when `Store::sales` or `Store::shifts` is first called,
/// so that a test that reads no report does not pay for it.
struct Ledger {
    std::deque<Sale> sales;
    std::deque<Shift> shifts;
    /// Where the past ends that is still to be made up.
    std::optional<QDateTime> pastUntil;
    /// No day of the past has this many sales.
    int lastNumber = 100;
};

struct Store {
    // Every store stands on the same spot, where a development build places the device.
    static constexpr double latitude = -6.9175;
    static constexpr double longitude = 107.6191;
    static constexpr int radius = 100;

    QString id;
    QString ownerId;
    QString name;
    QString email;
    QString phone;
    QString address;
    bool isDefault = false;
    ReceiptSettings receipt;
    Catalog catalog;
    std::deque<Customer> customers;
    /// To be raised with every change of `customers`.
    qint64 customersVersion = 1;
    Ledger ledger;

    /// All of them, oldest first.
    std::deque<Sale>& sales();
    std::deque<Shift>& shifts();
    /// Null while none is open.
    Shift* openShift();
    /// The sale that was recorded with this key, or null.
    Sale* saleWithKey(const QString& key);

    /// Numbers the sale and lowers the stock. One that names no shift joins the open one.
    Sale& record(Sale sale);
    /// Puts the sale's goods back.
    void voidSale(Sale& sale);
    void changeStock(const QString& variationId, const Decimal& change);

    /// State that only one group of endpoints knows, made as `Book(shop, store)` on first use.
    template <class Book>
    Book& book(Shop& shop)
    {
        std::any& slot = books[typeid(Book)];
        if (!slot.has_value())
            slot.emplace<Book>(shop, *this);
        return std::any_cast<Book&>(slot);
    }

    std::map<std::type_index, std::any> books;
};

/// Gives the sale the id and the number that follow from its store, its day and its serial.
void numberSale(Sale& sale, const Store& store, int serial);

} // namespace dg::sandbox
