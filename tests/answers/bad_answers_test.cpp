/*
 * Checks how the client copes with damaged answers: a probed call is made once against the
 * sandbox, then repeated on spoiled copies of what it heard, and must end in a result or a
 * `Failure`. `probe` drives this by lending a mutator to `Replay`, the HTTP client beneath `api`.
 * It hands back the real result, and the tests take ids, tokens and quotes from it for the calls
 * that follow, so their order matters. `Till` adds the offline side, where a download is stored in
 * a local database and read back by later steps.
 */
#include "answers/mutator.h"
#include "core/offline/offline_sales.h"
#include "core/offline/pricing_preview.h"
#include "core/offline/r_offline_pos.h"
#include "core/offline/sync_worker.h"
#include "core/printer/en_printer_note.h"
#include "repository/r_attendance/ri_attendance.h"
#include "repository/r_auth/ri_auth.h"
#include "repository/r_crm/ri_crm.h"
#include "repository/r_finance/ri_finance.h"
#include "repository/r_main/ri_main.h"
#include "repository/r_offline/ri_offline.h"
#include "repository/r_opening_balance/ri_opening_balance.h"
#include "repository/r_opname_stock/ri_opname_stock.h"
#include "repository/r_pos/ri_pos.h"
#include "repository/r_report/ri_analytics.h"
#include "repository/r_report/ri_report.h"
#include "repository/r_salary/ri_salary.h"
#include "repository/r_settings/ri_settings.h"
#include "support/fake_connectivity.h"
#include "support/json_reading.h"
#include "support/memory_storage.h"
#include "support/service_test.h"

namespace dg::test {
namespace {

namespace coffee = sandbox::demoCoffee;
using std::make_shared;

/// Asks the sandbox until it is given a mutator, and from then on spoils what it heard last. Every answer that it
/// hands on, heard or spoiled, must read as the JSON library's own reader reads it.
class Replay final : public HttpClient {
public:
    // With a mutator set, the answer comes from `heard_` alone and nothing is sent, so a probed
    // call that creates or deletes something does so once in the sandbox, however many rounds
    // follow.
    Task<HttpResponse> send(const HttpRequest& request) override
    {
        // The query is left out of the key, so requests that differ only there share one
        // recording, and the later answer wins.
        const QString key = request.method + request.url.path();
        if (!mutator)
            return record(key, HttpClient::send(request));
        // A request that the real pass did not make has no recording and gets a default
        // `HttpResponse`.
        HttpResponse response = heard_.value(key);
        // An empty target is contained in every key, so all requests are spoiled then. Otherwise
        // those that don't match get their recorded answer unchanged.
        if (key.contains(target)) {
            response.body = mutator->spoil(response.body);
            EXPECT_TRUE(readsAsTheLibraryDoes(response.body));
            // Refusals and breakdowns are read too.
            static constexpr std::array refusals{422, 401, 404, 500, 503};
            // Every tenth spoiled answer also gets an error status, taken in turn: the 10th has 10
            // / 10 = 1 and becomes 401, the 20th 404, and the 50th has 5 % 5 = 0 and becomes 422.
            if (++spoiled % 10 == 0)
                response.status = refusals[std::size_t(spoiled / 10) % refusals.size()];
        }
        return ready(response);
    }

    // Null while recording. `probe` lends the fixture's mutator for its rounds and takes it back
    // afterwards; it is not owned here.
    Mutator* mutator = nullptr;
    /// Where a call makes several requests, the one to spoil.
    QString target;
    // Runs on across all probes of a test, so the tenth spoiled answer need not fall in the tenth
    // round of a probe.
    int spoiled = 0;

private:
    // Both parameters are taken by value, because the coroutine still needs them after it has been
    // suspended and the caller's own have gone.
    Task<HttpResponse> record(QString key, Task<HttpResponse> answer)
    {
        const HttpResponse response = co_await answer;
        EXPECT_TRUE(readsAsTheLibraryDoes(response.body));
        co_return heard_[key] = response;
    }

    // Holds the answers as they were heard. `send` spoils a copy, so damage does not pile up from
    // round to round.
    QHash<QString, HttpResponse> heard_;
};

} // namespace

/// DAGANGORA_BAD_ANSWERS is the number of spoiled answers for each call, and DAGANGORA_SEED picks them.
class BadAnswers : public ServiceTest {
protected:
    // The member initialisers have run by now, so `replay` exists when `api` is built on it.
    BadAnswers()
    {
        api = make_shared<Api>(ApiConfig::forOrigin(service.origin()), session, replay);
        // Keeps what follows the last space of the printed line: "code 1234" would leave "1234".
        service.shop().print = [this](const QString& line) { code = line.section(u' ', -1); };
    }
    ~BadAnswers() override { std::cout << "spoiled answers " << replay->spoiled << '\n'; }

