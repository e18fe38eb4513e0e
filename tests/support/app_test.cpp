/*
 * Runs the real application on a simulated clock, with fake plugins and the sandbox as its
 * service. `launch` builds a fresh application on storage that outlasts it, so a test can end the
 * program and start it again on the same data. Most actions finish in `settle`, which moves the
 * clock through the timers that fall due soon.
 */
#include "support/app_test.h"

#include "app/dagangora_app.h"
#include "feature/shared/c_main.h"
#include "plugins/receipt_printer/printer_manager.h"
#include "repository/r_auth/r_auth.h"
#include "repository/r_device/r_device.h"
#include "repository/r_main/r_main.h"
#include "ui/accessibility.h"

namespace dg::test {

AppTest::AppTest(sandbox::SandboxOptions options) : SandboxTest(std::move(options))
{
    service.shop().print = [this](const QString& line) { printed << line; };
    storage->values["dagangora.intro_seen"] = "1";
}

AppTest::~AppTest()
{
    // Faults are lifted before the program ends, so its last requests meet a service that answers.
    service.recover();
    quit();
    // The toolkit keeps the last answer for the next test.
    ui::setReduceMotion(false);
    ui::setTextScale(1);
    // The earlier callback holds this object, so it is replaced before the members that it writes
    // to are gone.
    service.shop().print = [](const QString&) {};
}

QWidget& AppTest::window() const
{
    return *app_;
}

void AppTest::settle()
{
    // What falls due soon, each at its own time: a typing delay, then the answer, then the slide of the page that it
    // opens. A longer wait, such as a retry, is the test's to reach.
    constexpr Duration soon = 600ms;
    idle();
    // The limit is fixed once, however many timers follow. With timers due at 300 ms, then 250 ms
    // later, then 200 ms later, the first two run at 300 and 550; the third would fall at 750 and
    // is left waiting.
    const Duration until = clock.steadyTime() + soon;
    while (const auto next = clock.nextTimer()) {
        if (clock.steadyTime() + *next > until)
            break;
        advance(*next);
    }
}

void AppTest::systemAsks(bool reduceMotion, double textScale)
{
    systemSettings->answer = {.reduceMotion = reduceMotion, .textScale = textScale};
    systemSettings->reload();
    // Before the launch there is no window to settle; the answer just waits for the program to
    // read it at its start.
    if (app_)
        settle();
}

void AppTest::launch()
{
    // The old program goes first, since the new one uses the same storage and folder.
    quit();
    const Plugins plugins{.connectivity = connectivity,
                          .secureStorage = storage,
                          .geolocation = geolocation,
                          .permissions = permissions,
                          .printerManager = std::make_shared<PrinterManager>(PrinterNetwork{.port = printer.port()}),
                          .urlLauncher = launcher,
                          .systemSettings = systemSettings};
    const QString origin = serviceOrigin();
    app_ = std::make_unique<DagangoraApp>(
        AppEnvironment{plugins, folder.path(), {origin, origin, origin + "/chat/", true}, folder.path()});
    app_->resize(1280, 820);
    app_->start();
    app_->show();
    app_->activateWindow();
    // Activation arrives from the window system some time later, and keyboard focus depends on it.
    waitUntil([this] { return app_->isActiveWindow(); });
    idle();
}

void AppTest::start()
{
    launch();
    // Longer than the 600 ms that `settle` covers, so the splash page's wait has to be passed
    // here.
    advance(2s);
    settle();
}

void AppTest::quit()
{
    idle();
    app_.reset();
    idle();
}

void AppTest::startInShop()
{
    launch();
    // Signs in through the repositories instead of the login pages. The session and its store are
    // in place before the shell opens, and the reset then replaces the splash page.
    const auto session = find<CMain>();
    const auto answer = await(find<RAuth>()->login({sandbox::demoEmail, sandbox::demoPassword}));
    await(session->startSession(*answer.token, *answer.detail));
    await(session->chooseStore(await(find<RMain>()->getStoreList({}, 1)).stores->front()));
    idle();
    Navigator::reset("/main/main");
    settle();
}

void AppTest::open(const QString& route, std::any argument)
{
    // Spawned and not awaited, so the test goes on while the page is open.
    spawn(Navigator::push(route, std::move(argument)));
    settle();
}

void AppTest::registerPrinter(bool autoPrint)
{
    await(find<RDevice>()->storeDevice(
        {.id = "printer", .ip = "127.0.0.1", .name = "Printer Kasir", .autoPrint = autoPrint}));
}

QString AppTest::receipt(std::size_t number)
{
    // Numbers start at 1. A 0 would end the wait at once and then index below the first receipt.
    waitUntil([&] { return printer.receipts.size() >= number; });
    return printer.receipts[number - 1].text;
}

QString AppTest::lastCode() const
{
    // A code is four to six digits at the end of a line. The last matching line is the newest;
    // with none, `value` gives an empty string and so does this method.
    static const QRegularExpression code(R"((\d{4,6})$)");
    return code.match(printed.filter(code).value(printed.filter(code).size() - 1)).captured(1);
}

} // namespace dg::test
