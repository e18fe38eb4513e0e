#include "base/memory.h"
#include "bench/support/bench.h"
#include "bench/support/big_shop.h"
#include "core/network/connectivity_guard.h"
#include "core/offline/r_offline_pos.h"
#include "repository/r_offline/ri_offline.h"
#include "repository/r_pos/ri_pos.h"
#include "support/fake_connectivity.h"
#include "support/service_test.h"

#include <QThread>

#include <atomic>

namespace dg::bench {
namespace {

const QString store = "store-1";

/// Serves a shop's downloads from ready bytes and on a thread of its own, so that the service's own work is not
/// measured. The bytes are made on that thread too: made on the UI thread, they would leave the freed blocks of the
/// whole catalogue in its heap, which a till never holds.
class Downloads {
public:
    explicit Downloads(const BigShop& shop)
    {
        server_.reset(QThread::create([this, shop] { serve(shop); }));
        server_->start();
        port_.wait(0);
    }

    ~Downloads()
    {
        server_->quit();
        server_->wait();
    }

    QString origin() const { return QString("http://127.0.0.1:%1").arg(port_.load()); }

    /// The catalogue, then the pages of customers.
    QByteArrayList answers;

private:
    void serve(const BigShop& shop)
    {
        Json catalog = shop.toJson();
        const Json customers = std::move(catalog["customers"]);
        catalog.erase("customers");
        answers.push_back(dumpJson(catalog));
        const int pages = (shop.customers + 499) / 500;
        for (int first = 0; first < shop.customers; first += 500) {
            const Json page(customers.begin() + first, customers.begin() + std::min(first + 500, shop.customers));
            answers.push_back(dumpJson({{"version", 1}, {"last_page", pages}, {"customers", page}}));
        }
        const sandbox::HttpServer server(0, [this](const sandbox::Request& request, const sandbox::Reply& reply) {
            reply.send(sandbox::Response::raw(200, answers.at(request.query.value("page").toInt())));
        });
        port_ = server.port();
        port_.notify_one();
        QEventLoop().exec();
    }

    std::atomic<int> port_ = 0;
    std::unique_ptr<QThread> server_;
};

struct Till {
    explicit Till(const Downloads& downloads)
        : api(std::make_shared<Api>(ApiConfig::forOrigin(downloads.origin()), std::make_shared<test::FakeSession>()))
    {}

    /// Until the first scan can be answered.
    void refresh() const
    {
        finish(catalog->refresh(store));
        finish(catalog->byBarcode(store, "0"));
    }

    QTemporaryDir folder;
    std::shared_ptr<Api> api;
    std::shared_ptr<OfflineDb> db = std::make_shared<OfflineDb>(nullptr, DatabaseFactory{folder.path()});
    std::shared_ptr<OfflineCatalog> catalog = std::make_shared<OfflineCatalog>(std::make_shared<RIOffline>(api), db);
    std::shared_ptr<OfflineSales> sales = std::make_shared<OfflineSales>(db, catalog);
};

/// A till that has the shop, has lost the service, and has sold on.
struct OfflineTill : Till {
    explicit OfflineTill(const BigShop& shop, const Downloads& downloads) : Till(downloads)
    {
        refresh();
        shop.queueSales(*sales, store);
        const auto guard = ConnectivityGuard::forService(api->baseUrl(), std::make_shared<test::FakeConnectivity>());
        guard->status = ServerStatus::offline;
        pos = std::make_shared<ROfflinePos>(std::make_shared<RIPos>(api), catalog, guard, db, [] { return store; });
    }

