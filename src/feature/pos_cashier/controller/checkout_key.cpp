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

} // namespace dg
