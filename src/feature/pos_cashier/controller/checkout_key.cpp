#include "feature/pos_cashier/controller/checkout_key.h"

#include "base/deliberate_faults.h"
#include "base/json.h"
#include "base/random.h"

namespace dg {

CheckoutKey::CheckoutKey() : CheckoutKey(randomUuid) {}

CheckoutKey::CheckoutKey(std::function<QString()> newId) : newId_(std::move(newId)) {}

QString CheckoutKey::keyFor(const Json& body)
{
    const QString text = QString::fromUtf8(dumpJson(body));
    if (key_ && body_ == text)
        return *key_;
    key_ = "mob-" + newId_();
    body_ = text;
    return *key_;
}

void CheckoutKey::reset()
{
    key_.reset();
    body_.reset();
}

QString PendingSale::keyFor(const Json& body, const QString& cart)
{
    if (isPendingFor(cart))
        return *pendingKey;
    return checkoutKey.keyFor(body);
}

bool PendingSale::isPendingFor(const QString& cart) const
{
    return pendingKey && pendingCart == cart;
}

void PendingSale::follow(const QString& before, const QString& after)
{
    if (isPendingFor(before))
        pendingCart = after;
}

void PendingSale::begin(const QString& key, const QString& cart, std::optional<PaymentChoice> paidWith)
{
    repeat_ = pendingKey == key;
    if (!repeat_ || !choice)
        choice = std::move(paidWith);
    pendingKey = key;
    pendingCart = cart;
}

bool PendingSale::refused()
{
    if (repeat_ && !deliberateFaults.refusalSellsAgain) {
        disputed = true;
        return false;
    }
    pendingKey.reset();
    pendingCart.reset();
    choice.reset();
    disputed = false;
    return true;
}

void PendingSale::reset()
{
    checkoutKey.reset();
    pendingKey.reset();
    pendingCart.reset();
    choice.reset();
    disputed = false;
    repeat_ = false;
}

std::optional<SavedAttempt> PendingSale::saved() const
{
    if (!pendingKey)
        return std::nullopt;
    SavedAttempt saved{.key = *pendingKey};
    if (choice)
        saved.choice = SavedChoice{.method = choice->method, .amount = choice->amount};
    if (disputed)
        saved.disputed = true;
    return saved;
}

void PendingSale::restore(const std::optional<SavedAttempt>& saved, const QString& cart)
{
    // The saved cart is the one that was being paid: it was written before the attempt left.
    if (!saved || !saved->key)
        return;
    std::optional<PaymentChoice> paidWith;
    // A choice that cannot be read must not cost the key: the retry then pays with what is chosen anew.
    if (const auto kept = flat(saved->choice); kept && kept->method && kept->amount)
        paidWith = PaymentChoice{.method = *kept->method, .amount = *kept->amount};
    pendingKey.reset();
    begin(*saved->key, cart, std::move(paidWith));
    disputed = flat(saved->disputed).value_or(false);
}

} // namespace dg
