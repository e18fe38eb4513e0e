// The till of the soak: the real program, headless, on its own folder and against a sandbox in another process. It
// makes cash sales until the journal holds the number asked for, and journals each one that the cashier was told is
// complete at the moment the success page is about to show. Lines on stdout mark the moments worth a kill.
//
// usage: dagangora-soak-till FOLDER ORIGIN SALES      sells until the journal holds SALES sales
//        dagangora-soak-till FOLDER ORIGIN --settle   sends the outbox, then checks both databases
//        dagangora-soak-till --catalog FILE           writes the shop that the sandbox is to start with

#include "app/dagangora_app.h"
#include "base/sqlite.h"
#include "bench/support/big_shop.h"
#include "core/offline/offline_catalog.h"
#include "core/offline/offline_lock.h"
#include "core/offline/sync_worker.h"
#include "feature/main/session/c_main.h"
#include "feature/pos_cashier/controller/c_payment.h"
#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "plugins/receipt_printer/printer_manager.h"
#include "repository/r_auth/r_auth.h"
#include "repository/r_main/r_main.h"
#include "repository/r_pos/r_pos.h"
#include "sandbox/shop.h"
#include "support/driver.h"
#include "support/environment.h"
#include "support/fake_connectivity.h"
#include "support/fake_plugins.h"
#include "ui/controller.h"
#include "ui/navigator.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

namespace dg::soak {
namespace {

using namespace std::chrono_literals;

struct Stop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void say(const QString& line)
{
    std::cout << line.toStdString() << '\n' << std::flush;
}

/// Writes the whole file beside it, syncs it and puts it in place, so that a kill leaves the old one or the new one.
void replaceFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray temporary = (path + ".new").toLocal8Bit();
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::write(fd, bytes.constData(), std::size_t(bytes.size())) != bytes.size() || ::fsync(fd) != 0)
        throw Stop("cannot write " + path.toStdString());
    ::close(fd);
    if (::rename(temporary.constData(), path.toLocal8Bit().constData()) != 0)
        throw Stop("cannot replace " + path.toStdString());
}

/// The device's keyring, as a file that outlives a kill.
struct FileStorage final : SecureStorage {
    explicit FileStorage(QString path) : path_(std::move(path))
    {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 2)
                values_[QString::fromUtf8(QByteArray::fromBase64(parts[0]))] =
                    QString::fromUtf8(QByteArray::fromBase64(parts[1]));
        }
    }

    Task<std::optional<QString>> read(QString key) override
    {
        return ready(values_.contains(key) ? std::optional(values_[key]) : std::nullopt);
    }
    Task<> write(QString key, QString value) override
    {
        values_[key] = value;
        save();
        return ready();
    }
    Task<> remove(QString key) override
    {
        values_.remove(key);
        save();
        return ready();
    }

private:
    void save() const
    {
        QByteArray text;
        for (auto at = values_.begin(); at != values_.end(); ++at)
            text += at.key().toUtf8().toBase64() + ' ' + at.value().toUtf8().toBase64() + '\n';
        replaceFile(path_, text);
    }

    QString path_;
    QMap<QString, QString> values_;
};

/// What the till has done, one synced line at a time, outside its databases:
/// "life L" at each start, "begin N L" when sale N is rung up, "try N KEY L" at each tap of "Bayar", and
/// "done N KEY TOTAL OFFLINE_NO|-" once the cashier is told that it is complete.
class Journal {
public:
    explicit Journal(const QString& path)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            lines_ = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        fd_ = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd_ < 0)
            throw Stop("cannot open the journal");
    }
    ~Journal() { ::close(fd_); }

    void write(const QString& line)
    {
        const QByteArray bytes = line.toUtf8() + '\n';
        if (::write(fd_, bytes.constData(), std::size_t(bytes.size())) != bytes.size() || ::fsync(fd_) != 0)
            throw Stop("cannot write the journal");
        lines_.append(line);
    }

    int count(const QString& word) const
    {
        return int(
            std::ranges::count_if(lines_, [&](const QString& line) { return line.section(u' ', 0, 0) == word; }));
    }
    /// The words of the last line that starts with `word`.
    QStringList last(const QString& word) const
    {
        for (auto at = lines_.rbegin(); at != lines_.rend(); ++at)
            if (at->section(u' ', 0, 0) == word)
                return at->split(u' ');
        return {};
    }