    /// Makes the call for real and gives its answer. Then, for each spoiled answer, it must give a result or a
    /// `Failure`.
    template <class Call>
    auto probe(Call call, const QString& target = {})
    {
        // The mutator is still null, so this reaches the sandbox and is recorded for the rounds.
        // Without a good answer there is nothing to spoil, so here even a `Failure` ends the test.
        auto real = await(attempt(call()));
        if (!real)
            std::rethrow_exception(real.error);
        replay->mutator = &mutator_;
        replay->target = target;
        // `call` makes a new task in each round. A setting that is not a number reads as 0, and
        // then no spoiled round is run.
        for (int round = qEnvironmentVariable("DAGANGORA_BAD_ANSWERS", "25").toInt(); round > 0; --round) {
            const auto outcome = await(attempt(call()));
            // A `Failure` is a proper ending. Any other exception, such as one thrown by the JSON
            // library, has slipped past the client's own handling and fails the test.
            if (!outcome && !outcome.template failedWith<Failure>())
                std::rethrow_exception(outcome.error);
        }
        // From here on calls reach the sandbox again, which the next probe and the plain `await`
        // calls between probes rely on.
        replay->mutator = nullptr;
        return std::move(*real);
    }

    /// The one-time code that the sandbox printed last.
    QString code;
    const std::shared_ptr<Replay> replay = make_shared<Replay>();
    const QString store = "store-1";
    const DateRange month = monthRange(Clock::today());
    EnPricingPreviewParam cart{
        .items = {{.key = "line", .id = coffee::id, .productId = coffee::productId, .qty = "2"}}};

private:
    // Every test has its own fixture, so the random sequence starts afresh from the seed in each,
    // and a test can be repeated alone with the same damage.
    Mutator mutator_{qEnvironmentVariable("DAGANGORA_SEED", "1").toUInt()};
};

// Wraps the expression in a lambda, so that it is evaluated again in every round and not just once
// before `probe` is entered. Variables are captured by reference and are read anew each time.
#define PROBE(call) probe([&] { return call; })

TEST_F(BadAnswers, OfTheStoreAndItsSettings)
{
    RIMain main(api);
    PROBE(main.getStoreList({}, 1));
    PROBE(main.getDashboard(month.start));

    RISettings settings(api);
    PROBE(settings.getContactSupport());
    // The real detail goes back unchanged in the update below, so the store's settings are not
    // given new content.
    const Json detail = PROBE(settings.getStoreDetail(store));
    PROBE(settings.updateStore(store, detail));
    const auto struck = PROBE(settings.getStruck(store));
    PROBE(settings.updateStruck(store, struck));
}

namespace {

/// What the till sends for a sale is made from the quote.
Task<Json> saleOf(EnPricingPreviewParam cart, Task<PricingPreviewResult> quote)
{
    // A spoiled quote that still parses goes on into `toSaleJson`, so its use is tested as well as
    // its reading. The cart is a copy, held by the coroutine while it waits.
    co_return cart.toSaleJson(co_await quote);
}

} // namespace

TEST_F(BadAnswers, OfTheCashier)
{
    RIPos pos(api);
    PROBE(pos.getSettingPos());
    PROBE(pos.getCategories({}));
    PROBE(pos.getProducts({.limit = 5}));
    PROBE(pos.getSuggestion("kopi"));
    PROBE(pos.scanBarcode(coffee::barcode));
    PROBE(pos.getCustomers({}));
    PROBE(pos.getDiscounts());
    // Completes the fixture's cart with a method that the sandbox really offers, before it is
    // priced and sold below.
    cart.paymentMethodId = PROBE(pos.getPayments()).payments->front().id;
    cart.amount = "50000";

    PROBE(pos.openShift("100000"));
    HttpPricingPreview pricing(api);
    // The quote from the real pass, used for both the held and the finished sale.
    const auto priced = PROBE(pricing.preview(cart));
    PROBE(saleOf(cart, pricing.preview(cart)));
    Json voucher = cart.toJson();
    voucher["voucher"] = Json{{"code", "HEMAT5"}};
    PROBE(pos.checkVoucher(voucher));
    PROBE(pos.getExchangeItems({}));

    // A copy, so that `cart` itself is not marked as held when it is sold further down.
    EnPricingPreviewParam held = cart;
    held.hold = true;
    PROBE(pos.createTransaction(held.toSaleJson(priced), "held"));
    // Copied out of the list before the bill is removed, since two more calls need it.
    const QString bill = *PROBE(pos.getHoldBills({})).transactions->front().id;
    PROBE(pos.getBillDetail(bill));
    PROBE(pos.removeBill(bill));

    PROBE(pos.createTransaction(cart.toSaleJson(priced), "sold"));
    PROBE(pos.getShiftSummary());
    PROBE(pos.closeShift("147000", 0));
}

TEST_F(BadAnswers, OfSigningUp)
{
    RIAuth auth(api);
    PROBE(auth.businessTypes());
    PROBE(auth.provinces());
    PROBE(auth.cities("32"));
    PROBE(auth.districts("3273"));

    const QString email = "baru@contoh.id";
    PROBE(auth.requestRegisterEmailOtp(email, "Dewi"));
    // The token is assigned once all rounds are over, and the calls below are then made as the new
    // account. `code` stays the same during the rounds, because they don't reach the sandbox to
    // have another one printed.
    session->bearer =
        PROBE(auth.registerAccount({"Dewi", email, "6281233334444", "rahasia123", "rahasia123", "DG-" + code})).token;
    PROBE(auth.otpRegister());
    PROBE(auth.verifyOTPRegister(code));
    PROBE(auth.registerBusiness({"Warung Dewi", "1", "Jl. Setiabudi", {"32"}, {"3273"}, {"327301"}}));
}

TEST_F(BadAnswers, OfTheProfile)
{
    RIAuth auth(api);
    PROBE(auth.getProfile());
    PROBE(auth.updateProfile({"Sari"}));
    const QString password = "rahasia456";
    // The password is changed here and set back by `updatePassword` below, which is why the login
    // afterwards uses the demo password again.
    PROBE(auth.changePassword({sandbox::demoPassword, password, password}));
    const QString email = "sari@contoh.id";
    PROBE(auth.otpEmail({email}));
    // Sends the code printed last, so `otpEmail` must come directly before it. The phone and
    // password steps follow the same pattern.
    PROBE(auth.changeEmail({email, true, code}));
    const QString phone = "6281255556666";
    PROBE(auth.otpPhone({phone}));
    PROBE(auth.changePhone({phone, code}));

    PROBE(auth.otpPassword(email));
    PROBE(auth.verifyOTPPassword({.email = email, .twoFactorCode = code}));
    PROBE(auth.updatePassword({email, sandbox::demoPassword, sandbox::demoPassword, code}));
    // Signs in with the changed address. The new token has to be in the session before the logout.
    session->bearer = PROBE(auth.login({email, sandbox::demoPassword})).token;
    PROBE(auth.logout());
}

TEST_F(BadAnswers, OfTheBackOffice)
{
    RICrm crm(api);
    PROBE(crm.getCustomers({}, 1));
    PROBE(crm.createCustomer({.name = "Wati", .gender = CustomerGender::wanita, .phone = "6281299990000"}));

    RIFinance finance(api);
    PROBE(finance.getList({.range = month}));
    // Ids come from the real lists, so that the expense created below refers to entries the
    // sandbox knows.
    const QString category = *PROBE(finance.getCategories({})).categories->front().id;
    const QString method = *PROBE(finance.getPaymentMethods()).methods->front().id;
    PROBE(finance.create({.name = "Plastik",
                          .date = month.start,
                          .categoryId = category,
                          .paymentMethodId = method,
                          .nominal = 5000,
                          .integrateShiftRegister = false}));

    RIOpnameStock opname(api);
    const auto item = EnOpnameItem::fromVariation(PROBE(opname.getVariations("kopi")).variations->front());
    PROBE(opname.create({item.copyWith({.qty = 3})}));
}

TEST_F(BadAnswers, OfOpeningBalances)
{
    RIOpeningBalance balances(api);
    PROBE(balances.access());
    PROBE(balances.getList({}));
    PROBE(balances.contacts(OpeningKind::payable, {}));
    const EnOpeningBalanceParam debt{.contactId = PROBE(balances.contacts(OpeningKind::receivable, {})).back().id,
                                     .amount = "150000",
                                     .date = month.start};
    const QString id = PROBE(balances.create(debt)).openingBalance.id;
    PROBE(balances.update(id, debt));
    // Awaited without a probe because only the id is wanted; the same call is probed in
    // `OfTheBackOffice`.
    const QString method = *await(RIFinance(api).getPaymentMethods()).methods->front().id;
    PROBE(balances.pay(id, {.amount = "50000", .paymentMethode = method, .paymentDate = month.start}));
    PROBE(balances.getDetail(id));
    // Voiding and removing each get a balance of their own, since the first one has been paid in
    // part: 50000 of 150000.
    const QString voided = await(balances.create(debt)).openingBalance.id;
    PROBE(balances.voidBalance(voided, "Salah catat"));
    const QString removed = await(balances.create(debt)).openingBalance.id;
    PROBE(balances.remove(removed));
}

TEST_F(BadAnswers, OfTheStaff)
{
    RIAttendance attendance(api);
    const EnPosition here{-6.9175, 107.6191};
    PROBE(attendance.checkIn(here));
    PROBE(attendance.earlyOut("Sakit"));
    PROBE(attendance.getSetting());
    // Moves the time on between check-in and check-out, so that the attendance covers eight hours.
    advance(8h);
    PROBE(attendance.checkOut(here));
    PROBE(attendance.getHistory(month, 1));

    RISalary salary(api);
    const QString slip = *PROBE(salary.getSalaries(1)).salaries->front().id;
    PROBE(salary.getSalaryDetail(slip));
    PROBE(salary.addKasbon(50000, "Obat"));
    // The id of an advance as the list gives it. Updating comes before deleting, as both need the
    // entry to be there.
    const QString advanceId = *PROBE(salary.getKasbon(month, 1)).kasbon->front().id;
    PROBE(salary.updateKasbon(advanceId, {60000, "Obat"}));
    PROBE(salary.deleteKasbon(advanceId));
}

namespace {

/// What the till prints for a sale of the report.
Task<QByteArray> receiptOf(Task<SaleDetailResponseModel> sale)
{
    // Takes the spoiled sale all the way to the printer's bytes, so odd values must also get
    // through the layout of a 58 mm receipt.
    co_return EnPrinterNote::build(saleReceipt(co_await sale, {}), PaperSizeModel::mm58);
}

} // namespace

TEST_F(BadAnswers, OfTheReports)
{
    RIReport report(api);
    PROBE(report.getStock({}, 1));
    PROBE(report.getAnalisis(month.start));
    const QString sale = *PROBE(report.getSales({.range = month})).transactions->front().id;
    PROBE(receiptOf(report.getSaleDetail(sale)));
    // The request comes first, because `voidSale` sends the code printed last.
    PROBE(report.requestVoid(sale, "Salah barang"));
    PROBE(report.voidSale(sale, code));

    RIAnalytics analytics(api, [this] { return store; });
    PROBE(analytics.getStockAlerts({}));
    PROBE(analytics.getSalePayments(month, {}));
    PROBE(analytics.getCategories(month, 5));
    PROBE(analytics.getTrends(month.start, {}));
    PROBE(analytics.getTops({}));
    const QString shift = *PROBE(analytics.getShifts(month, 10, 1)).shifts->front().id;
    PROBE(analytics.getShiftDetail(shift));
}

namespace {

/// What the till does with a download, since most of one is read only then.
class Till final : public Shared {
public:
    // `offline` and `online` share the database and the catalogue and differ in their guard, so
    // what one stores the other can read. Members are initialised in the order of their
    // declaration: the database precedes its users, and `store` is moved into `store_` only after
    // both lambdas have copied it.
    Till(const std::shared_ptr<Api>& api, const QString& folder, QString store, EnPricingPreviewParam cart)
        : db(make_shared<OfflineDb>(make_shared<SecureDbKeyStore>(make_shared<MemoryStorage>()),
                                    DatabaseFactory{folder})),
          catalog(make_shared<OfflineCatalog>(make_shared<RIOffline>(api), db)),
          sales(make_shared<OfflineSales>(db, catalog)),
          worker(make_shared<SyncWorker>(
              make_shared<RIOffline>(api), db, guardIn(api, true), [] { return ready(true); },
              SyncWorkerOptions{catalog})),
          offline(make_shared<ROfflinePos>(make_shared<RIPos>(api), catalog, guardIn(api, false), db,
                                           [store] { return store; })),
          online(make_shared<ROfflinePos>(make_shared<RIPos>(api), catalog, guardIn(api, true), db,
                                          [store] { return store; })),
          store_(std::move(store)),
          cart_(std::move(cart))
    {}

