#pragma once

#include "base/json_fwd.h"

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

/// What a payment of the cart has left behind. It lives with the cart, also in its saved form, so that a sale that the
/// service may have recorded without answering is never paid again under a new key, not even after a restart.
struct PendingSale {
    CheckoutKey checkoutKey;
    /// The key of an attempt whose outcome is not known, and the cart's signature then.
    std::optional<QString> pendingKey;
    std::optional<QString> pendingCart;

    /// The key for paying the cart `cart` with `body`: that of the attempt without an outcome while the cart is the
    /// same, whatever was typed since; otherwise the checkout key's.
    QString keyFor(const Json& body, const QString& cart);
    /// Marks an attempt that is about to leave, before its outcome can be known.
    void begin(const QString& key, const QString& cart);
    /// The service has refused the attempt: it recorded nothing under that key.
    void refused();
    void reset();

    /// Null without an attempt to remember.
    Json toJson() const;
    /// Takes back what `toJson` gave, for the restored cart whose signature is now `cart`.
    void restore(const Json& saved, const QString& cart);
};

} // namespace dg
