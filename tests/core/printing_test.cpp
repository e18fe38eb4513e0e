/*
 * Prints over real local sockets to a sandbox printer and checks which bytes arrive and which
 * failures the caller sees. A job goes from printReceipt() or printTestPage() to the
 * PrinterService registered with the locator, then through the transport to the printer's port.
 * The printer to use comes from a Registry held in memory, which tests fill or break. Sending may
 * finish before the printer has taken everything in, so arrivals are read through receipt(), which
 * waits.
 */
#include "core/printer/en_printer_note.h"
#include "core/printer/print_receipt.h"
#include "core/printer/printer_service.h"
#include "repository/r_device/r_device.h"
#include "sandbox/printer.h"
#include "support/service_test.h"
#include "ui/locator.h"

#include <QBuffer>

namespace dg::test {
namespace {

const QString cannotConnect = "Gagal menyambungkan ke perangkat";

// Stands in for the stored printers. Tests set devices and broken directly, and the writing
// methods do nothing.
struct Registry final : RDevice {
    Task<std::vector<DeviceModel>> getDevices() override
    {
        // The co_return below makes this a coroutine, so the failure reaches whoever awaits the
        // task, not the call itself.
        if (broken)
            throw DatabaseFailure();
        co_return devices;
    }
    Task<> storeDevice(DeviceModel) override { return ready(); }
    Task<> updateDevice(DeviceModel) override { return ready(); }
    Task<> deleteDevice(DeviceModel) override { return ready(); }

    std::vector<DeviceModel> devices;
    bool broken = false;
};

class Printing : public SandboxTest {
protected:
    // Members are built before this body runs, so registry is already set.
    Printing() { put<RDevice>(registry); }

    static std::shared_ptr<PrinterService> serviceFor(quint16 port)
    {
        const auto manager = std::make_shared<PrinterManager>(PrinterNetwork{.port = port});
        return std::make_shared<PrinterService>(std::make_shared<ThermalPrinterTransport>(manager));
    }

    const sandbox::Printer::Receipt& receipt(std::size_t index)
    {
        waitUntil([&] { return printer.receipts.size() > index; });
        return printer.receipts[index];
    }

