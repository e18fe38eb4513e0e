/*
 * Keeps the state of the code page, from the first request, sent as soon as the page opens, to the
 * check of the typed code.
 */
#pragma once

#include "base/clock.h"
#include "core/controllers/screen_controller.h"
#include "feature/shared/otp_param.h"
#include "repository/r_auth/r_auth.h"
#include "ui/form.h"

namespace dg {

class COTPMain final : public ScreenController {
public:
    void onInit() override { spawn(requestCode()); }
    // The timer's callback writes to this controller, so it must not tick on after the page has
    // closed.
    void onClose() override { timer_.stop(); }

    Task<> requestCode();
    Task<bool> onSave();

    // Opened without an argument, the page works with a default param.
    const VOTPMainParam param = route()->argument<VOTPMainParam>().value_or(VOTPMainParam());
    FormKey formKey;
    TextController code;
    Observable<Status> sendStatus;
    Observable<Status> verifyStatus;
    /// Until a resend is offered.
    Observable<std::chrono::seconds> remaining;

private:
    Task<std::optional<QString>> send();
    void startCountdown();

    std::shared_ptr<RAuth> rAuth_ = find<RAuth>();
    Timer timer_;
};

} // namespace dg
