#include "base/decimal.h"
#include "base/memory.h"
#include "bench/support/bench.h"
#include "bench/support/big_shop.h"
#include "core/database/offline_db.h"
#include "core/network/connectivity_guard.h"
#include "core/offline/offline_catalog.h"
#include "core/offline/sync_worker.h"
#include "core/utils/formatter.h"
#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "feature/shared/c_main.h"
#include "repository/r_pos/r_pos.h"
#include "support/app_test.h"
#include "ui/node.h"
#include "ui/scroll.h"

#include <QApplication>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

namespace dg::bench {
namespace {

using namespace std::chrono_literals;

/// The sandbox with the big shop, in a process of its own, so that what the till holds is measured alone.
class ServiceProcess {
public:
    explicit ServiceProcess(const BigShop& shop)
    {
        const QString catalog = folder_.filePath("catalog.json");
        shop.writeCatalog(catalog);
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

    /// POST /sandbox/COMMAND, which the sandbox answers even while it is down.
    void control(const QString& command)
    {
        QNetworkAccessManager network;
        const std::unique_ptr<QNetworkReply> reply(
            network.post(QNetworkRequest(origin + "/sandbox/" + command), QByteArray()));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (reply->error() != QNetworkReply::NoError)
            throw std::runtime_error("the sandbox refused " + command.toStdString());
    }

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

double elapsed(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

/// Runs the event loop until `done`, on the real clock.
void runUntil(const std::function<bool()>& done, const char* what)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        QCoreApplication::processEvents();
        if (timer.elapsed() > 10'000)
            throw std::runtime_error(std::string(what) + " was never painted");
    }
}

/// Whether `widget` lies whole inside the scroll views around it.
bool isInView(QWidget* widget)
{
    for (auto* view = ui::ancestor<ui::ScrollView>(widget->parentWidget()); view;
         view = ui::ancestor<ui::ScrollView>(view->parentWidget()))
        if (!view->rect().contains(QRect(widget->mapTo(view, QPoint()), widget->size())))
            return false;
    return widget->isVisible();
}

/// Waits for a paint of `expected` where the cashier can see it, once it is set.
class TextPainted final : public QObject {
public:
    TextPainted() { qApp->installEventFilter(this); }

    bool isSeen() const { return seen_; }

    std::optional<QString> expected;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && expected && !seen_)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->accessibleName() == *expected)
                seen_ = isInView(widget);
        return false;
    }

    bool seen_ = false;
};

class Till;

/// Waits for the Enter of a scan, then for a paint of the new line's name where the cashier can see it.
class LinePainted final : public QObject {
public:
    LinePainted(Till& till, QWidget* field);

    bool isSeen() const { return seen_; }

    QElapsedTimer sinceEnter;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    Till& till_;
    QWidget* field_;
    std::size_t before_;
    QString name_;
    bool seen_ = false;
};

/// The desktop cashier on the big shop, with the service out of reach.
class Till final : public test::AppTest {
public:
    /// Where the service is kept, the till is online.
    explicit Till(const BigShop& shop, bool keepsService = false) : external_(shop)
    {
        startInShop();
        finish(find<OfflineCatalog>()->refresh("store-1"));
        finish(find<RPos>()->openShift("100000"));
        finish(find<CMain>()->loadShift());
        find<CMain>()->tabIndex = 2;
        settle();
        if (!keepsService) {
            external_.stop();
            connectivity->network = false;
            settle();
        }
        cashier = findController<CPosCashier>();
        fill("posDesk.search", "");
    }

    /// A scanner's burst, the code's keys and its Enter, queued as the system queues them and sent on by the event
    /// loop. Returns the milliseconds from the Enter to the end of the first frame that shows the new line in view.
    double scan(const QString& barcode)
    {
        QWidget* field = QApplication::focusWidget();
        const auto queue = [field](int key, const QString& text) {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(field->window()->windowHandle(), new QKeyEvent(type, key, {}, text));
        };
        for (const QChar digit : barcode)
            queue(Qt::Key_0 + digit.digitValue(), digit);
        queue(Qt::Key_Return, "\r");
        LinePainted painted(*this, field);
        runUntil([&] { return painted.isSeen(); }, "the scanned line");
        return elapsed(painted.sinceEnter);
    }

    /// Fills the cart with that many lines of the shop.
    void fillCart(const BigShop& shop, int lines)
    {
        for (int line = 0; line < lines; ++line)
            scan(shop.barcode(line * 7));
        drawFrame();
    }

    /// Takes the oldest line away, so that the cart keeps its length from one round to the next.
    void dropOldestLine()
    {
        cashier->deleteCartItem(cashier->cart().front().id);
        drawFrame();
    }

    /// A cash sale of the cart, kept offline as the payment keeps it.
    void sell()
    {
        advance(400ms);
        if (!cash)
            cash = finish(find<RPos>()->getPayments()).payments->front();
        const EnPricingPreviewParam request = cashier->currentParam().copyWith(cashier->preview()->total, cash->id);
        finish(find<OfflineSales>()->save(
            {.storeId = "store-1",
             .shiftId = find<CMain>()->shiftId(),
             .clientId = cashier->keyFor(CPosCashier::Attempt::sale, request.toJson(), cashier->currentSignature()),
             .request = request,
             .priced = *cashier->preview(),
             .lines = {OfflineReceiptLine{"Barang", 1, "Pcs"}},
             .method = *cash,
             .amount = cashier->preview()->total}));
        spawn(cashier->finishSale());
        settle();
    }

    /// Lets what the last change started end, and paints it.
    void drawFrame()
    {
        idle();
        QCoreApplication::sendPostedEvents();
    }

