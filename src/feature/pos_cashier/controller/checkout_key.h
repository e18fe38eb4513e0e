#pragma once

#include "base/json_fwd.h"
#include "feature/pos_cashier/controller/saved_cart.h"
#include "repository/r_pos/model/checkout_model.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace dg {

/// The idempotency key of a sale or a held order: the same for a retry of an unchanged body, new for any other.
class CheckoutKey {
public:
    /// With version 4 UUIDs.
    CheckoutKey();
    explicit CheckoutKey(std::function<QString()> newId);

    QString keyFor(const Json& body);
    void reset();

private:
    std::function<QString()> newId_;
    std::optional<QString> key_;
    std::optional<QString> body_;
};

/// What the cashier chose for an attempt to pay.
struct PaymentChoice {
    PosPaymentModel method;
    /// In digits.
    QString amount;
};

/// What a payment of the cart has left behind. It lives with the cart, also in its saved form, so that a sale that the
/// service may have recorded without answering is never paid again under a new key, not even after a restart.
/// `CPosCashier` keeps one for paying and one for holding, and is the only one that changes them.
class PendingSale {
public:
    explicit PendingSale(CheckoutKey key = {}) : checkoutKey_(std::move(key)) {}

    /// The key of an attempt whose outcome is not known.
    const std::optional<QString>& key() const { return pendingKey_; }
    /// What that attempt paid with. A retry pays the same, since the service may answer it with the first try's sale.
    const std::optional<PaymentChoice>& paidWith() const { return choice_; }
    /// What that attempt sent, encoded, where it was kept.
    const std::optional<QString>& body() const { return body_; }
    /// The service refused to repeat the attempt, so its first try may stand. Only `reset` lets the cart be sent anew.
    bool isDisputed() const { return disputed_; }
    /// When the attempt first left, and the total that it was priced at, where that was given.
    const std::optional<QDateTime>& startedAt() const { return startedAt_; }
    const std::optional<QString>& total() const { return total_; }

    /// The key for paying the cart `cart` with `body`: that of the attempt without an outcome while the cart is the
    /// same, whatever was typed since; otherwise the checkout key's.
    QString keyFor(const Json& body, const QString& cart);
    /// Whether an attempt without an outcome is kept for the cart `cart`.
    bool isPendingFor(const QString& cart) const;
    /// Marks an attempt that is about to leave, before its outcome can be known. `body` keeps what it sends, and
    /// `total` the total that it was priced at. A repeat keeps the first try's.
    void begin(const QString& key, const QString& cart, std::optional<PaymentChoice> paidWith = {},
               std::optional<QString> body = {}, std::optional<QString> total = {});
    /// The attempt is being repeated as it was, so that a refusal may be for its first try.
    void repeating() { repeat_ = pendingKey_.has_value(); }
    /// The cart of the attempt, unchanged but for a member that was filled in, has the signature `after` now.
    void follow(const QString& before, const QString& after);
    /// The service has refused the attempt. A first try recorded nothing, and is forgotten. A repeat may have been
    /// refused because its first try was recorded, so its key stays and the attempt is disputed. Gives whether the
    /// attempt was forgotten.
    bool refused();
    /// Forgets the attempt and the checkout key: what is paid next goes under a new key.
    void reset();

    /// Nothing without an attempt to remember.
    std::optional<SavedAttempt> saved() const;
    /// Takes back what `saved` gave, for the restored cart whose signature is now `cart`.
    void restore(const std::optional<SavedAttempt>& saved, const QString& cart);

private:
    CheckoutKey checkoutKey_;
    std::optional<QString> pendingKey_;
    /// The cart's signature when the attempt began.
    std::optional<QString> pendingCart_;
    std::optional<PaymentChoice> choice_;
    std::optional<QString> body_;
    std::optional<QDateTime> startedAt_;
    std::optional<QString> total_;
    bool disputed_ = false;
    /// The attempt under way repeats one that may have reached the service.
    bool repeat_ = false;
};

} // namespace dg
