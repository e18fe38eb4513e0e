/*
 * Loads the store's detail as JSON, copies four values into the form and writes them back over
 * that same JSON on saving. Saving therefore needs a successful load first.
 */
#include "feature/profile/controller/c_store_info.h"

#include "core/widget/w_snack_bar.h"

namespace dg {
namespace {

// Top-level keys that body() removes before the detail is sent back.
constexpr const char* gatewayKeys[] = {"payment_online", "payment_method", "xenplatform",
                                       "xendit_secret",  "xendit_public",  "xendit_callback"};

} // namespace

Task<> CStoreInfo::load()
{
    const auto storeId = oMain_->storeId();
    if (!storeId) {
        status = Status::error("Pilih toko terlebih dahulu");
        co_return;
    }
    // On failure the fields and the earlier detail are left as they were.
    if (auto loaded = co_await track(status, fetch(*storeId))) {
        detail = *loaded;
        name = textOf(*detail, "name");
        address = textOf(*detail, "address");
        phone = textOf(*detail, "phone");
        email = textOf(*detail, "email");
    }
}

Task<Json> CStoreInfo::fetch(QString storeId)
{
    co_return co_await rSettings_->getStoreDetail(std::move(storeId));
}

Json CStoreInfo::body() const
{
    // Works on a copy, so detail keeps every key as loaded.
    Json map = detail ? *detail : Json::object();
    for (const char* key : gatewayKeys)
        map.erase(key);
    map["name"] = name.trimmed();
    map["address"] = address.trimmed();
    map["phone"] = phone.trimmed();
    map["email"] = email.trimmed();
    return map;
}

Task<bool> CStoreInfo::onSave()
{
    const auto storeId = oMain_->storeId();
    if (saving() || !storeId || !detail || !formKey.validate())
        co_return false;
    saving = true;
    auto answer = co_await attempt(rSettings_->updateStore(*storeId, body()));
    // Cleared before the answer is examined, so a failed save can be tried again.
    saving = false;
    if (!answer) {
        WSnackBar::show(messageOf(answer.error), WSnackBarType::danger);
        co_return false;
    }
    WSnackBar::show(answer->message.value_or("Info toko diperbarui"), WSnackBarType::success);
    co_return true;
}

// Counts without outer blanks: " Abc " has 3 characters and is refused.
std::optional<QString> CStoreInfo::validateName(const QString& value)
{
    return value.trimmed().size() < 4 ? std::optional<QString>("Nama toko minimal 4 karakter") : std::nullopt;
}

std::optional<QString> CStoreInfo::validateAddress(const QString& value)
{
    return value.trimmed().size() < 20 ? std::optional<QString>("Alamat minimal 20 karakter") : std::nullopt;
}

} // namespace dg