    std::shared_ptr<RPos> pos;
};

void measureScans(const BigShop& shop, const OfflineTill& till)
{
    const BigShop smallShop{.variations = 200};
    const OfflineTill smallTill(smallShop, Downloads(smallShop));
    // In turns, so that both meet the same machine.
    Samples big;
    Samples small;
    for (int i = 0; i < 5000; ++i) {
        big.take([&] { finish(till.pos->scanBarcode(shop.barcode(i * 7919))).detail.value(); });
        small.take([&] { finish(smallTill.pos->scanBarcode(smallShop.barcode(i * 7919))).detail.value(); });
    }
    report("offline barcode lookup, 99th percentile", big.percentile(99), 0.2);
    // A lookup takes some 30 microseconds, so the tail of each is the machine's: a percentile of the small shop's
    // moved by half from one run to the next. The middle compares the lookups themselves.
    report("offline barcode lookup, median, against twice its median on 200 variations", big.median(),
           2 * small.median());
}

void measureSearches(const OfflineTill& till)
{
    const QStringList names{"", "k", "kopi", "LERENG ASRI 12", "besar", "m_nyak", "tidak ada"};
    const auto category = finish(till.catalog->byBarcode(store, BigShop().barcode(0)))->categoryId();
    Samples samples;
    for (int i = 0; i < 1000; ++i) {
        const ProductQuery query{
            .name = names[i % names.size()], .category = i % 3 == 0 ? category : std::nullopt, .page = 1 + i % 10};
        samples.take([&] { finish(till.pos->getProducts(query)); });
    }
    report("offline product page or search, 99th percentile", samples.percentile(99), 8);
}

/// What the till's work at one size is: lookup and search (99th percentiles), a full refresh, and the memory that
/// the catalogue takes. That is the heap's blocks in use: the resident pages moved by a tenth from one run to the next
/// with where the freed blocks lay, and the first till of a process took 5 MB more of them.
struct Figures {
    double lookup = 0;
    double search = 0;
    double refresh = 0;
    double memory = 0;
};

/// A till at one size, beside the others: they take their turns, so that all meet the same machine. One size after
/// the other, a slower minute of the machine fell on one of them alone.
struct Sized {
    explicit Sized(int variations) : shop{.variations = variations, .unsentSales = 0}, downloads(shop)
    {
        finish(releaseFreeMemory());
        const double before = heapInUse();
        till.emplace(shop, downloads);
        refresh();
        finish(releaseFreeMemory());
        figures.memory = heapInUse() - before;
    }

    void refresh()
    {
        // What the last refresh left to free goes first: in a till, refreshes lie a day apart.
        finish(releaseFreeMemory());
        refreshes.take([&] {
            finish(till->db->touchCatalog(store, {.fullAt = 0}));
            till->refresh();
        });
    }

