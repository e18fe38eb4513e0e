/*
 * Starts the session check once the page is ready, and leads on from its result.
 */
#pragma once

#include "feature/shared/c_main.h"
#include "ui/controller.h"

namespace dg {

class CSplashScreen final : public Controller {
public:
    void onReady() override { spawn(start()); }
    Task<SessionStart> start();

private:
    std::shared_ptr<CMain> oMain_ = find<CMain>();
};

} // namespace dg
