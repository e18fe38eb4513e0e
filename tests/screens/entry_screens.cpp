/*
 * Captures the splash page, sign-in, the choice of store and the one-time code; a fault marked
 * once() fails a single request, so that a retry can succeed.
 */
#include "screens/screen_test.h"

namespace dg::test {

TEST_F(Screens, Splash)
{
    launch();
    shoot();
}

TEST_F(Screens, SignInAndStore)
{
    start();
    shoot();
    click("login.submit");
    shoot("errors");

    fill("login.email", sandbox::demoEmail);
    service.inject(Fault::status("/settings/stores", 500).once());
    fill("login.password", QString(sandbox::demoPassword) + '\n');
    advance(5s);
    shoot("error");
    click("Coba lagi");
    shoot();
    fill("chooseStore.search", "apotek\n");
    shoot("empty");
}

TEST_F(Screens, OneTimeCode)
{
    // Set before the start, so that signing in with the right details leads to the code page and
    // not to the stores.
    service.shop().accounts.front().verified = false;
    start();
    fill("login.email", sandbox::demoEmail);
    fill("login.password", QString(sandbox::demoPassword) + '\n');
    shoot("sent");
    type("1234");
    shoot();
}

TEST_F(Screens, OneTimeCodeNotSent)
{
    service.inject(Fault::status("/forget-password/ask-code", 500).once());
    start();
    click("Lupa kata sandi?");
    fill("forget.email", sandbox::demoEmail);
    click("forget.submit");
    shoot("unsent");
}

} // namespace dg::test
