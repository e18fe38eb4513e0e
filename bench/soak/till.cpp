// The till of the soak: the real program, headless, on its own folder and against a sandbox in another process. It
// sells, in cash and by QRIS with its fee, with and without a customer, now and then through a held order that it
// resumes, in one store and now and then in the other, until the journal holds the number of sales asked for. It
// journals what the cashier scanned, chose and typed, the key of each sale request as it leaves, each sale that the
// cashier was told is complete at the moment the page is about to show, and then what the success page shows, read
// from the page. Its choices follow the sale's number alone. Lines on stdout mark the moments worth a kill;
// "window NAME" marks one of the named windows, where the till pauses if it was asked to. Like the program, it keeps
// its folder to one running copy: a second one ends at once with the status 3.
//
// usage: dagangora-soak-till FOLDER ORIGIN SALES      sells until the journal holds SALES sales
//        dagangora-soak-till FOLDER ORIGIN --settle   sends the outbox, then checks both databases
//        dagangora-soak-till --catalog FILE FILE      writes the two stores that the sandbox is to start with
//        dagangora-soak-till --spoil FOLDER HOW [N]   spoils offline.db between lives, where it holds N unsent sales
//                                                     or more (1 unless said)
//
// The environment names the life's window (SOAK_WINDOW: sent, cart, outbox, committed, startsync or repair), makes
// each kill a power cut of the databases' folder (SOAK_POWER), whose random choices SOAK_SEED replays, and switches on
// one deliberate fault (SOAK_BREAK: early-sent, fresh-key, sequence-apart, sync-off, refusal-sells, own-figures,
// held-tags-off or hold-forgotten).
// A window of the sale that the life's first sale passes without reaching ends the till, and so does a repair window
// that its start passes.

#include "app/dagangora_app.h"
#include "base/folder_lock.h"
#include "base/sqlite.h"
#include "bench/soak/deliberate_faults.h"
#include "bench/soak/power_cut.h"
#include "bench/soak/spoil.h"
#include "bench/support/big_shop.h"
#include "core/database/conflict_entry.h"
#include "core/database/offline_db.h"
#include "core/network/connectivity_guard.h"
#include "core/offline/offline_catalog.h"
#include "core/offline/offline_lock.h"
#include "core/offline/offline_sales.h"
#include "core/offline/sync_worker.h"
#include "feature/main/controller/c_choose_store.h"
#include "feature/main/main_route.h"
#include "feature/pos_cashier/controller/c_payment.h"
#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "feature/pos_cashier/controller/c_pos_cashier_success.h"
#include "feature/pos_cashier/pos_success_args.h"
#include "feature/shared/c_main.h"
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
#include <QUuid>

#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

#include <iostream>
#include <mutex>
#include <thread>

namespace dg::soak {
namespace {

using namespace std::chrono_literals;

struct Stop : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Another copy holds the folder.
struct SecondCopy {};

std::mutex sayLock;

void say(const QString& line)
{
    const std::scoped_lock guard(sayLock);
    std::cout << line.toStdString() << '\n' << std::flush;
}

/// Where the till stops for a while, inside a database write, so that the soak can kill it there.
struct Pauses {
    /// From the tap on "Bayar" to the next sale's first scan.
    std::atomic<bool> paying = false;
    std::atomic<bool> outboxWritten = false;
    QString window = qEnvironmentVariable("SOAK_WINDOW");

    void reach(const QString& file, int change, const QString& table)
    {
        if (!paying)
            return;
        if (file == "offline.db" && table == "Outbox" && change == SQLITE_INSERT)
            outboxWritten = rowInThisCommit = true;
        if (file == "offline.db" && table == "Kv")
            keyValueInThisCommit = true;
        if ((window == "cart" && file == "main.db" && table == "PosCart" && change == SQLITE_INSERT)
            || (window == "committed" && outboxWritten && file == "main.db" && table == "PosCart"
                && change == SQLITE_DELETE))
            pause();
    }

    /// Before the commit that completes an offline sale: the one that writes its row and its sequence together or,
    /// where a build splits them, the one that writes the sequence after the row. And before the first commit into
    /// the new file of a repair.
    void committing(const QString& file)
    {
        if (window == "repair" && file == "offline-baru.db" && !pausedInRepair.exchange(true))
            pause();
        if (file != "offline.db")
            return;
        const bool row = rowInThisCommit.exchange(false);
        const bool sequence = keyValueInThisCommit.exchange(false);
        if (paying && window == "outbox" && sequence && (row || outboxWritten) && !pausedAtCommit.exchange(true))
            pause();
    }

    void pause()
    {
        say("window " + window);
        reached = true;
        std::this_thread::sleep_for(1500ms);
    }