    // Failures are not caught here: if the download ends in one, the reads are skipped and `probe`
    // accepts that. If a spoiled download is taken in, every read below has to cope with what was
    // stored.
    Task<> sellAfter(Task<> download)
    {
        co_await download;
        co_await offline->getSettingPos();
        co_await offline->getPayments();
        co_await offline->getDiscounts();
        co_await offline->getCustomers({});
        co_await offline->getCategories({});
        co_await offline->getProducts({.name = "kopi"});
        co_await offline->getSuggestion("kopi");
        co_await offline->scanBarcode(coffee::barcode);
        co_await offline->getHoldBills({});
        co_await sales->stockWarnings(store_, cart_);
        co_await sales->preview(store_, cart_);
    }

    /// What the till keeps of the service's answers, read back once the service is gone.
    Task<> keepThenRead()
    {
        // Unlike in `sellAfter`, a `Failure` of the online call is passed over, so the offline
        // read takes place in every case and finds whatever the database then holds.
        co_await tolerate(online->getSettingPos());
        co_await offline->getSettingPos();
        co_await tolerate(online->getCategories({}));
        co_await offline->getCategories({});
        co_await tolerate(online->getShiftSummary());
        co_await offline->getShiftSummary();
        co_await tolerate(online->getCustomers({}));
        co_await offline->getCustomers({});
    }

