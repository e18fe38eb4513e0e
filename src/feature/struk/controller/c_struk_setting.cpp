/*
 * Loads a store's receipt settings into an editable copy, flips its switches, takes in the footer
 * text and saves the whole. Edits touch only `struck`; the settings held by `oMain` follow after a
 * successful save.
 */
#include "feature/struk/controller/c_struk_setting.h"

#include "core/widget/w_snack_bar.h"

namespace dg {
namespace {

// Returns a reference, so `isOn` reads and `toggle` writes through the same mapping. `phone`
// leaves the switch for the last return, which gives every path a result.
std::optional<bool>& flagOf(StoreStruckModel& struck, StruckToggle which)
{
    switch (which) {
    case StruckToggle::logo: return struck.logoStruck;
    case StruckToggle::name: return struck.nameStruck;
    case StruckToggle::address: return struck.addressStruck;
    case StruckToggle::email: return struck.emailStruck;
    case StruckToggle::phone: break;
    }
    return struck.phoneStruck;
}

} // namespace

Task<> CStrukSetting::load()
{
    const auto storeId = oMain->storeId();
    if (!storeId) {
        status = Status::error("Pilih toko terlebih dahulu.");
    } else if (const auto answer = co_await track(status, rSettings_->getStruck(*storeId))) {
        struck = *answer;
        footer = answer->footerText.orEmpty();
    }
}

bool CStrukSetting::isOn(StruckToggle which) const
{
    StoreStruckModel current = struck();
    // A flag that was never set compares unequal to true, so it counts as off and its first toggle
    // turns it on.
    return flagOf(current, which) == true;
}

void CStrukSetting::toggle(StruckToggle which)
{
    // `on` is captured before the update begins, so the old value decides the new one.
    struck.update([which, on = isOn(which)](StoreStruckModel& edited) { flagOf(edited, which) = !on; });
}

void CStrukSetting::onChangeFooter(const QString& text)
{
    struck.update([&](StoreStruckModel& edited) { edited.footerText = text; });
}

Task<bool> CStrukSetting::onSave()
{
    const auto storeId = oMain->storeId();
    // Without a successful load `struck` holds only defaults, and saving those would overwrite the
    // store's real settings. A second tap during a save ends here too.
    if (!storeId || saveStatus->isLoading() || !status->isSuccess())
        co_return false;
    const auto answer = co_await submit(saveStatus, rSettings_->updateStruck(*storeId, struck()));
    if (!answer)
        co_return false;
    // The store may have changed meanwhile, and its receipts are its own.
    if (oMain->setting() && oMain->storeId() == storeId)
        oMain->setting.update([this](std::optional<SettingPosModel>& setting) { setting->storeStruck = struck(); });
    WSnackBar::show(answer->message.value_or("Pengaturan struk tersimpan"), WSnackBarType::success);
    co_return true;
}

} // namespace dg
