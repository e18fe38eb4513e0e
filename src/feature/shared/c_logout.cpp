#include "feature/shared/c_logout.h"

#include "core/offline/offline_lock.h"
#include "core/widget/w_snack_bar.h"

namespace dg {

Task<std::optional<QString>> CLogout::blockReason()
{
    const int count = co_await (unsentOffline ? unsentOffline() : OfflineLock::unsent());
    if (count == 0)
        co_return std::nullopt;
    co_return OfflineLock::message(count, "keluar");
}

Task<> CLogout::logout()
{
    if (status->isLoading())
        co_return;
    status = Status::loading();
    auto reason = co_await attempt(blockReason());
    if (!reason) {
        // The outbox could not be asked: better to stay signed in than to lose what it holds.
        status = Status::error(messageOf(reason.error));
        WSnackBar::show(status->message(), WSnackBarType::danger);
        co_return;
    }
    if (*reason) {
        status = Status::error(**reason);
        WSnackBar::show(*reason, WSnackBarType::warning);
        co_return;
    }
    // Signing out on this device must not wait for the service: without it the session ends all the same.
    auto answer = co_await attempt(rAuth_->logout());
    const QString message = answer ? answer->message.orEmpty() : "Anda sudah keluar dari perangkat ini.";
    co_await oMain_->clearSession();
    status = Status::success();
    WSnackBar::show(message, WSnackBarType::success);
    oMain_->toSessionStart();
}

} // namespace dg
