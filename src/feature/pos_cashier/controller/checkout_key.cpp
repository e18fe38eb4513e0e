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

Json PendingSale::toJson() const
{
    if (!pendingKey)
        return {};
    Json saved{{"key", *pendingKey}};
    if (choice)
        saved["choice"] = {{"method", choice->method.toJson()}, {"amount", choice->amount}};
    if (disputed)
        saved["disputed"] = true;
    return saved;
}

void PendingSale::restore(const Json& saved, const QString& cart)
{
    // The saved cart is the one that was being paid: it was written before the attempt left.
    const auto key = saved.is_object() ? saved.find("key") : saved.end();
    if (!saved.is_object() || key == saved.end() || !key->is_string())
        return;
    std::optional<PaymentChoice> paidWith;
    try {
        const Json& kept = saved.at("choice");
        paidWith = PaymentChoice{.method = PosPaymentModel::fromJson(kept.at("method")),
                                 .amount = QString::fromStdString(kept.at("amount").get<std::string>())};
    } catch (const std::exception&) {
        // A choice that cannot be read must not cost the key: the retry then pays with what is chosen anew.
        paidWith.reset();
    }
    pendingKey.reset();
    begin(QString::fromStdString(key->get<std::string>()), cart, std::move(paidWith));
    const auto flag = saved.find("disputed");
    disputed = flag != saved.end() && flag->is_boolean() && flag->get<bool>();
}

} // namespace dg