private:
    QStringList lines_;
    int fd_ = -1;
};

const bench::BigShop shop{.variations = 40, .customers = 5, .promoRules = 0, .unsentSales = 0};

/// What the cash of sale N is: a large note plus N rupiah, so that the service's records tell the sales apart.
QString tenderOf(int number)
{
    return QString::number(1'000'000 + number);
}

class Till final : public test::Driver {
public:
    Till(const QString& folder, const QString& origin)
        : journal_(folder + "/journal"), storage_(std::make_shared<FileStorage>(folder + "/keyring"))
    {
        finish(storage_->write("dagangora.intro_seen", "1"));
        const Plugins plugins{.connectivity = std::make_shared<test::FakeConnectivity>(),
                              .secureStorage = storage_,
                              .geolocation = std::make_shared<test::FakeGeolocation>(),
                              .permissions = std::make_shared<test::FakePermissions>(),
                              .printerManager = std::make_shared<PrinterManager>(PrinterNetwork{.port = 9}),
                              .urlLauncher = std::make_shared<test::FakeUrlLauncher>()};
        app_ = std::make_unique<DagangoraApp>(
            AppEnvironment{plugins, folder, {origin, origin, origin + "/chat/", true}, folder});
        app_->resize(1280, 820);
        app_->start();
        app_->show();
        app_->activateWindow();
        waitFor("the window", 30s, [&] { return app_->isActiveWindow(); });
        life_ = journal_.count("life") + 1;
        journal_.write(QString("life %1").arg(life_));
        worker_ = find<SyncWorker>();
        syncing_ = worker_->syncing.listen([this] {
            if (worker_->syncing())
                say("syncing");
        });
    }

    ~Till() override
    {
        syncing_ = {};
        app_.reset();
        spin(100ms);
    }

    void settle() override { spin(60ms); }

    /// Signs in where the device holds no session, and opens the shift where none is open.
    void reachTheDesk()
    {
        waitFor("the splash page to end", 60s, [&] { return page() != "/splash_screen"; });
        const auto session = find<CMain>();
        say("page " + page());
        if (page() != "/main/main") {
            const auto answer = finish(find<RAuth>()->login({sandbox::demoEmail, sandbox::demoPassword}));
            finish(session->startSession(*answer.token, *answer.detail));
            finish(session->chooseStore(finish(find<RMain>()->getStoreList({}, 1)).stores->front()));
            Navigator::reset("/main/main");
            finish(attempt(find<OfflineCatalog>()->refresh(*session->storeId())));
        }
        waitFor("the shift", 60s, [&] {
            if (session->shiftState() == ShiftState::open)
                return true;
            if (session->shiftState() == ShiftState::closed)
                attempt(find<RPos>()->openShift("100000"));
            finish(attempt(session->loadShift()));
            return session->shiftState() == ShiftState::open;
        });
        session->tabIndex = 2;
        waitFor("the cashier", 30s, [&] { return (cashier_ = findController<CPosCashier>()) != nullptr; });
        spin(500ms); // for the cart that the device kept
        say("ready");
    }

    void sell(int sales)
    {
        // A kept cart is that of the last sale begun. The cashier pays it again unless they were told it was done.
        const QStringList begun = journal_.last("begin");
        const QStringList done = journal_.last("done");
        int number = journal_.count("done") + 1;
        if (!cashier_->cart().empty() && !begun.isEmpty() && begun.value(1) == done.value(1))
            cashier_->clearCart();
        while (journal_.count("done") < sales) {
            journal_.write(QString("begin %1 %2").arg(number).arg(life_));
            if (cashier_->cart().empty())
                ringUp(number);
            pay(number);
            ++number;
        }
    }

    /// Until the service has every sale, then closes the program and checks its databases.
    void settleOutbox(const QString& folder)
    {
        waitFor("the outbox to empty", 240s, [&] {
            finish(attempt(worker_->runSync()));
            spin(300ms);
            return finish(OfflineLock::unsent()) == 0;
        });
        syncing_ = {};
        app_.reset();
        spin(100ms);
        for (const QString name : {"main.db", "offline.db"}) {
            Database database(folder + "/databases/" + name);
            const auto rows = finish(database.run([](Sql& sql) { return sql.query("PRAGMA integrity_check"); }));
            const QString answer = rows.empty() ? "none" : rows.front()["integrity_check"].text();
            say("integrity " + name + " " + answer);
        }
    }

protected:
    QWidget& window() const override { return *app_; }

private:
    void ringUp(int number)
    {
        for (int line = 0; line < 1 + number % 3; ++line) {
            const auto added = finish(cashier_->addByBarcode(shop.barcode(number * 7 + line)));
            if (added != true)
                throw Stop("the scan was not taken");
        }
    }

