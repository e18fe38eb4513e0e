/*
 * Checks and saves a new customer, falling back to the offline catalog when the server cannot be
 * reached. onSave validates, runs store under saveStatus and hands over only on success.
 */
#include "feature/customer/controller/c_customer_add.h"

#include "core/network/server_status.h"
#include "core/offline/offline_catalog.h"
#include "core/utils/validator.h"
#include "core/widget/w_snack_bar.h"
#include "feature/shared/c_main.h"

namespace dg {

std::optional<QString> CCustomerAdd::validateEmail(const QString& email)
{
    // Blank input passes, as the email is optional.
    return email.trimmed().isEmpty() ? std::nullopt : Validation::email(email);
}

std::optional<QString> CCustomerAdd::validateNik(const QString& nik)
{
    // Only the length is tested; an empty value passes.
    if (nik.isEmpty() || nik.size() == nikLength)
        return std::nullopt;
    return "NIK harus 16 digit";
}

EnCreateCustomerParam CCustomerAdd::param() const
{
    return {.name = nameText.trimmed(),
            .gender = gender(),
            .phone = phoneText.filled(),
            .email = emailText.filled(),
            .nik = nikText.filled(),
            .address = addressText.filled()};
}

Task<bool> CCustomerAdd::onSave()
{
    // The order matters: a second tap during a save stops first, and param is read only after the
    // form is valid.
    if (saveStatus->isLoading() || !formKey.validate() || !co_await submit(saveStatus, store(param())))
        co_return false;
    handOver(true, savedAfterLeaving);
    co_return true;
}

Task<> CCustomerAdd::store(EnCreateCustomerParam customer)
{
    // Read first: by the time a request has timed out, another store may have been chosen.
    const auto storeId = find<CMain>()->storeId();
    auto answer = co_await attempt(rCrm_->createCustomer(customer));
    if (answer) {
        WSnackBar::show(answer->message.value_or("Pelanggan ditambahkan"), WSnackBarType::success);
        co_return;
    }
    // Tried only for an unreachable server with a known store; a refusal by the server is never
    // kept offline.
    const bool isKept = storeId && isServerUnreachable(answer.error)
                        && co_await attempt(find<OfflineCatalog>()->createOfflineCustomer(
                            *storeId, *customer.name, customer.phone, customer.email));
    // Thrown on so that submit sees the original failure.
    if (!isKept)
        std::rethrow_exception(answer.error);
    WSnackBar::show("Pelanggan disimpan di HP dan dikirim saat server kembali.");
}

} // namespace dg