    /// Whether the life's window came.
    std::atomic<bool> reached = false;
    std::atomic<bool> pausedInRepair = false;
    std::atomic<bool> rowInThisCommit = false;
    std::atomic<bool> keyValueInThisCommit = false;
    std::atomic<bool> pausedAtCommit = false;
};

Pauses pauses;

void onChange(void* file, int change, const char*, const char* table, sqlite3_int64)
{
    pauses.reach(*static_cast<QString*>(file), change, QString::fromUtf8(table));
}

int onCommit(void* file)
{
    pauses.committing(*static_cast<QString*>(file));
    return 0;
}

int watchConnection(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    // One name for each connection, for as long as the process runs.
    auto* file = new QString(QFileInfo(QString::fromUtf8(sqlite3_db_filename(db, "main"))).fileName());
    sqlite3_update_hook(db, onChange, file);
    sqlite3_commit_hook(db, onCommit, file);
    return SQLITE_OK;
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
/// "life L" at each start, "session" once signed in, "store ID" as the cashier takes another store;
/// "cart N STORE CUSTOMER|- LINE..." once the cashier has scanned sale N, each LINE VARIATION*QUANTITY*UNIT, from the
/// barcodes scanned; "begin N L" when it is to be paid; "tender N METHOD AMOUNT|exact [kept]" as the cashier chooses
/// how it is paid, "kept" where the page holds to an unanswered attempt's choice; "sent N KEY L PAID" as each sale
/// request leaves, with the amount that it pays; "hold N KEY" as a held order's leaves, "held N" once the cashier is
/// told it is held and "resumed N ID M" as the order held for sale M is taken back for sale N; "kept N" as the cashier
/// is told that the cart of sale N, whose hold was unanswered, stands as an order to be paid from the list; "named N
/// ID|-" as the cashier reads in the queue that an order held for sale N may still be open, with the order found by
/// the notice's total and then deleted, or none; "notice N KEY" when the cashier is told that an earlier attempt may
/// stand; "road NAME N" once the road that the life asks for is set for sale N; "renewed N" as the payment page shows
/// the new total of a sale that the service refused; "done N KEY OFFLINE_NO|-" once the cashier is told that the sale
/// is complete, and "shown N TOTAL CHANGE PAID TOTAL CHANGE PAID" as read from the success page and then from its
/// receipt. Between lives, "spoiled HOW UNSENT READABLE" as offline.db is spoiled, "destroyed KEY" for each unsent
/// sale that can no longer be read of it, and "forgotten KEY" for each sale whose held order it no longer tells of.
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
    const QStringList& lines() const { return lines_; }
    /// The words of each line that starts with `word`, oldest first.
    QList<QStringList> all(const QString& word) const
    {
        QList<QStringList> found;
        for (const QString& line : lines_)
            if (line.section(u' ', 0, 0) == word)
                found << line.split(u' ');
        return found;
    }
    /// The words of the last line that starts with `word` and whose second word is `second`.
    QStringList last(const QString& word, const QString& second) const
    {
        for (auto at = lines_.rbegin(); at != lines_.rend(); ++at)
            if (at->section(u' ', 0, 0) == word && at->section(u' ', 1, 1) == second)
                return at->split(u' ');
        return {};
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

/// The shop's ids, as its catalogue makes them.
QString shopId(const QString& kind, int number)
{
    return QUuid::createUuidV5(QUuid(), kind + QString::number(number)).toString(QUuid::WithoutBraces);
}

/// The line that a scan must make: one of the variation in its sale unit.
QString lineOfScan(int scan)
{
    return shopId("variation", scan % shop.variations) + "*1*" + shopId("unit", 0);
}

/// A cart's lines as the cashier sees them, as VARIATION*QUANTITY, sorted.
QStringList cartLines(const std::vector<EnPosCart>& cart)
{
    QStringList lines;
    for (const EnPosCart& line : cart)
        lines << line.variation.id.plain().value_or("-") + u'*' + QString::number(line.qty);
    lines.sort();
    return lines;
}

/// The same of a journal's cart line.
QStringList journalLines(const QStringList& cart)
{
    QStringList lines;
    for (const QString& line : cart.mid(4))
        lines << line.section(u'*', 0, 1);
    lines.sort();
    return lines;
}

/// The digits of an amount as a page shows it.
QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar character : text)
        if (character.isDigit())
            digits += character;
    return QString(text.contains(u'-') ? "-" : "") + (digits.isEmpty() ? "0" : QString::number(digits.toLongLong()));
}

/// The shop with a way to pay that carries a fee. The branch sells the same goods without tax, service or the
/// level's prices, and its fee is another.
Json catalogue(bool branch)
{
    Json json = shop.toJson();
    json["payment_methods"].push_back(Json{{"id", "payment-qris"},
                                           {"name", "QRIS"},
                                           {"amount", branch ? 1000 : 1500},
                                           {"service", true},
                                           {"status", true}});
    if (branch) {
        Json& terms = json["store"];
        terms["tax_on"] = false;
        terms["service_on"] = false;
        terms["level_price"] = false;
        terms["receipt"] = Json{{"name", "Sari Makmur Cimahi"}, {"address", "Jl. Kenanga No. 8, Cimahi"}};
    }
    return json;
}

/// A name as one word of a journal line.
QString word(QString text)
{
    text = text.trimmed();
    return text.isEmpty() ? "-" : text.replace(u' ', u'_');
}

/// Sees each request leave and its answer come: the key of a sale is journalled before it leaves.
class Watch final : public HttpClient {
public:
    Task<HttpResponse> send(const HttpRequest& request) override
    {
        if (!request.url.path().endsWith("/transactions/create") || !request.body)
            return HttpClient::send(request);
        const QString key = request.headers.value("Idempotency-Key").value_or("-");
        const Json body = parseJson(*request.body);
        const bool hold = body.is_object() && body.value("hold_transaction", false) == true;
        const Json paid =
            body.is_object() ? body.value("payment_information", Json::object()).value("amount", Json()) : Json();
        if (onSale)
            onSale(key, hold,
                   paid.is_string()   ? QString::fromStdString(paid.get<std::string>())
                   : paid.is_number() ? QString::fromStdString(paid.dump())
                                      : QString("-"));
        return answered(key, hold, HttpClient::send(request));
    }

