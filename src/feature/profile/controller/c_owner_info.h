#pragma once

#include "core/controllers/screen_controller.h"
#include "feature/shared/c_main.h"
#include "repository/r_auth/r_auth.h"
#include "ui/form.h"

namespace dg {

class COwnerInfo final : public ScreenController {
public:
    Task<bool> onSave();

    FormKey formKey;
    /// Filled once: a later change of the user does not overwrite what is being typed.
    TextController name{find<CMain>()->user() ? find<CMain>()->user()->name.orEmpty() : QString()};
    Observable<Status> status;

private:
    Task<std::optional<QString>> save(EnUpdateProfileParam param);

    std::shared_ptr<RAuth> rAuth_ = find<RAuth>();
    std::shared_ptr<CMain> oMain_ = find<CMain>();
};

} // namespace dg