    const BigShop shop;
    const Downloads downloads;
    std::optional<OfflineTill> till;
    Figures figures;
    Samples refreshes;
    Samples lookups;
    Samples searches;
};

/// The figures of each size, taken in turns.
std::vector<Figures> figuresAt(const std::vector<int>& sizes)
{
    std::vector<std::unique_ptr<Sized>> all;
    all.reserve(sizes.size());
    for (const int variations : sizes)
        all.push_back(std::make_unique<Sized>(variations));
    // The median of seven: a single full refresh of the big shop moved by a fifth from one run to the next, and the
    // growth of the median of five by 0.87 to 1.01 in four runs.
    for (int round = 1; round < 7; ++round) {
        for (const auto& sized : all)
            sized->refresh();
    }
    const QStringList names{"", "k", "kopi", "LERENG ASRI 12", "besar", "m_nyak", "tidak ada"};
    for (int i = 0; i < 2000; ++i) {
        for (const auto& sized : all) {
            const OfflineTill& till = *sized->till;
            sized->lookups.take([&] { finish(till.pos->scanBarcode(sized->shop.barcode(i * 7919))).detail.value(); });
            if (i % 2 == 0)
                sized->searches.take(
                    [&] { finish(till.pos->getProducts({.name = names[i % names.size()], .page = 1 + i % 10})); });
        }
    }
    std::vector<Figures> figures;
    for (const auto& sized : all) {
        sized->figures.refresh = sized->refreshes.median();
        sized->figures.lookup = sized->lookups.percentile(99);
        sized->figures.search = sized->searches.percentile(99);
        figures.push_back(sized->figures);
    }
    return figures;
}

void measureQuotes(const BigShop& shop, const OfflineTill& till)
{
    Samples samples;
    for (int i = 0; i < 100; ++i) {
        const EnPricingPreviewParam cart = shop.cart(100, i);
        samples.take([&] { finish(till.sales->preview(store, cart)); });
    }
    report("quote of a 100-line cart", samples.median(), 16);
}

/// A sale's save against the one synced commit that it cannot do without: the same rows, written by hand into a file
/// of the same tables. A bare commit of one number would count the size of a sale's rows against the save.
void measureSaves(const BigShop& shop, const OfflineTill& till)
{
    const QTemporaryDir other;
    // Made by the program and closed again, since it takes its file for itself while open.
    finish(std::make_shared<OfflineDb>(nullptr, DatabaseFactory{other.path()})->unsentCount());
    Sql bare(other.filePath("offline.db"), {}, SqlAccess::exclusive);
    Samples commits;
    Samples saves;
    for (int i = 0; i < 100; ++i) {
        const OfflineSale sale = shop.sale(*till.sales, store, 5, i);
        std::optional<OutboxRow> saved;
        saves.take([&] { saved = finish(till.sales->save(sale)); });
        commits.take([&] {
            bare.transaction([&] {
                const auto sequence = bare.first("SELECT value FROM Kv WHERE key = 'device_seq'");
                bare.execute("INSERT OR REPLACE INTO Kv(key, value) VALUES ('device_seq', ?)",
                             {QString::number(sequence ? sequence->at(0).text().toLongLong() + 1 : 1)});
                bare.execute("INSERT INTO Outbox VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             saved->toRow(saved->createdAt.toMSecsSinceEpoch()));
                for (const EnPreviewLine& line : sale.request.items) {
                    bare.execute("INSERT INTO OutboxStock(client_id, store_id, variation_id, base_qty) "
                                 "VALUES (?, ?, ?, ?)",
                                 {saved->clientId, store, line.id, line.qty});
                }
            });
        });
    }
    report("saving an offline sale, against one synced commit of its rows + 1 ms", saves.median(),
           commits.median() + 1);
}

/// The least that any refresh must do, into the same table.
void parseAndInsert(Sql& sql, const QByteArrayList& answers, std::vector<Json>& parsed)
{
    sql.transaction([&] {
        for (const QByteArray& answer : answers) {
            const Json& body = parsed.emplace_back(parseJson(answer));
            for (const auto& [list, id, name] : {std::tuple("products", "id", "product_name"),
                                                 {"stocks", "variation_id", "name"},
                                                 {"customers", "id", "name"}}) {
                for (const Json& row : member(body, list)) {
                    sql.execute("INSERT INTO Catalog VALUES (?, ?, ?, ?, NULL, ?)",
                                {store, list, textOf(row, id), textOf(row, name), dumpJson(row)});
                }
            }
        }
    });
}

} // namespace

DG_BENCH(offlineSelling)
{
    const BigShop shop;
    const OfflineTill till(shop, Downloads(shop));
    measureScans(shop, till);
    measureSearches(till);
    measureQuotes(shop, till);
    measureSaves(shop, till);
}

DG_BENCH(offlineGrowth)
{
    // The first shop is for the part that does not grow: the customers, the rules and the till's own, which were a
    // tenth of the refresh and a fifth of the memory at 20,000 variations and would hide a faster growth of the rest.
    // A lookup and a search are taken whole: a lookup's work does not grow with the shop, so a difference would be
    // noise, and a search's grows more slowly than the shop.
    const std::vector<int> sizes{200, 20'000, 50'000, 100'000};
    const std::vector<Figures> figures = figuresAt(sizes);
    for (const auto& [name, figure, unit, hasFixedPart] :
         {std::tuple("barcode lookup", &Figures::lookup, "ms", false),
          {"product page or search", &Figures::search, "ms", false},
          {"full refresh", &Figures::refresh, "ms", true},
          {"memory in use by the catalogue", &Figures::memory, "MB", true}}) {
        const double fixed = hasFixedPart ? figures.front().*figure : 0;
        std::vector<int> grown;
        std::vector<double> costs;
        QStringList shown;
        for (std::size_t at = 1; at < sizes.size(); ++at) {
            grown.push_back(sizes[at] - (hasFixedPart ? sizes.front() : 0));
            costs.push_back(figures[at].*figure - fixed);
            shown.push_back(QString::number(figures[at].*figure, 'g', 4));
        }
        report(QString("%1, 20,000 to 100,000 variations, per variation%2, growth against %3 (%4%5 %6)")
                   .arg(name, hasFixedPart ? " beyond 200" : "")
                   .arg(linearGrowth, 0, 'f', 2)
                   .arg(hasFixedPart ? QString::number(fixed, 'g', 4) + " at 200; " : "", shown.join(", "), unit),
               growthPerUnit(grown, costs), linearGrowth, "");
    }
}

DG_BENCH(offlineRefresh)
{
    const Downloads downloads{BigShop()};
    Samples bare;
    Samples refreshes;
    double stall = 0;
    for (int round = 0; round < 3; ++round) {
        {
            const QTemporaryDir empty;
            // Made by the program and closed again, since it takes its file for itself while open.
            finish(std::make_shared<OfflineDb>(nullptr, DatabaseFactory{empty.path()})->unsentCount());
            Sql sql(empty.filePath("offline.db"), {}, SqlAccess::exclusive);
            std::vector<Json> freedAfterwards;
            bare.take([&] { parseAndInsert(sql, downloads.answers, freedAfterwards); });
        }
        const Till till(downloads);
        finish(till.catalog->load(store));
        StallMeter meter;
        refreshes.take([&] { till.refresh(); });
        // Once more over the rows that are there now, as every later day does.
        finish(till.db->touchCatalog(store, {.fullAt = 0}));
        till.refresh();
        stall = std::max(stall, meter.longest());
    }
    report("full catalogue refresh, against twice the bare parse and insert", refreshes.median(), 2 * bare.median());
    report("longest stall of the UI thread during a refresh", stall, 50);
}

} // namespace dg::bench
