#include "feature/pos_cashier/controller/checkout_key.h"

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
    if (pendingKey && pendingCart == cart)
        return *pendingKey;
    return checkoutKey.keyFor(body);
}

void PendingSale::begin(const QString& key, const QString& cart)
{
    pendingKey = key;
    pendingCart = cart;
}

void PendingSale::refused()
{
    pendingKey.reset();
    pendingCart.reset();
}

void PendingSale::reset()
{
    checkoutKey.reset();
    refused();
}

Json PendingSale::toJson() const
{
    return pendingKey ? Json{{"key", *pendingKey}} : Json();
}

void PendingSale::restore(const Json& saved, const QString& cart)
{
    // The saved cart is the one that was being paid: it was written before the attempt left.
    if (const auto key = saved.find("key"); saved.is_object() && key != saved.end() && key->is_string())
        begin(QString::fromStdString(key->get<std::string>()), cart);
}

} // namespace dg
