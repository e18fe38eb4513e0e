#pragma once

#include "core/controllers/screen_controller.h"
#include "feature/shared/c_main.h"
#include "repository/r_auth/r_auth.h"

namespace dg {

/// Signs out, unless the outbox still holds sales that only this device has.
class CLogout final : public ScreenController {
public:
    /// Why signing out must wait, or nothing.
    Task<std::optional<QString>> blockReason();
    Task<> logout();

    Observable<Status> status;
    /// The number of unsent offline sales, -1 when the outbox cannot be read.
    std::function<Task<int>()> unsentOffline;

private:
    std::shared_ptr<RAuth> rAuth_ = find<RAuth>();
    std::shared_ptr<CMain> oMain_ = find<CMain>();
};

} // namespace dg
