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

/// What a payment of the cart has left behind. It lives with the cart, so that a sale that the service may have
/// recorded without answering is never paid again under a new key.
struct PendingSale {
    CheckoutKey checkoutKey;
    /// The key of an attempt that found the service unreachable, and the cart's signature then.
    std::optional<QString> pendingKey;
    std::optional<QString> pendingCart;

    void reset()
    {
        checkoutKey.reset();
        pendingKey.reset();
        pendingCart.reset();
    }
};

} // namespace dg