    std::function<void(const QString& key, bool hold, const QString& paid)> onSale;
    /// The key of the last sale request that the service took.
    QString lastSold;
    /// How many holds the service took, counted before the program reads their answers.
    int holdsTaken = 0;

private:
    Task<HttpResponse> answered(QString key, bool hold, Task<HttpResponse> sent)
    {
        HttpResponse response = co_await std::move(sent);
        if (response.isSuccess()) {
            lastSold = key;
            holdsTaken += hold ? 1 : 0;
        }
        co_return response;
    }
};

/// What the payment page says where the service refused to repeat the cart's unanswered hold, and where it answered
/// the repeat without naming the order, which then stands for the cart.
const QString holdRefusedText = "Server menolak mengulang penyimpanan tadi";
const QString keptText = "Keranjang ini sudah tersimpan sebagai pesanan";

/// What the cash of sale N is: a large note plus N rupiah, so that the service's records tell the sales apart.
QString tenderOf(int number)
{
    return QString::number(1'000'000 + number);
}

class Till final : public test::Driver {
public:
    Till(const QString& folder, const QString& origin)
        : origin_(origin),
          lock_(folder),
          claimed_(holdFolder()),
          journal_(folder + "/journal"),
          storage_(std::make_shared<FileStorage>(folder + "/keyring")),
          watch_(std::make_shared<Watch>())
    {
        watch_->onSale = [this](const QString& key, bool hold, const QString& paid) {
            journal_.write(hold ? QString("hold %1 %2").arg(number_).arg(key)
                                : QString("sent %1 %2 %3 %4").arg(number_).arg(key).arg(life_).arg(digitsOf(paid)));
            if (!hold && pauses.window == "sent") {
                pauses.reached = true;
                say("window sent");
            }
        };
        finish(storage_->write("dagangora.intro_seen", "1"));
        const Plugins plugins{.connectivity = std::make_shared<test::FakeConnectivity>(),
                              .secureStorage = storage_,
                              .geolocation = std::make_shared<test::FakeGeolocation>(),
                              .permissions = std::make_shared<test::FakePermissions>(),
                              .printerManager = std::make_shared<PrinterManager>(PrinterNetwork{.port = 9}),
                              .urlLauncher = std::make_shared<test::FakeUrlLauncher>()};
        app_ = std::make_unique<DagangoraApp>(
            AppEnvironment{plugins, folder, {origin, origin, origin + "/chat/", true}, folder, watch_});
        app_->resize(1280, 820);
        app_->start();
        app_->show();
        app_->activateWindow();
        waitFor("the window", 30s, [&] { return app_->isActiveWindow(); });
        life_ = journal_.count("life") + 1;
        journal_.write(QString("life %1").arg(life_));
        worker_ = find<SyncWorker>();
        syncing_ = worker_->syncing.listen([this] {
            if (!worker_->syncing())
                return;
            if (!ready_ && pauses.window == "startsync")
                pauses.reached = true;
            say(ready_ ? "syncing" : "window startsync");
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
            if (journal_.count("session") > 0)
                throw Stop("the session that an earlier life saved is gone");
            const auto answer = finish(find<RAuth>()->login({sandbox::demoEmail, sandbox::demoPassword}));
            finish(session->startSession(*answer.token, *answer.detail));
            finish(session->chooseStore(finish(find<RMain>()->getStoreList({}, 1)).stores->front()));
            journal_.write("session");
            Navigator::reset("/main/main");
            finish(attempt(find<OfflineCatalog>()->refresh(*session->storeId())));
        }
        openTheCashier();
        // The sync at start-up may have come and gone before the store was loaded: the cashier starts one.
        if (pauses.window == "startsync")
            finish(attempt(worker_->runSync()));
        // And where the start did not yet know that the service is back, which a sync waits for, it is asked.
        if (pauses.window == "startsync" && !pauses.reached) {
            finish(attempt(find<ConnectivityGuard>()->refresh()));
            finish(attempt(worker_->runSync()));
        }
        // Broken on purpose: the restored cart forgets the key of its unanswered attempt.
        if (qEnvironmentVariable("SOAK_BREAK") == "fresh-key")
            cashier_->forget(CPosCashier::Attempt::sale);
        // The repair of a spoiled file comes at every start after it. The sync at start-up does not where the service
        // is not yet known to be back, so the soak counts the lives that miss it.
        if (pauses.window == "repair" && !pauses.reached)
            throw Stop("the window repair was never reached at the start");
        if (pauses.window == "startsync" && !pauses.reached)
            say("missed window startsync");
        ready_ = true;
        lock_.listen();
        say("ready");
    }

    /// Opens the shift where none is open, and the cashier's tab.
    void openTheCashier()
    {
        const auto session = find<CMain>();
        waitFor("the shift", 60s, [&] {
            if (session->shiftState() == ShiftState::open)
                return true;
            if (session->shiftState() == ShiftState::closed)
                spawn(attempt(find<RPos>()->openShift("100000")));
            finish(attempt(session->loadShift()));
            return session->shiftState() == ShiftState::open;
        });
        session->tabIndex = 2;
        waitFor("the cashier", 30s, [&] { return (cashier_ = findController<CPosCashier>()) != nullptr; });
        spin(500ms); // for the cart that the device kept
    }

    /// As the cashier of a shop with a branch: takes the other store from the store choice after every 25 sales.
    /// The choice refuses while sales wait unsent; the cashier then has the queue send them again, sells on where it
    /// was, and tries again at the next sale.
    void changeStore()
    {
        if (journal_.count("store") >= journal_.count("done") / 25)
            return;
        const auto session = find<CMain>();
        spawn(Navigator::push(MainRoute::chooseStore));
        settle();
        const auto chooser = findController<CChooseStore>();
        if (!chooser)
            throw Stop("no store choice");
        waitFor("the stores", 60s, [&] { return !chooser->status().isPending(); });
        const auto stores = chooser->items();
        const auto other = std::ranges::find_if(
            stores, [&](const StoreModel& store) { return store.id.plain() != session->storeId(); });
        if (other == stores.end()) {
            Navigator::back();
            settle();
            return;
        }
        const QString id = *other->id.plain();
        say("store change");
        click(other->name.orEmpty());
        waitFor("the store choice", 120s, [&] { return !chooser->choosing(); });
        settle();
        if (session->storeId() != id) {
            say("store kept");
            Navigator::back();
            settle();
            openTheCashier();
            finish(attempt(worker_->retryFailed()));
            finish(attempt(worker_->runSync()));
            return;
        }
        journal_.write("store " + id);
        cashier_.reset();
        openTheCashier();
    }

    void sell(int sales)
    {
        // A kept cart is that of the last sale begun. The cashier pays it again unless they were told it was done.
        const QStringList begun = journal_.last("begin");
        const QStringList done = journal_.last("done");
        int number = journal_.count("done") + 1;
        // Unless it is the next sale's, held or taken back before it was begun and carrying no sale of its own: to
        // empty that would leave its order open.
        const QStringList cart = journal_.last("cart", QString::number(number));
        const bool next =
            !cart.isEmpty() && journalLines(cart) == cartLines(cashier_->cart()) && !cashier_->pendingSale().key();
        if (!cashier_->cart().empty() && !next && !begun.isEmpty() && begun.value(1) == done.value(1))
            finish(cashier_->clearCart());
        // A kept cart that is not all that the cashier scanned for this sale, as a kill in the scans leaves it, is
        // scanned again.
        if (!cashier_->cart().empty() && (cart.isEmpty() || journalLines(cart) != cartLines(cashier_->cart())))
            finish(cashier_->clearCart());
        while (journal_.count("done") < sales) {
            number_ = number;
            pauses.paying = false;
            pauses.outboxWritten = false;
            pauses.pausedAtCommit = false;
            // Begun once its cart is on the disk: until then the cart that the device keeps may be the last sale's,
            // whose deletion a kill has undone.
            if (cashier_->cart().empty()) {
                deleteNamedOrders();
                changeStore();
                // An order held in an earlier life and not yet taken back is the cashier's next sale.
                if (heldAndNotResumed().isEmpty() || !resumeHeld(number)) {
                    ringUp(number);
                    if (!road_.isEmpty())
                        meetRoad(number);
                    else if (number % 7 == 3)
                        holdAndResume(number);
                }
                finish(attempt(cashier_->keepAttempts()));
            }
            journal_.write(QString("begin %1 %2").arg(number).arg(life_));
            pay(number);
            ++number;
        }
    }

    /// Until the service has every sale and every held order of a sold cart is settled, then closes the program and
    /// checks its databases. A sale that was begun
    /// and not told is paid first, as the cashier would.
    void settleOutbox(const QString& folder)
    {
        const QStringList begun = journal_.last("begin");
        if (!cashier_->cart().empty() && !begun.isEmpty() && begun.value(1) != journal_.last("done").value(1))
            sell(journal_.count("done") + 1);
        // And the orders held and not taken back.
        for (int round = 0; round < 3 && !heldAndNotResumed().isEmpty(); ++round)
            sell(journal_.count("done") + 1);
        QSet<QString> failed;
        waitFor("the outbox to empty and the held orders to settle", 240s, [&] {
            finish(attempt(worker_->runSync()));
            spin(300ms);
            // As the shop would from the queue screen, once a run has left sales failed; each is said first, with
            // whether the service already has it, so that one wrongly failed is seen.
            auto outcome = finish(attempt(find<OfflineDb>()->outbox({.statuses = QStringList{OutboxStatus::failed}})));
            const std::vector<OutboxRow> rows = outcome ? *outcome : std::vector<OutboxRow>();
            const QByteArray listing =
                rows.empty() ? QByteArray()
                             : finish(watch_->HttpClient::send({.url = QUrl(origin_ + "/sandbox/sales")})).body;
            for (const OutboxRow& row : rows)
                if (!failed.contains(row.clientId)) {
                    failed.insert(row.clientId);
                    const bool there = listing.startsWith(row.clientId.toUtf8() + ' ')
                                       || listing.contains('\n' + row.clientId.toUtf8() + ' ');
                    say("failed " + row.clientId + (there ? " at-service " : " absent ")
                        + word(row.lastError.value_or("-")));
                }
            if (!rows.empty())
                finish(attempt(worker_->retryFailed()));
            // And the held orders of sold carts that are still to be settled, or that the queue names.
            return finish(OfflineLock::unsent()) == 0 && finish(find<OfflineDb>()->holdsToSettle()) == 0
                   && deleteNamedOrders();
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
        // Every third sale names a customer of the shop; the others go to the default one.
        QString customer = "-";
        if (number % 3 == 1) {
            auto found = finish(attempt(cashier_->searchCustomers({})));
            if (found && !found->empty()) {
                const CustomerModel& chosen = found->at(std::size_t(number) % found->size());
                cashier_->selectCustomer(chosen);
                customer = chosen.id.plain().value_or("-");
            }
        }
        QStringList lines;
        for (int line = 0; line < 1 + number % 3; ++line) {
            const int scan = number * 7 + line;
            const auto added = finish(cashier_->addByBarcode(shop.barcode(scan)));
            if (added != true)
                throw Stop("the scan was not taken");
            lines << lineOfScan(scan);
        }
        // Where the cashier chose none, the one that the cart shows.
        if (customer == "-" && cashier_->customer())
            customer = cashier_->customer()->id.plain().value_or("-");
        journal_.write(
            QStringList{"cart", QString::number(number), find<CMain>()->storeId().value_or("-"), customer}.join(u' ')
            + u' ' + lines.join(u' '));
    }

    /// The sales whose order the cashier was told is held, and that no sale has taken back yet, once for each time it
    /// was held. An order is taken back once the sale that took it back has begun: a cart that a kill or a power cut
    /// lost before it was kept took nothing, nor one rung up in its place, and the order waits in the list to be taken
    /// back again.
    QStringList heldAndNotResumed() const
    {
        QStringList held;
        QHash<QString, QString> taking;
        for (const QString& text : journal_.lines()) {
            if (!text.startsWith("held ") && !text.startsWith("resumed ") && !text.startsWith("cart ")
                && !text.startsWith("begin "))
                continue;
            const QStringList line = text.split(u' ');
            if (line[0] == "held")
                held << line.value(1);
            else if (line[0] == "resumed")
                taking.insert(line.value(1), line.value(3));
            // Rung up afresh: that cart is not the order's.
            else if (line[0] == "cart")
                taking.remove(line.value(1));
            else if (line[0] == "begin" && taking.contains(line.value(1)))
                held.removeOne(taking.take(line.value(1)));
        }
        return held;
    }

    /// Holds the cart and takes it back from the held orders, to be sold. A hold that fails is tried again, as a
    /// cashier would; where the service cannot hold it, the cart is sold as it is; where it cannot give the order
    /// back, another cart is rung up.
    void holdAndResume(int number)
    {
        waitFor("the price", 60s, [&] { return cashier_->previewIsCurrent(); });
        if (cashier_->preview()->offline)
            return;
        bool held = false;
        for (int round = 0; round < 5 && !held; ++round) {
            held = holdCart(number);
            if (!held)
                spin(300ms);
        }
        if (!held)
            return;
        if (!resumeHeld(number) && cashier_->cart().empty())
            ringUp(number);
    }

    /// Holds the cart of sale `number`, and journals "held" as the page says so, before the program puts the cart
    /// away: a kill between the two would leave the order in the list, and the journal without it.
    bool holdCart(int number)
    {
        // The page keeps the success of the last hold: this one's comes once the service has taken it.
        const int taken = watch_->holdsTaken;
        bool journaled = false;
        const Subscription told = cashier_->holdStatus.listen([&] {
            const Status& now = cashier_->holdStatus();
            if (journaled || watch_->holdsTaken == taken || !now.isSuccess() || now.message().startsWith(keptText))
                return;
            journaled = true;
            journal_.write(QString("held %1").arg(number));
        });
        auto held = finish(attempt(cashier_->saveHold()));
        if (!held || !*held)
            return false;
        if (!journaled)
            journal_.write(QString("held %1").arg(number));
        return true;
    }

    /// Takes back, for sale `number`, a held order that the cashier held and has not taken back, as the cashier who
    /// knows each cart that they held. The cart of that sale becomes this one's.
    bool resumeHeld(int number)
    {
        const auto rPos = find<RPos>();
        auto list = finish(attempt(rPos->getHoldBills({})));
        const auto bills = list ? list->transactions.orEmpty() : std::vector<BillModel>();
        for (const BillModel& bill : bills) {
            auto detail = finish(attempt(rPos->getBillDetail(bill.id.orEmpty())));
            if (!detail)
                return false;
            auto resumed = finish(attempt(cashier_->restoreBill(*detail)));
            if (!resumed || !*resumed)
                return false;
            for (const QString& sale : heldAndNotResumed()) {
                const QStringList cart = journal_.last("cart", sale);
                if (journalLines(cart) != cartLines(cashier_->cart()))
                    continue;
                // The cart first: a kill between the two leaves a sale that pays the order and one more try to
                // take it back, which finds it gone.
                journal_.write(QStringList{"cart", QString::number(number)}.join(u' ') + u' ' + cart.mid(2).join(u' '));
                journal_.write(QString("resumed %1 %2 %3").arg(number).arg(bill.id.orEmpty(), sale));
                return true;
            }
            // Not one that the cashier held, or held and was not told of: left where it is.
            finish(cashier_->clearCart());
        }
        return false;
    }

    /// The road that the life asks for, met once with the cart of sale `number`: a held order taken back and sold
    /// offline, or a hold whose answer the line lost and whose cart is then sold online or offline. The till brings
    /// the service down itself, once the road's hold stands.
    void meetRoad(int number)
    {
        const QString road = std::exchange(road_, QString());
        waitFor("the price", 60s, [&] { return cashier_->previewIsCurrent(); });
        if (cashier_->preview()->offline)
            return;
        if (road == "held-offline") {
            holdAndResume(number);
            if (journal_.last("resumed", QString::number(number)).isEmpty())
                return;
        } else {
            // The service holds the cart and hangs up.
            tellTheService("drop?path=/transactions/create&times=1");
            if (holdCart(number)) {
                if (!resumeHeld(number) && cashier_->cart().empty())
                    ringUp(number);
                return;
            }
        }
        if (road != "unanswered-online")
            tellTheService("down?times=-1");
        journal_.write(QString("road %1 %2").arg(road).arg(number));
    }

    void tellTheService(const QString& command)
    {
        const HttpResponse answer =
            finish(watch_->HttpClient::send({.method = "POST", .url = QUrl(origin_ + "/sandbox/" + command)}));
        if (!answer.isSuccess())
            throw Stop(("the sandbox refused " + command).toStdString());
    }

    void pay(int number)
    {
        try {
            waitFor("the price", 60s, [&] { return cashier_->previewIsCurrent(); });
        } catch (const Stop&) {
            throw Stop(QString("gave up waiting for the price of sale %1: %2 lines, %3, %4")
                           .arg(number)
                           .arg(cashier_->cart().size())
                           .arg(cashier_->customer() ? "a customer" : "no customer")
                           .arg(cashier_->previewStatus().message())
                           .toStdString());
        }
        spawn(Navigator::push("/pos-cashier/payment"));
        settle();
        const auto payment = findController<CPayment>();
        if (!payment)
            throw Stop("no payment page");
        waitFor("the ways to pay", 60s, [&] { return shows("Tunai"); });
        // A cart that comes back with a refused repeat is the cashier's to look into first.
        if (payment->isDisputed())
            return findTheRefusedSale(*payment, number);
        bool byQris = number % 4 == 2;
        choose(*payment, number, byQris);
        bool told = false;
        const Subscription watch = payment->result.listen([&] {
            if (!payment->result() || told)
                return;
            told = true;
            const auto row = payment->offlineRow();
            const QString key = row ? row->clientId : watch_->lastSold;
            journal_.write(QString("done %1 %2 %3").arg(number).arg(key, row ? row->offlineNo : "-"));
        });
        // To show that the soak can fail: forget the key of an unanswered attempt, before a retry and before the
        // fallback to the outbox, which prices the cart again.
        const bool forgetful = qEnvironmentVariableIsSet("SOAK_FORGET_KEYS");
        const Subscription forget = cashier_->previewStatus.listen([&] {
            if (forgetful && cashier_->previewStatus().isLoading())
                cashier_->forget(CPosCashier::Attempt::sale);
        });
        // As the cashier reads it: a kill before the page hands the cart back must not leave its order untold.
        const Subscription kept = cashier_->holdStatus.listen([&] {
            if (cashier_->holdStatus().message().startsWith(keptText))
                tellKept(number);
        });
        // The listener sets `told`.
        bool again = false;
        while (!told) {
            if (std::exchange(again, true)) {
                spin(300ms);
                // A cashier may try to pay an unanswered sale again another way; the page keeps the attempt's.
                if (cashier_->pendingSale().key() && number % 5 == 0) {
                    byQris = !byQris;
                    choose(*payment, number, byQris);
                }
            }
            if (forgetful)
                cashier_->forget(CPosCashier::Attempt::sale);
            try {
                // A price that failed, as the fallback's may, is asked for again with the page's button, as a
                // cashier would, once a second, until the service or the local engine gives one.
                auto asked = std::chrono::steady_clock::time_point();
                waitFor("the price", 60s, [&] {
                    if (payment->priceFailed() && std::chrono::steady_clock::now() - asked > 1s) {
                        asked = std::chrono::steady_clock::now();
                        tapNow("pay.priceAgain");
                    }
                    return payment->priced().has_value() && !payment->refusal();
                });
            } catch (const Stop&) {
                throw Stop(QString("gave up waiting to pay sale %1: %2 %3")
                               .arg(number)
                               .arg(payment->refusal().value_or("-"))
                               .arg(payment->feeStatus().message())
                               .toStdString());
            }
            say(QString("pay %1").arg(number));
            pauses.paying = true;
            ownTotal_ = digitsOf(payment->priced()->total);
            tapNow("pay.submit");
            waitFor("the payment", 120s, [&] { return !payment->isPaying(); });
            settle();
            if (!told && payment->payStatus().message() == DatabaseFailure().message)
                throw Stop(
                    QString("sale %1 was not stored: %2").arg(number).arg(DatabaseFailure().message).toStdString());
            if (!told && payment->isDisputed())
                return findTheRefusedSale(*payment, number);
            // The cart's unanswered hold stands as an order: the cashier pays it from the list.
            if (!told && (payment->heldInstead || payment->payStatus().message().startsWith(holdRefusedText))
                && payFromTheList(number, payment->heldInstead))
                return;
            // The service refused the amount of a total that rose under the page, which now shows the new one: the
            // cashier takes it again.
            if (!told && payment->renewedFrom()) {
                journal_.write(QString("renewed %1").arg(number));
                choose(*payment, number, byQris);
                again = false;
            }
        }
        // Each of these windows comes in every sale of its life: a build that changes the sale's steps so that it
        // never comes must not pass for a life that sold on.
        if (QStringList{"cart", "outbox", "committed", "sent"}.contains(pauses.window) && !pauses.reached)
            throw Stop(
                QString("the window %1 was never reached in sale %2").arg(pauses.window).arg(number).toStdString());
        say(QString("sold %1").arg(number));
        waitFor("the success page", 30s, [&] { return page() == "/pos-cashier/success"; });
        journalThePage(number);
        click("Transaksi Baru");
    }

    /// What the success page shows, the total, the change and what was paid, and then what its receipt says.
    void journalThePage(int number)
    {
        // Broken on purpose: the page shows the total that the payment page reckoned, and the change from it, in
        // place of the service's answer.
        if (qEnvironmentVariable("SOAK_BREAK") == "own-figures")
            showOwnFigures(number);
        const QStringList texts = this->texts();
        const auto after = [&](const QString& label) {
            const auto at = texts.indexOf(label);
            return at >= 0 && at + 1 < texts.size() ? digitsOf(texts[at + 1]) : QString("-");
        };
        // Offline, the page lists the payment under its method's name: that of the last tender that the page took.
        QString method;
        for (const QStringList& tender : journal_.all("tender"))
            if (tender.value(1) == QString::number(number) && tender.value(4) != "kept")
                method = tender.value(2);
        const QString paid = texts.contains("Dibayar") ? after("Dibayar") : after(method);
        const auto success = findController<CPosCashierSuccess>();
        if (!success)
            throw Stop("no success page");
        const EnReceiptData receipt = success->receipt();
        const auto whole = [](const std::optional<Number>& amount) {
            return amount ? QString::number(amount->toInt64()) : QString("-");
        };
        qint64 handed = 0;
        for (const EnReceiptPayment& payment : receipt.payments)
            handed += payment.amount ? payment.amount->toInt64() : 0;
        journal_.write(QStringList{"shown", QString::number(number), digitsOf(textOf("success.total")),
                                   digitsOf(textOf("success.change")), paid, whole(receipt.total),
                                   whole(receipt.change), QString::number(handed)}
                           .join(u' '));
    }

    void showOwnFigures(int number)
    {
        const QStringList tender = journal_.last("tender", QString::number(number));
        const qint64 total = ownTotal_.toLongLong();
        const qint64 paid = tender.value(3) == "exact" ? total : tender.value(3).toLongLong();
        // What the page reads out is what the journal takes from it.
        const auto show = [&](const QString& name, qint64 amount) {
            QWidget* part = control(name);
            QList<QWidget*> widgets = part->findChildren<QWidget*>();
            widgets << part;
            for (QWidget* widget : widgets)
                if (digitsOf(widget->accessibleName()) != "0")
                    widget->setAccessibleName("Rp" + QString::number(amount));
        };
        show("success.total", total);
        show("success.change", std::max<qint64>(paid - total, 0));
    }

    void choose(CPayment& payment, int number, bool byQris)
    {
        // While the page keeps the way an unanswered attempt paid, the cashier's taps change nothing: the journal says
        // so, and the check holds the sale to the tender that the attempt took.
        const QString kept = payment.keptChoice() ? " kept" : "";
        if (byQris && shows("QRIS")) {
            journal_.write(QString("tender %1 QRIS exact").arg(number) + kept);
            click("QRIS");
            // The fee follows the amount, so the exact amount is asked until it stands.
            for (int round = 0; round < 5; ++round) {
                waitFor("the fee", 60s, [&] { return payment.priced().has_value(); });
                if (!payment.refusal())
                    break;
                payment.payExact();
                settle();
            }
        } else {
            journal_.write(QString("tender %1 Tunai %2").arg(number).arg(tenderOf(number)) + kept);
            click("Tunai");
            fill("pay.amount", tenderOf(number));
        }
    }

    /// As the cashier who is told that the cart stands as an order, or that its hold may stand and is to be continued
    /// from the list: takes the order back and pays it. Where the list has no order of these lines, the hold never
    /// came, and the page is to sell the cart as it is.
    bool payFromTheList(int number, bool kept)
    {
        if (!kept) {
            if (!holdStands(journal_.last("hold", QString::number(number)).value(2)))
                return false;
            tellKept(number);
            Navigator::back();
            settle();
            finish(cashier_->clearCart());
        } else {
            tellKept(number);
            waitFor("the cart to be put away", 30s,
                    [&] { return page() != "/pos-cashier/payment" && cashier_->cart().empty(); });
        }
        if (!resumeHeld(number) && cashier_->cart().empty())
            ringUp(number);
        finish(attempt(cashier_->keepAttempts()));
        journal_.write(QString("begin %1 %2").arg(number).arg(life_));
        pay(number);
        return true;
    }

    /// Journals that the cart of sale `number` stands as an order, unless it does already: a kill before the cart
    /// was put away brings it back, to be kept again.
    void tellKept(int number)
    {
        if (heldAndNotResumed().contains(QString::number(number)))
            return;
        journal_.write(QString("kept %1").arg(number));
        journal_.write(QString("held %1").arg(number));
    }

    /// Whether the hold under `key` stands open at the service: the cashier's eye on the list, which the soak takes
    /// from the service's own records, as two orders of the same goods look alike.
    bool holdStands(const QString& key)
    {
        const HttpResponse listing = finish(watch_->HttpClient::send({.url = QUrl(origin_ + "/sandbox/holds")}));
        for (const QByteArray& line : listing.body.split('\n')) {
            const QStringList words = QString::fromUtf8(line).split(u' ');
            if (words.size() >= 5 && words[1] == key)
                return words[4] == "open";
        }
        return false;
    }

    static QStringList linesOf(const BillDetailResponseModel& detail)
    {
        QStringList lines;
        for (const BillItemModel& item : detail.items.orEmpty())
            lines << item.id.orEmpty() + u'*' + QString::number(item.qty.orEmpty().toInt64());
        lines.sort();
        return lines;
    }

    /// As the cashier who reads in the queue that an order held for a sold cart may still be open: finds it in the
    /// held orders by the total that the notice gives and the sale's lines, deletes it, and marks the notices read
    /// once none is left. Whether none is.
    bool deleteNamedOrders()
    {
        const auto db = find<OfflineDb>();
        auto notices = finish(attempt(db->conflicts()));
        if (!notices)
            return false;
        const auto unread = [](const ConflictEntry& notice) {
            return notice.kind == ConflictEntry::openOrder && !notice.seen;
        };
        if (std::ranges::none_of(*notices, unread))
            return true;
        // Offline the list is empty, and it holds the orders of the store at hand: the cashier looks again once the
        // service is back, and in the store of the sale.
        const auto guard = find<ConnectivityGuard>();
        const auto rPos = find<RPos>();
        bool left = false;
        for (const ConflictEntry& notice : *notices | std::views::filter(unread)) {
            QString sale = "-";
            for (const QStringList& done : journal_.all("done"))
                if (done.value(2) == notice.clientId)
                    sale = done.value(1);
            const QStringList cart = journal_.last("cart", sale);
            if (!guard->isOnline() || cart.value(2) != find<CMain>()->storeId()) {
                left = true;
                continue;
            }
            auto list = finish(attempt(rPos->getHoldBills({})));
            if (!list || !guard->isOnline())
                return false;
            const QString total = digitsOf(notice.message.section("total ", 1).section(u',', 0, 0));
            QString found = "-";
            for (const BillModel& bill : list->transactions.orEmpty()) {
                if (QString::number(bill.total.orEmpty().toInt64()) != total)
                    continue;
                auto detail = finish(attempt(rPos->getBillDetail(bill.id.orEmpty())));
                if (!detail)
                    return false;
                if (linesOf(*detail) == journalLines(cart)) {
                    found = bill.id.orEmpty();
                    break;
                }
            }
            journal_.write(QString("named %1 %2").arg(sale, found));
            if (found != "-" && !finish(attempt(rPos->removeBill(found))))
                return false;
        }
        return !left && finish(attempt(db->markConflictsSeen()));
    }

    /// As the cashier who is told that the earlier payment may stand: looks for it in the sales list, and takes it
    /// as done when it is there, or sells the cart afresh when it is not.
    void findTheRefusedSale(CPayment& payment, int number)
    {
        // The key of the till's own kept attempt, whose cart and tender the journal holds.
        const QString key = *cashier_->pendingSale().key();
        journal_.write(QString("notice %1 %2").arg(number).arg(key));
        say(QString("disputed %1").arg(number));
        const HttpResponse listing = finish(watch_->HttpClient::send({.url = QUrl(origin_ + "/sandbox/sales")}));
        for (const QByteArray& line : listing.body.split('\n')) {
            const QStringList words = QString::fromUtf8(line).split(u' ');
            if (words.size() < 8 || words[0] != key)
                continue;
            journal_.write(QString("done %1 %2 -").arg(number).arg(key));
            spawn(cashier_->clearCart());
            say(QString("sold %1").arg(number));
            Navigator::back();
            settle();
            return;
        }
        finish(payment.sellAnew());
        Navigator::back();
        settle();
        pay(number);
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

    bool holdFolder()
    {
        switch (lock_.claim()) {
        case FolderLock::Claim::held: return true;
        case FolderLock::Claim::byAnother: return endAsSecondCopy();
        case FolderLock::Claim::refused: break;
        }
        throw std::runtime_error(lock_.refusal().toStdString());
    }

    [[noreturn]] bool endAsSecondCopy()
    {
        lock_.callHolder(2s);
        throw SecondCopy();
    }

    QString origin_;
    FolderLock lock_;
    bool claimed_;
    Journal journal_;
    std::shared_ptr<FileStorage> storage_;
    std::shared_ptr<Watch> watch_;
    int life_ = 0;
    int number_ = 0;
    /// The road that this life is to meet, until it has.
    QString road_ = qEnvironmentVariable("SOAK_ROAD");
    /// The total that the payment page showed as the cashier tapped "Bayar".
    QString ownTotal_;
    bool ready_ = false;
    std::unique_ptr<DagangoraApp> app_;
    std::shared_ptr<SyncWorker> worker_;
    std::shared_ptr<CPosCashier> cashier_;
    Subscription syncing_;
};

/// Spoils offline.db as `how` says, where it holds at least `atLeast` unsent sales and no repair is under way, and
/// journals which of them can still be read of it. Says "spoiled", or why not.
int spoilBetweenLives(const QString& folder, const QString& how, int atLeast)
{
    const std::string file = (folder + "/databases/offline.db").toStdString();
    const std::string scratch = (folder + "/spoiling").toStdString();
    const QDir databases(folder + "/databases");
    if (!databases.entryList({"offline-baru.db*"}, QDir::Files).isEmpty()) {
        say("repairing");
        return 0;
    }
    const std::vector<std::string> unsent = unsentSales(file, scratch);
    const std::vector<std::string> orders = salesWithOpenOrders(file, scratch);
    if (unsent.empty()) {
        say("nothing unsent");
        return 0;
    }
    if (qsizetype(unsent.size()) < atLeast) {
        say("too few unsent");
        return 0;
    }
    // The seed and the number of spoilings so far make the damage.
    Journal journal(folder + "/journal");
    const auto seed = qEnvironmentVariable("SOAK_SEED").toULongLong() * 1009 + std::uint64_t(journal.count("spoiled"));
    if (!spoil(file, how.toStdString(), scratch, seed)) {
        say("still whole");
        return 0;
    }
    const std::vector<std::string> readable = unsentSales(file, scratch);
    journal.write(QString("spoiled %1 %2 %3").arg(how).arg(qsizetype(unsent.size())).arg(qsizetype(readable.size())));
    for (const std::string& key : unsent)
        if (!std::ranges::binary_search(readable, key))
            journal.write("destroyed " + QString::fromStdString(key));
    const std::vector<std::string> told = salesWithOpenOrders(file, scratch);
    for (const std::string& key : orders)
        if (!std::ranges::binary_search(told, key))
            journal.write("forgotten " + QString::fromStdString(key));
    say("spoiled");
    return 0;
}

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
    if (args.size() == 3 && args[0] == "--catalog") {
        soak::replaceFile(args[1], dumpJson(soak::catalogue(false)));
        soak::replaceFile(args[2], dumpJson(soak::catalogue(true)));
        return 0;
    }
    if (args.size() != 3 && !(args.size() == 4 && args[0] == "--spoil"))
        throw soak::Stop("usage: dagangora-soak-till FOLDER ORIGIN SALES|--settle");
    const QString folder = args[0] == "--spoil" ? args[1] : args[0];
    const QString databases = folder + "/databases", undo = folder + "/power";
    // The cut that the last life's kill was, whether or not this life's is one too.
    if (QFile::exists(undo + "/log"))
        soak::cutPower(databases.toStdString(), undo.toStdString(), qEnvironmentVariable("SOAK_SEED").toULongLong());
    if (args[0] == "--spoil")
        return soak::spoilBetweenLives(folder, args[2], int(args.value(3, "1").toInt()));
    if (qEnvironmentVariableIsSet("SOAK_POWER")) {
        QDir().mkpath(databases);
        QDir().mkpath(undo);
        soak::recordForPowerCuts(databases.toStdString(), undo.toStdString());
    }
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(soak::watchConnection));
    soak::switchOnDeliberateFault(qEnvironmentVariable("SOAK_BREAK"));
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
} catch (const dg::soak::SecondCopy&) {
    dg::soak::say("second copy");
    return 3;
} catch (const std::exception& error) {
    std::cerr << "dagangora-soak-till: " << error.what() << '\n';
    return 1;
}
