#include "base/memory.h"
#include "bench/support/bench.h"
#include "bench/support/big_shop.h"
#include "core/network/connectivity_guard.h"
#include "core/offline/offline_catalog.h"
#include "feature/main/session/c_main.h"
#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "repository/r_pos/r_pos.h"
#include "support/app_test.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace dg::bench {
namespace {

using namespace std::chrono_literals;

/// The sandbox with the big shop, in a process of its own, so that what the till holds is measured alone.
class ServiceProcess {
public:
    explicit ServiceProcess(const BigShop& shop)
    {
        const QString catalog = folder_.filePath("catalog.json");
        QFile file(catalog);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(shop.toJson().dump())) < 0)
            throw std::runtime_error("the catalogue could not be written");
        file.close();
        // At the time of the till's own clock, so that the catalogue is fresh to it.
        const QString now = QDateTime({2026, 3, 20}, {10, 30}).toUTC().toString(Qt::ISODate);
        process_.start(QCoreApplication::applicationDirPath() + "/dagangora-sandbox",
                       {"--port", "0", "--catalog", catalog, "--now", now});
        const QString listening = "Sandbox listening on ";
        while (origin.isEmpty() && process_.waitForReadyRead(60'000))
            while (process_.canReadLine())
                if (const QString line = QString::fromUtf8(process_.readLine()).trimmed(); line.startsWith(listening))
                    origin = line.mid(listening.size());
        if (origin.isEmpty())
            throw std::runtime_error("the sandbox did not start");
    }
    ~ServiceProcess() { stop(); }

    /// Takes the service away, as an outage does.
    void stop()
    {
        process_.kill();
        process_.waitForFinished();
    }

    QString origin;

private:
    QTemporaryDir folder_;
    QProcess process_;
};

/// The desktop cashier on the big shop, with the service out of reach.
class Till final : public test::AppTest {
public:
    explicit Till(const BigShop& shop) : external_(shop)
    {
        startInShop();
        finish(find<OfflineCatalog>()->refresh("store-1"));
        finish(find<RPos>()->openShift("100000"));
        finish(find<CMain>()->loadShift());
        find<CMain>()->tabIndex = 2;
        settle();
        external_.stop();
        connectivity->network = false;
        settle();
        cashier = findController<CPosCashier>();
        fill("posDesk.search", "");
    }

    /// From Enter in the search field to the painted line.
    void scan(const QString& barcode)
    {
        // A scanner types the whole code and its Enter at once, before the typing delay.
        typeNow(barcode);
        const std::size_t before = cashier->cart().size();
        pressNow(Qt::Key_Return);
        while (cashier->cart().size() == before)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }

    /// A cash sale of the cart, kept offline as the payment keeps it.
    void sell()
    {
        advance(400ms);
        if (!cash)
            cash = finish(find<RPos>()->getPayments()).payments->front();
        const EnPricingPreviewParam request = cashier->currentParam().copyWith(cashier->preview()->total, cash->id);
        finish(find<OfflineSales>()->save({.storeId = "store-1",
                                           .shiftId = find<CMain>()->shiftId(),
                                           .clientId = cashier->pendingSale.checkoutKey.keyFor(request.toJson()),
                                           .request = request,
                                           .priced = *cashier->preview(),
                                           .lines = {OfflineReceiptLine{"Barang", 1, "Pcs"}},
                                           .method = *cash,
                                           .amount = cashier->preview()->total}));
        cashier->finishSale();
        settle();
    }

    /// Lets what the last change started end, and paints it.
    void drawFrame()
    {
        idle();
        QCoreApplication::sendPostedEvents();
    }

    std::shared_ptr<CPosCashier> cashier;
    std::optional<PosPaymentModel> cash;

protected:
    QString serviceOrigin() const override { return external_.origin; }

private:
    void TestBody() override {}

    ServiceProcess external_;
};

/// In megabytes, where the system tells; 0 elsewhere.
double residentMemory()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

} // namespace

DG_BENCH(cashierScan)
{
    const BigShop shop;
    Till till(shop);
    for (int line = 0; line < 50; ++line)
        till.scan(shop.barcode(line * 7));
    Samples scans;
    for (int round = 0; round < 200; ++round) {
        const QString code = shop.barcode(1000 + round * 13);
        scans.take([&] { till.scan(code); });
        till.cashier->deleteCartItem(till.cashier->cart().front().id);
        till.drawFrame();
    }
    report("offline scan to its painted cart line, 50 lines, 99th percentile", scans.percentile(99), 16);
}

DG_BENCH(cashierMemory)
{
    const BigShop shop;
    Till till(shop);
    till.scan(shop.barcode(1));
    const double open = residentMemory();
    report("resident memory with the cashier open on 20,000 variations", open, 150, "MB");
    for (int sale = 0; sale < 1000; ++sale) {
        till.scan(shop.barcode(sale * 17));
        till.sell();
    }
    finish(releaseFreeMemory());
    till.scan(shop.barcode(1));
    report("resident memory after 1,000 sales, against 10 % above the open cashier", residentMemory(), 1.1 * open,
           "MB");
}

} // namespace dg::bench
