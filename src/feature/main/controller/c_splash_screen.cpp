#include "feature/main/controller/c_splash_screen.h"

#include "base/clock.h"
#include "feature/auth/auth_route.h"
#include "feature/main/main_route.h"

namespace dg {
namespace {

constexpr Duration minimumDelay = 2s;
constexpr Duration restoreDelay = 50ms;

} // namespace

Task<SessionStart> CSplashScreen::start()
{
    const auto shownLongEnough = delay(minimumDelay);
    // The keyring's library loads on the first read: let the splash page be on the screen before that. The page stays
    // for longer than this anyway.
    co_await delay(restoreDelay);
    const SessionStart start = (co_await attempt(oMain_->restore())).value.value_or(SessionStart::login);
    co_await shownLongEnough;

    // A session that ended meanwhile has already led to the sign-in page, where the user may be typing: only a user who
    // has not seen the introduction is led on from there.
    if (isClosed()) {
        const auto routes = Navigator::routes();
        const bool isSigningIn = routes.size() == 1 && routes.front()->name() == AuthRoute::login;
        if (start != SessionStart::onboarding || !isSigningIn)
            co_return start;
    }
    switch (start) {
    case SessionStart::onboarding: MainRoute::toOnBoarding(); break;
    case SessionStart::login: AuthRoute::toLogin(); break;
    case SessionStart::chooseStore: MainRoute::toChooseStore(true); break;
    case SessionStart::main: MainRoute::toMain(); break;
    }
    co_return start;
}

} // namespace dg