    /// The service's own switch: down drops every request, up answers again.
    void control(const QString& command) { external_.control(command); }

    using AppTest::clock;
    using AppTest::window;

    std::shared_ptr<CPosCashier> cashier;
    std::optional<PosPaymentModel> cash;

protected:
    QString serviceOrigin() const override { return external_.origin; }

private:
    void TestBody() override {}

    ServiceProcess external_;
};

LinePainted::LinePainted(Till& till, QWidget* field) : till_(till), field_(field), before_(till.cashier->cart().size())
{
    qApp->installEventFilter(this);
}

bool LinePainted::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == field_
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
        sinceEnter.start();
    if (event->type() != QEvent::Paint || !sinceEnter.isValid() || seen_)
        return false;
    if (name_.isEmpty() && till_.cashier->cart().size() > before_) {
        const QString key = till_.cashier->touchedLine().first;
        for (const EnPosCart& line : till_.cashier->cart())
            if (line.id == key)
                name_ = line.product.name.orEmpty();
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // The paint itself is under way: the frame ends when the event loop comes round again.
    seen_ = !name_.isEmpty() && widget && widget->accessibleName() == name_ && isInView(widget);
    return false;
}

} // namespace

DG_BENCH(cashierScan)
{
    const BigShop shop;
    Till till(shop);
    till.fillCart(shop, 50);
    Samples scans;
    for (int round = 0; round < 200; ++round) {
        scans.add(till.scan(shop.barcode(1000 + round * 13)));
        till.dropOldestLine();
    }
    report("offline scan, from Enter to the frame that shows its line, 50 lines, 99th percentile", scans.percentile(99),
           8);
}

DG_BENCH(cashierTotal)
{
    const BigShop shop;
    Till till(shop);
    till.fillCart(shop, 99);
    Samples totals;
    for (int round = 0; round < 50; ++round) {
        till.scan(shop.barcode(1000 + round * 13));
        // The quiet is the pricing's own wait; what is timed is the work after it. The scan's other work, the cart's
        // save among it, is done within those 300 ms of a cashier's time.
        till.drawFrame();
        TextPainted painted;
        const Subscription priced = till.cashier->previewStatus.listen([&] {
            if (till.cashier->previewIsCurrent())
                painted.expected = Formatter::currency(*Decimal::parse(till.cashier->preview()->total));
        });
        QElapsedTimer timer;
        timer.start();
        till.clock.advance(300ms);
        runUntil([&] { return painted.isSeen(); }, "the new total");
        totals.add(elapsed(timer));
        till.dropOldestLine();
    }
    report("offline scan, from the end of the pricing's quiet to the frame with its total, 100 lines, median",
           totals.median(), 16);
}

DG_BENCH(cashierRefresh)
{
    for (const int variations : {20'000, 100'000}) {
        Till till(BigShop{.variations = variations}, true);
        double stall = 0;
        for (int round = 0; round < 2; ++round) {
            // A full download, as on the first day and after a long time away.
            finish(find<OfflineDb>()->touchCatalog("store-1", {.fullAt = 0}));
            // The window paints every frame meanwhile, as it does while the cashier types.
            QTimer frames;
            frames.setTimerType(Qt::PreciseTimer);
            frames.callOnTimeout([&] { till.window().update(); });
            frames.start(16);
            StallMeter meter;
            finish(find<OfflineCatalog>()->refresh("store-1"));
            stall = std::max(stall, meter.longest());
        }
        report(QString("longest stall of the open cashier during a full refresh, %1,000 variations")
                   .arg(variations / 1000),
               stall, 16.7);
    }
}

DG_BENCH(cashierBacklog)
{
    const BigShop shop;
    Till till(shop, true);
    const auto guard = find<ConnectivityGuard>();
    const auto worker = find<SyncWorker>();
    till.control("down");
    finish(guard->refresh());
    if (guard->isOnline())
        throw std::runtime_error("the till did not lose the service");
    shop.queueSales(*find<OfflineSales>(), "store-1");
    finish(worker->refreshCounts());
    // Back just after the till's probe failed, so the till notices only at its next one.
    till.control("up");

    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&] { till.window().update(); });
    frames.start(16);
    StallMeter meter;
    QElapsedTimer since;
    since.start();
    const auto waited = Duration(Clock::now().msecsTo(guard->nextRetryAt().value()));
    // To the probe and no further: its own time-outs run on the same clock, and would fail it before the real answer
    // could arrive.
    till.clock.advance(waited);
    double noticed = 0;
    double sent = 0;
    const Subscription online = guard->status.listen([&] {
        if (guard->isOnline() && noticed == 0)
            noticed = elapsed(since);
    });
    // Set once the last batch is settled, before the catalogue's own refresh that follows.
    const auto lastSync = worker->lastSyncAt();
    const Subscription settled = worker->lastSyncAt.listen([&] {
        if (worker->lastSyncAt() != lastSync && sent == 0)
            sent = elapsed(since);
    });
    while (sent == 0 || worker->syncing()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (since.elapsed() > 300'000)
            throw std::runtime_error("the queued sales were not sent within 5 minutes");
    }
    // The run ends before its counts are read again.
    finish(worker->refreshCounts());
    if (worker->unsent() != 0)
        throw std::runtime_error(std::to_string(worker->unsent()) + " sales were left unsent");
    report(QString("1,000 queued sales sent after the service returns, longest stall (noticed at the probe after %1 s "
                   "+ %2 ms, sent in %3 ms, %4 frames missed)")
               .arg(double(waited.count()) / 1000, 0, 'f', 1)
               .arg(noticed, 0, 'f', 0)
               .arg(sent - noticed, 0, 'f', 0)
               .arg(meter.missedFrames()),
           meter.longest(), 50);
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
