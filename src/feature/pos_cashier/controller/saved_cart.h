#pragma once

#include "base/latest.h"
#include "base/shared.h"
#include "base/task.h"
#include "repository/r_pos/entities/en_pos_cart.h"
#include "repository/r_pos/model/checkout_model.h"

#include <QDateTime>

namespace dg {

class CMain;

// Carts already on the disk must load, so some members of the saved cart are read more kindly than a record's.

/// What an attempt to pay was paid with.
struct SavedChoice {
    Field<"method", PosPaymentModel> method;
    Field<"amount", QString> amount;
    DG_RECORD(SavedChoice);
};

/// An attempt to pay or to hold the cart whose outcome is not known. Its key must survive whatever else is damaged.
struct SavedAttempt {
    Field<"key", QString> key;
    Field<"choice", IfReadable<SavedChoice>> choice;
    /// Written only when true.
    Field<"disputed", IfReadable<bool>> disputed;
    /// What a hold sent, encoded: its repeat must send the same, whatever the cart became since.
    Field<"body", QString> body;
    /// When the attempt first left, and the total that it was priced at: the cashier finds its held order by them.
    Field<"at", IfReadable<QDateTime>> at;
    Field<"total", IfReadable<QString>> total;
    DG_RECORD(SavedAttempt);
};

/// The cart of one store as the `PosCart` row of main.db holds it.
struct SavedCart {
    Field<"lines", std::vector<IfObject<EnPosCart>>> lines;
    Field<"parent_bill_id", OrNull<QString>> parentBillId;
    Field<"customer", IfObject<CustomerModel>> customer;
    Field<"tax_on", bool> taxOn;
    Field<"service_on", bool> serviceOn;
    Field<"shipping", QString> shipping;
    Field<"pending_sale", IfReadable<SavedAttempt>> pendingSale;
    Field<"pending_hold", IfReadable<SavedAttempt>> pendingHold;
    DG_RECORD(SavedCart);

    /// The lines that were objects.
    std::vector<EnPosCart> cartLines() const;
};

/// A saved cart as the cashier takes it over: member by member, first the customer, the bill, the switches and the
/// shipping, then the lines and the attempts. A member that cannot be read ends it; those before it are kept.
struct SavedCartReading {
    SavedCart cart;
    bool whole = true;

    static SavedCartReading of(const Json& document);
};

/// The current store's saved cart: written after the cart's changes, read back when the cashier starts.
class SavedCartStore final : public Shared {
public:
    explicit SavedCartStore(std::shared_ptr<CMain> oMain);

    /// Nothing without a store, a row, or an object in it, or where the file cannot be read.
    Task<std::optional<SavedCartReading>> read();
    /// Deletes the row instead where the cart has no lines and resumes no bill. A storage failure is dropped, since an
    /// ordinary save is made again soon; with `surely` it is thrown, and the cart is written even when a later save
    /// has begun.
    Task<> save(SavedCart cart, bool surely = false);
    /// Also makes the saves under way stale. A storage failure is dropped.
    Task<> remove();

private:
    const std::shared_ptr<CMain> oMain_;
    /// An older save never lands after a newer one.
    Latest saves_;
};

} // namespace dg
