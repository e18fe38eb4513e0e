// Times the real program from its start to its first scanned line, on a device that holds a session, the big shop's
// catalogue and an open shift: with the service there, down, and taking requests without ever answering.
//
// It runs in a network of its own, where the sandbox can have the port that the program is built for, and with a
// private keyring, so that nothing of the user's is read or written:
//     unshare --user --map-root-user --net scripts/with-keyring FOLDER bench-start-shop FOLDER RUNS [VARIATIONS]
// It prints one line for each start: the case and its milliseconds. Given VARIATIONS, it times only the start with
// the service down, where the scan is answered from the checked offline.db.

#include "app/dagangora_app.h"
#include "bench/start/timed_start.h"
#include "bench/support/big_shop.h"
#include "core/offline/offline_catalog.h"
#include "feature/shared/c_main.h"
#include "plugins/receipt_printer/printer_manager.h"
#include "plugins/secure_storage/system_secure_storage.h"
#include "repository/r_auth/r_auth.h"
#include "repository/r_main/r_main.h"
#include "repository/r_pos/r_pos.h"
#include "sandbox/shop.h"
#include "support/environment.h"
#include "support/fake_connectivity.h"
#include "support/fake_plugins.h"
#include "ui/locator.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTimer>

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <iostream>

namespace dg::bench {
namespace {

using namespace std::chrono_literals;

/// A new network has its loopback down.
void raiseLoopback()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    const bool raised = fd >= 0 && ::ioctl(fd, SIOCGIFFLAGS, &request) == 0
                        && (request.ifr_flags |= IFF_UP, ::ioctl(fd, SIOCSIFFLAGS, &request) == 0);
    if (fd >= 0)
        ::close(fd);
    if (!raised)
        throw std::runtime_error("the loopback could not be raised: run this in a network of its own");
}

void spin(Duration duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

template <class T>
T await(const Task<T>& task)
{
    while (task.isRunning())
        spin(5ms);
    return task.result();
}

/// The sandbox on the program's own port, with the big shop.
class Service {
public:
    Service(const QString& folder, const BigShop& shop)
    {
        const QString catalog = folder + "/catalog.json";
        QFile file(catalog);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(shop.toJson().dump())) < 0)
            throw std::runtime_error("the catalogue could not be written");
        file.close();
        const QString origin = BuildConfig::current().serviceOrigin;
        process_.start(QCoreApplication::applicationDirPath() + "/dagangora-sandbox",
                       {"--port", origin.section(u':', -1), "--catalog", catalog});
        while (!process_.readAllStandardOutput().contains("listening on"))
            if (!process_.waitForReadyRead(60'000))
                throw std::runtime_error("the sandbox did not start");
    }
    ~Service() { stop(); }

    /// POST /sandbox/COMMAND.
    void control(const QString& command)
    {
        QNetworkAccessManager network;
        const std::unique_ptr<QNetworkReply> reply(
            network.post(QNetworkRequest(BuildConfig::current().serviceOrigin + "/sandbox/" + command), QByteArray()));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (reply->error() != QNetworkReply::NoError)
            throw std::runtime_error("the sandbox refused " + command.toStdString());
    }

    void stop()
    {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

/// Signs in, chooses the store, downloads its catalogue and opens a shift, as a cashier's first day does, and leaves
/// it all where the program keeps it.
void prepareDevice(const QString& supportDirectory)
{
    const auto storage = systemSecureStorage({.name = "Dagangora Sandbox", .folder = supportDirectory + "/secrets"});
    await(storage->write("dagangora.intro_seen", "1"));
    const Plugins plugins{.connectivity = std::make_shared<test::FakeConnectivity>(),
                          .secureStorage = storage,
                          .geolocation = std::make_shared<test::FakeGeolocation>(),
                          .permissions = std::make_shared<test::FakePermissions>(),
                          .printerManager = std::make_shared<PrinterManager>(PrinterNetwork{.port = 9}),
                          .urlLauncher = std::make_shared<test::FakeUrlLauncher>()};
    {
        DagangoraApp app(AppEnvironment{plugins, supportDirectory});
        app.resize(1280, 820);
        app.start();
        app.show();
        spin(2500ms);
        const auto session = find<CMain>();
        const auto answer = await(find<RAuth>()->login({sandbox::demoEmail, sandbox::demoPassword}));
        await(session->startSession(*answer.token, *answer.detail));
        await(session->chooseStore(await(find<RMain>()->getStoreList({}, 1)).stores->front()));
        await(find<OfflineCatalog>()->refresh(*session->storeId()));
        await(find<RPos>()->openShift("100000"));
        await(session->loadShift());
        if (session->shiftState() != ShiftState::open)
            throw std::runtime_error("the shift did not open");
        spin(500ms);
    }
    spin(500ms);
    Locator::clear();
}

void copyFolder(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    if (QProcess::execute("cp", {"-a", from, to}) != 0)
        throw std::runtime_error("the device could not be copied");
}

} // namespace
} // namespace dg::bench

int main(int argc, char** argv)
try {
    using namespace dg;
    using namespace dg::bench;
    const auto application = test::makeApplication(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 && arguments.size() != 4)
        throw std::runtime_error("usage: bench-start-shop FOLDER RUNS [VARIATIONS]");
    const QString folder = arguments[1];
    const int runs = arguments[2].toInt();
    const bool sized = arguments.size() == 4;
    raiseLoopback();

    BigShop shop;
    if (sized)
        shop.variations = arguments[3].toInt();
    // The program's folder under the data home, as it finds it.
    const QString prepared = folder + "/prepared";
    const QString device = folder + "/device";
    Service service(folder, shop);
    prepareDevice(prepared + "/Dagangora/sandbox");

    const Json scanned = shop.toJson()["products"][7];
    const QStringList scan{QString::fromStdString(scanned["barcode"].get<std::string>()),
                           QString::fromStdString(scanned["product_name"].get<std::string>())};
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", device);
    const auto measure = [&](const char* name) {
        for (int run = 0; run < runs; ++run) {
            copyFolder(prepared, device);
            const double time = timeToFrameReached("bench-first-scan", scan, environment);
            std::cout << name << ' ' << time << std::endl;
        }
    };
    if (!sized) {
        measure("online");
        service.control("silent");
        measure("silent");
        service.control("up");
    }
    service.stop();
    measure("offline");
    return 0;
} catch (const std::exception& error) {
    std::cerr << "bench-start-shop: " << error.what() << '\n';
    return 1;
}