    Task<> refreshWhole()
    {
        // Puts an empty catalogue in place first, so that a round does not lean on rows stored by
        // the one before.
        co_await db->replaceCatalog(store_, {}, {});
        co_await catalog->refresh(store_);
    }

    Task<> sendOneSale()
    {
        // The sale is saved once, under a fixed id, and the later rounds find its row and send it
        // again.
        if (!co_await db->outboxRow("offline")) {
            const PosPaymentModel cash = catalog->payments(store_).at(0);
            co_await sales->save({.storeId = store_,
                                  .clientId = "offline",
                                  .request = cart_,
                                  .priced = co_await sales->preview(store_, cart_),
                                  .lines = {{coffee::name, 2}},
                                  .method = cash,
                                  .amount = "50000"});
        }
        // An earlier round may have left the row with another status, so it is set back to pending
        // for the sync to pick up.
        co_await db->markResult("offline", OutboxStatus::pending, {});
        co_await worker->runSync();
    }

    const std::shared_ptr<OfflineDb> db;
    const std::shared_ptr<OfflineCatalog> catalog;
    const std::shared_ptr<OfflineSales> sales;
    const std::shared_ptr<SyncWorker> worker;
    const std::shared_ptr<RPos> offline;
    const std::shared_ptr<RPos> online;

private:
    // Applies the rule of `probe` to a single step: a result or a `Failure` lets the caller go on,
    // and anything else is thrown.
    template <class T>
    static Task<> tolerate(Task<T> call)
    {
        const auto outcome = co_await attempt(std::move(call));
        if (!outcome && !outcome.template failedWith<Failure>())
            std::rethrow_exception(outcome.error);
    }

