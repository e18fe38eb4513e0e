/*
 * Keeps the receipt settings while they are edited, apart from the saved ones in `oMain`, and
 * starts loading them on init.
 */
#pragma once

#include "core/controllers/screen_controller.h"
#include "feature/shared/c_main.h"
#include "repository/r_settings/r_settings.h"
#include "ui/form.h"

namespace dg {

enum class StruckToggle { logo, name, address, email, phone };

class CStrukSetting final : public ScreenController {
public:
    void onInit() override { spawn(load()); }

    Task<> load();
    bool isOn(StruckToggle which) const;
    void toggle(StruckToggle which);
    void onChangeFooter(const QString& text);
    Task<bool> onSave();

    const std::shared_ptr<CMain> oMain = find<CMain>();
    /// As it is being edited.
    Observable<StoreStruckModel> struck;
    // Filled by `load`; what is typed reaches `struck` through `onChangeFooter`.
    TextController footer;
    Observable<Status> status;
    // Apart from `status`, so that a running or failed save does not count as a page that is not
    // loaded.
    Observable<Status> saveStatus;

private:
    std::shared_ptr<RSettings> rSettings_ = find<RSettings>();
};

} // namespace dg
