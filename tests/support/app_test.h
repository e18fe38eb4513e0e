#pragma once

#include "sandbox/printer.h"
#include "support/driver.h"
#include "support/fake_connectivity.h"
#include "support/fake_plugins.h"
#include "support/memory_storage.h"
#include "support/service_test.h"
#include "ui/controller.h"
#include "ui/navigator.h"

namespace dg {
class DagangoraApp;
}

namespace dg::test {

/// The real application in a window of 1280 by 820, against the sandbox.
class AppTest : public SandboxTest, public Driver {
public:
    void settle() override;

protected:
    explicit AppTest(sandbox::SandboxOptions options = {});
    ~AppTest() override;

    /// Starts the program on what the device holds, ending a running one first, and waits for the splash page to go.
    void start();
    /// The same, but it stays on the splash page.
    void launch();
    void quit();
    /// Starts signed in to the first store, in the main shell.
    void startInShop();
    /// Pushes a page, for a test that does not care about the way there.
    void open(const QString& route, std::any argument = {});
    /// Registers the sandbox's printer, as the printer pages would.
    void registerPrinter(bool autoPrint = false);
    /// The text of the printer's receipt of that number, counted from 1, once it has arrived.
    QString receipt(std::size_t number = 1);
    /// What the system asks of the program's look. The program reads it at start and at every change, as it reads
    /// the system's own; set through the toolkit instead, it would be overwritten by the system's at start.
    void systemAsks(bool reduceMotion, double textScale = 1);

    /// The newest one-time code that the sandbox has printed.
    QString lastCode() const;

    QWidget& window() const override;
    /// Where the program finds the service: the sandbox of this test, unless a test serves it from elsewhere.
    virtual QString serviceOrigin() const { return service.origin(); }

    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::shared_ptr<FakeConnectivity> connectivity = std::make_shared<FakeConnectivity>();
    std::shared_ptr<FakeGeolocation> geolocation = std::make_shared<FakeGeolocation>();
    std::shared_ptr<FakePermissions> permissions = std::make_shared<FakePermissions>();
    std::shared_ptr<FakeUrlLauncher> launcher = std::make_shared<FakeUrlLauncher>();
    std::shared_ptr<FakeSystemSettings> systemSettings = std::make_shared<FakeSystemSettings>();
    sandbox::Printer printer;
    /// The lines of the sandbox's output.
    QStringList printed;

private:
    std::unique_ptr<DagangoraApp> app_;
};

} // namespace dg::test