    void pay(int number)
    {
        waitFor("the price", 60s, [&] { return cashier_->previewIsCurrent(); });
        Navigator::push("/pos-cashier/payment");
        settle();
        const auto payment = findController<CPayment>();
        if (!payment)
            throw Stop("no payment page");
        waitFor("the ways to pay", 60s, [&] { return shows("Tunai"); });
        click("Tunai");
        fill("pay.amount", tenderOf(number));
        bool told = false;
        const Subscription watch = payment->result.listen([&] {
            if (!payment->result() || told)
                return;
            told = true;
            const auto& row = payment->offlineRow();
            const QString key = row ? row->clientId : lastKey_;
            const QString total = row ? row->total : payment->priced()->total;
            journal_.write(QString("done %1 %2 %3 %4").arg(number).arg(key, total, row ? row->offlineNo : "-"));
        });
        // To show that the soak can fail: forget the key of an unanswered attempt, before a retry and before the
        // fallback to the outbox, which prices the cart again.
        const bool forgetful = qEnvironmentVariableIsSet("SOAK_FORGET_KEYS");
        const Subscription forget = cashier_->previewStatus.listen([&] {
            if (forgetful && cashier_->previewStatus().isLoading())
                cashier_->pendingSale.reset();
        });
        // The listener sets `told`.
        bool again = false;
        while (!told) {
            if (std::exchange(again, true))
                spin(300ms);
            if (forgetful)
                cashier_->pendingSale.reset();
            waitFor("the price", 60s, [&] { return payment->priced().has_value() && !payment->refusal(); });
            lastKey_ = cashier_->pendingSale.keyFor(payment->param().toSaleJson(*payment->priced()),
                                                    cashier_->currentParam().signature());
            journal_.write(QString("try %1 %2 %3").arg(number).arg(lastKey_).arg(life_));
            say(QString("pay %1").arg(number));
            tapNow("pay.submit");
            waitFor("the payment", 120s, [&] { return !payment->isPaying(); });
            settle();
        }
        say(QString("sold %1").arg(number));
        waitFor("the success page", 30s, [&] { return page() == "/pos-cashier/success"; });
        click("Transaksi Baru");
    }

    static void spin(Duration duration)
    {
        QEventLoop loop;
        QTimer::singleShot(duration, &loop, &QEventLoop::quit);
        loop.exec();
    }

    static void waitFor(const char* what, Duration limit, const std::function<bool()>& condition)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end)
                throw Stop(std::string("gave up waiting for ") + what);
            spin(20ms);
        }
    }

    template <class T>
    static T finish(const Task<T>& task)
    {
        while (task.isRunning())
            spin(5ms);
        return task.result();
    }

    Journal journal_;
    std::shared_ptr<FileStorage> storage_;
    int life_ = 0;
    std::unique_ptr<DagangoraApp> app_;
    std::shared_ptr<SyncWorker> worker_;
    std::shared_ptr<CPosCashier> cashier_;
    Subscription syncing_;
    QString lastKey_;
};

} // namespace
} // namespace dg::soak

int main(int argc, char** argv)
try {
    using namespace dg;
    const QStringList args = [&] {
        QStringList list;
        for (int index = 1; index < argc; ++index)
            list << QString::fromLocal8Bit(argv[index]);
        return list;
    }();
    if (args.size() == 2 && args[0] == "--catalog") {
        soak::replaceFile(args[1], dumpJson(soak::shop.toJson()));
        return 0;
    }
    if (args.size() != 3)
        throw soak::Stop("usage: dagangora-soak-till FOLDER ORIGIN SALES|--settle");
    const auto application = test::makeApplication(argc, argv);
    QDir().mkpath(args[0]);
    soak::Till till(args[0], args[1]);
    till.reachTheDesk();
    if (args[2] == "--settle")
        till.settleOutbox(args[0]);
    else
        till.sell(args[2].toInt());
    soak::say("finished");
    return 0;
} catch (const std::exception& error) {
    std::cerr << "dagangora-soak-till: " << error.what() << '\n';
    return 1;
}