    // Must stay above printing, whose initializer asks it for the port.
    sandbox::Printer printer;
    std::shared_ptr<PrinterService> printing = put<PrinterService>(serviceFor(printer.port()));
    std::shared_ptr<Registry> registry = std::make_shared<Registry>();
    DeviceModel device{.id = "1", .ip = "127.0.0.1", .paperSize = PaperSizeModel::mm80};
    ReceiptJob job{.content = [](const StoreStruckModel& struck) {
        return EnReceiptData{.storeName = "Toko Sari", .struck = struck, .total = 35000};
    }};
};

TEST_F(Printing, OverlappingPrintsArriveWholeEachOnItsOwnConnection)
{
    // This print has no address to go to. Its failure must not hold up the two prints queued after
    // it, nor count as a connection.
    const auto failing = printing->print({.id = "no address"}, "lost");
    const auto first = printTestPage(device);
    // Changed while the first page may still be waiting. That page must keep the 80 mm it was
    // asked for.
    device.paperSize = PaperSizeModel::mm58;
    await(printTestPage(device));
    await(first);

    EXPECT_EQ(failureOf(failing).message, cannotConnect);
    EXPECT_EQ(receipt(0).bytes, EnPrinterNote::test(PaperSizeModel::mm80));
    EXPECT_EQ(receipt(1).bytes, EnPrinterNote::test(PaperSizeModel::mm58));
    EXPECT_EQ(printer.connections, 2);
}

TEST_F(Printing, ConnectingWaitsForTheReceiptThatIsBeingPrinted)
{
    const auto first = printTestPage(device);
    // Asked for during a print. If it replaced the connection at once, the page would arrive cut
    // off.
    await(printing->connect(device));
    await(first);
    EXPECT_EQ(receipt(0).bytes, EnPrinterNote::test(PaperSizeModel::mm80));
}

TEST_F(Printing, APrinterThatIsOffOrOnBluetoothCannotBeConnected)
{
    const DeviceModel bluetooth{.id = "2", .name = "RPP02", .btAddress = "00:11", .type = DeviceTypeModel::bluetooth};
    // Connecting works while the printer is on, so the failures that follow come from the device
    // type and from switching off.
    await(printing->connect(device));
    EXPECT_EQ(failureOf<DeviceFailure>(printing->connect(bluetooth)).message, cannotConnect);

    printer.switchOff();
    EXPECT_EQ(failureOf<DeviceFailure>(printTestPage(device)).message, cannotConnect);
}

TEST_F(Printing, BytesThatDoNotLeaveAreNotReportedAsSent)
{
    QTcpServer stuck;
    ASSERT_TRUE(stuck.listen(QHostAddress::LocalHost));
    const auto toStuck = serviceFor(stuck.serverPort());
    for (const bool hangsUp : {true, false}) {
        // 64 MiB is more than the socket buffers take, and the peer reads next to nothing, so the
        // print cannot finish by itself.
        const auto print = toStuck->print(device, QByteArray(64 << 20, 'x'));
        waitUntil([&] { return stuck.hasPendingConnections(); });
        QTcpSocket* peer = stuck.nextPendingConnection();
        peer->setReadBufferSize(1);
        waitUntil([&] { return peer->bytesAvailable() > 0; });
        EXPECT_TRUE(print.isRunning());

        // The first round ends by a lost connection, the second by the time limit on the test
        // clock. Both must give the same message, and the service must still work after the first.
        hangsUp ? peer->abort() : clock.advance(30s);
        EXPECT_EQ(failureOf<DeviceFailure>(print).message, "Gagal mengirim data ke printer");
    }
}

TEST_F(Printing, AReceiptNeedsARegisteredPrinter)
{
    EXPECT_EQ(failureOf<DeviceFailure>(printReceipt(job)).message,
              "Printer belum ada. Tambahkan di Pengaturan > Perangkat.");
    EXPECT_FALSE(await(printsAutomatically()));

    registry->devices = {device};
    EXPECT_FALSE(await(printsAutomatically()));
    await(printReceipt(job));
    EXPECT_TRUE(receipt(0).text.startsWith(QString(48, '-')));
    // The label has 13 letters and the amount 9. With 25 spaces between them that makes 47, which
    // is what a full row holds on 80 mm.
    EXPECT_TRUE(receipt(0).text.contains(QRegularExpression("\nTotal Tagihan {25}Rp 35.000\n")));

    registry->devices.front().autoPrint = true;
    EXPECT_TRUE(await(printsAutomatically()));
    registry->broken = true;
    // A registry that cannot be read means no automatic printing, whereas printing on request
    // passes the failure on.
    EXPECT_FALSE(await(printsAutomatically()));
    failureOf<DatabaseFailure>(printReceipt(job));
}

TEST_F(Printing, AReceiptWithALetterThePrinterLacksIsPrinted)
{
    registry->devices = {device};
    job.content = [](const StoreStruckModel& struck) {
        return EnReceiptData{.storeName = "Toko Sari", .struck = struck, .items = {{.name = "Es Teh \U0001F9CA"}}};
    };
    await(printReceipt(job));
    EXPECT_TRUE(receipt(0).text.contains("\n1.Es Teh ?\n"));
}

TEST_F(Printing, TheLogoIsFetchedOnlyWhenTheSettingsAskForIt)
{
    // Twice the size that gets printed: it arrives as 38 bytes (0x26) by 100 rows (0x64), which is
    // 300 by 100 dots. The FF after the size is the start of the black image.
    QImage logo(600, 200, QImage::Format_RGB32);
    logo.fill(Qt::black);
    QBuffer png;
    logo.save(&png, "PNG");
    service.inject(Fault::answer("/logo.png", sandbox::Response::raw(200, png.data())));

    registry->devices = {device};
    job.store = StoreModel{.logo = service.origin() + "/logo.png"};
    job.setting = SettingPosModel{.storeStruck = StoreStruckModel{.nameStruck = true}};
    await(printReceipt(job));
    EXPECT_TRUE(receipt(0).text.trimmed().startsWith("Toko Sari\n"));
    // The store has a logo address, but with logoStruck off nothing may be requested.
    EXPECT_TRUE(service.requests("/logo.png").empty());

    job.setting->storeStruck->logoStruck = true;
    await(printReceipt(job));
    EXPECT_TRUE(receipt(1).bytes.contains(QByteArray::fromHex("1D763000 2600 6400 FF")));
}

TEST(PrinterProfile, IsLoadedOnceButAFailureIsNotKept)
{
    int loads = 0;
    // No transport is needed because only the profile is loaded. The first load gets an unknown
    // name and throws, the second succeeds, and the third call must reuse that result, hence 2
    // loads.
    const auto service = std::make_shared<PrinterService>(
        nullptr, [&](const QString& name) { return CapabilityProfile::load(++loads == 1 ? "unknown" : name); });
    failureOf<std::invalid_argument>(service->profile());
    await(service->profile());
    await(service->profile());
    EXPECT_EQ(loads, 2);
}

TEST(MergeDiscovered, ListsEachTypeAndKeyOnce)
{
    const DeviceModel network{.id = "1", .ip = "a"};
    const DeviceModel bluetooth{.id = "2", .btAddress = "a", .type = DeviceTypeModel::bluetooth};
    std::vector<DeviceModel> list;
    // Number 3 repeats the type and address of the first and is dropped. Numbers 4 and 5 have no
    // address to be known by. The bluetooth printer has the same key "a" but another type, so it
    // stays.
    for (const DeviceModel& found : {network, {.id = "3", .ip = "a"}, {.id = "4"}, {.id = "5", .ip = ""}, bluetooth})
        list = mergeDiscovered(list, found);
    EXPECT_EQ(list, std::vector({network, bluetooth}));
}

} // namespace
} // namespace dg::test