    static std::shared_ptr<ConnectivityGuard> guardIn(const std::shared_ptr<Api>& api, bool online)
    {
        auto guard = ConnectivityGuard::forService(api->baseUrl(), make_shared<FakeConnectivity>());
        // The status is set by hand, which makes a till online or offline whatever the sandbox is
        // doing.
        guard->status = online ? ServerStatus::online : ServerStatus::offline;
        return guard;
    }

    QString store_;
    EnPricingPreviewParam cart_;
};

} // namespace

class BadOfflineAnswers : public BadAnswers {
protected:
    // `till` is already built. The refresh runs without a mutator, so each test starts with a
    // sound catalogue in the database.
    BadOfflineAnswers()
    {
        await(till->catalog->load(store));
        await(till->refreshWhole());
    }

    // Built after the base class, whose constructor sets `api`, so the till's requests pass
    // through the same `Replay`. It gets its own copy of the cart.
    const std::shared_ptr<Till> till = make_shared<Till>(api, folder.path(), store, cart);
};

TEST_F(BadOfflineAnswers, OfTheCatalogue)
{
    // A refresh makes several requests. Only those with this path are spoiled, and the others are
    // answered as recorded.
    probe([&] { return till->sellAfter(till->refreshWhole()); }, "/offline/catalog");
}

TEST_F(BadOfflineAnswers, OfTheCustomers)
{
    probe([&] { return till->sellAfter(till->refreshWhole()); }, "/offline/customers");
}

TEST_F(BadOfflineAnswers, KeptByTheTill)
{
    // Opened beforehand, so that there is a shift to summarise when the till asks for it.
    await(RIPos(api).openShift("100000"));
    PROBE(till->keepThenRead());
}

TEST_F(BadOfflineAnswers, OfTheStockAndTheSaleBatch)
{
    PROBE(till->sellAfter(till->catalog->refreshStocks(store)));
    // The real pass saves the sale and sends it; the rounds then replay spoiled answers to that
    // sync.
    PROBE(till->sellAfter(till->sendOneSale()));
}

} // namespace dg::test
