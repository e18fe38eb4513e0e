#include "feature/pos_cashier/controller/checkout_key.h"

#include "base/clock.h"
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
        return *pendingKey_;
    return checkoutKey_.keyFor(body);
}

bool PendingSale::isPendingFor(const QString& cart) const
{
    return pendingKey_ && pendingCart_ == cart;
}

void PendingSale::follow(const QString& before, const QString& after)
{
    if (isPendingFor(before))
        pendingCart_ = after;
}

void PendingSale::begin(const QString& key, const QString& cart, std::optional<PaymentChoice> paidWith,
                        std::optional<QString> body, std::optional<QString> total)
{
    repeat_ = pendingKey_ == key;
    if (!repeat_ || !choice_)
        choice_ = std::move(paidWith);
    if (!repeat_ || !body_)
        body_ = std::move(body);
    if (!repeat_ || !startedAt_)
        startedAt_ = Clock::now();
    if (!repeat_ || !total_)
        total_ = std::move(total);
    pendingKey_ = key;
    pendingCart_ = cart;
}

bool PendingSale::refused()
{
    if (repeat_ && !deliberateFaults.refusalSellsAgain) {
        disputed_ = true;
        return false;
    }
    pendingKey_.reset();
    pendingCart_.reset();
    choice_.reset();
    body_.reset();
    startedAt_.reset();
    total_.reset();
    disputed_ = false;
    return true;
}

void PendingSale::reset()
{
    checkoutKey_.reset();
    pendingKey_.reset();
    pendingCart_.reset();
    choice_.reset();
    body_.reset();
    startedAt_.reset();
    total_.reset();
    disputed_ = false;
    repeat_ = false;
}

std::optional<SavedAttempt> PendingSale::saved() const
{
    if (!pendingKey_)
        return std::nullopt;
    SavedAttempt saved{.key = *pendingKey_};
    if (choice_)
        saved.choice = SavedChoice{.method = choice_->method, .amount = choice_->amount};
    if (disputed_)
        saved.disputed = true;
    if (body_)
        saved.body = *body_;
    if (startedAt_)
        saved.at = *startedAt_;
    if (total_)
        saved.total = *total_;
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
    // A body that cannot be read only costs its repeat as it was sent; the key stays.
    std::optional<QString> body = saved->body.plain();
    try {
        if (body && !parseJson(body->toUtf8()).is_object())
            body.reset();
    } catch (const JsonError&) {
        body.reset();
    }
    pendingKey_.reset();
    begin(*saved->key, cart, std::move(paidWith), std::move(body), flat(saved->total));
    // A cart saved before its attempts kept their time has none to tell.
    startedAt_ = flat(saved->at);
    disputed_ = flat(saved->disputed).value_or(false);
}

} // namespace dg
