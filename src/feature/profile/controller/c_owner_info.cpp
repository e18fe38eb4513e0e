/*
 * Saves the owner's name and passes the returned profile on to CMain, so other screens see it.
 */
#include "feature/profile/controller/c_owner_info.h"

#include "core/widget/w_snack_bar.h"

namespace dg {

Task<bool> COwnerInfo::onSave()
{
    if (status->isLoading() || !formKey.validate())
        co_return false;
    const auto message = co_await submit(status, save({.name = name.trimmed()}));
    if (!message)
        co_return false;
    WSnackBar::show(message->value_or("Profil diperbarui"), WSnackBarType::success);
    co_return true;
}

Task<std::optional<QString>> COwnerInfo::save(EnUpdateProfileParam param)
{
    const auto answer = co_await rAuth_->updateProfile(std::move(param));
    // Without a detail in the answer the held user stays unchanged, yet the save still counts as
    // done.
    if (answer.detail)
        co_await oMain_->updateUser(*answer.detail);
    co_return answer.message.plain();
}

} // namespace dg
