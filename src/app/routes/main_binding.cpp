/*
 * Builds the graph of long-lived services by hand and registers them under the types by which the
 * rest of the program finds them. Storage and session come first, then the API and the
 * connectivity guard, then the offline parts and the sync worker, and last the repositories that
 * share them. Release runs the other way round: it stops the background work, closes the offline
 * database and then empties the locator.
 */
#include "app/routes/main_binding.h"

#include "core/offline/offline_sales.h"
#include "core/offline/pricing_preview.h"
#include "core/offline/r_offline_pos.h"
#include "core/offline/sync_worker.h"
#include "core/printer/printer_service.h"
#include "core/storage/database_helper.h"
#include "core/storage/intro_storage.h"
#include "core/utils/location.h"
#include "feature/auth/auth_route.h"
#include "feature/shared/c_main.h"
#include "repository/r_attendance/ri_attendance.h"
#include "repository/r_auth/ri_auth.h"
#include "repository/r_crm/ri_crm.h"
#include "repository/r_device/ri_device.h"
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
#include "ui/locator.h"

#include <QDir>

namespace dg {
namespace {

using std::make_shared;

Task<bool> hasToken(std::shared_ptr<TokenStorage> tokens)
{
    // A read that fails counts as having no token, so the caller gets false rather than an error.
    auto token = co_await attempt(tokens->read());
    co_return token && *token;
}

} // namespace

// The order matters: each service takes those it needs through its constructor, so they must have
// been made above it.
void MainBinding::dependencies(const AppEnvironment& environment)
{
    put<AppEnvironment>(make_shared<AppEnvironment>(environment));
    const Plugins& plugins = environment.plugins;
    const DatabaseFactory databases{QDir(environment.supportDirectory).filePath("databases")};

    const auto tokens = put<TokenStorage>(make_shared<SecureTokenStorage>(plugins.secureStorage));
    const auto db = put<DatabaseHelper>(make_shared<DatabaseHelper>(tokens, databases));
    // Not registered: only the session is handed this storage.
    const auto intro = make_shared<SecureIntroStorage>(plugins.secureStorage);
    const auto session = put<CMain>(make_shared<CMain>(db, intro, AuthRoute::toLogin, tokens));
    // Asks the session at each call, so those that hold it follow a change of store instead of
    // keeping the one from startup.
    const auto storeId = [session] { return session->storeId(); };

    // An HTTP client given by the environment takes the place of the default one.
    const auto api = put<Api>(make_shared<Api>(ApiConfig::forOrigin(environment.config.serviceOrigin), session,
                                               environment.http ? environment.http : make_shared<HttpClient>()));
    const auto guard = put<ConnectivityGuard>(ConnectivityGuard::forService(api->baseUrl(), plugins.connectivity));
    // The guard needs the API's base address and the API reports to the guard, so this second link
    // can only be set once both exist.
    api->observer = guard;

    const auto offlineDb =
        put<OfflineDb>(make_shared<OfflineDb>(make_shared<SecureDbKeyStore>(plugins.secureStorage), databases));
    const auto rOffline = put<ROffline>(make_shared<RIOffline>(api));
    const auto catalog = put<OfflineCatalog>(make_shared<OfflineCatalog>(rOffline, offlineDb));
    const auto sales = put<OfflineSales>(make_shared<OfflineSales>(offlineDb, catalog));
    const auto worker = put<SyncWorker>(make_shared<SyncWorker>(
        rOffline, offlineDb, guard, [tokens] { return hasToken(tokens); }, SyncWorkerOptions{catalog, storeId}));
    // Both are started only after the worker, the last of the two to be made, has been given all
    // it depends on.
    spawn(guard->start());
    spawn(worker->start());

    put<RAuth>(make_shared<RIAuth>(api));
    put<RMain>(make_shared<RIMain>(api));
    // The online repository is wrapped, so that whoever finds RPos gets the one that also has the
    // offline catalogue, the guard and the database.
    put<RPos>(make_shared<ROfflinePos>(make_shared<RIPos>(api), catalog, guard, offlineDb, storeId));
    put<RReport>(make_shared<RIReport>(api));
    put<RAnalytics>(make_shared<RIAnalytics>(api, storeId));
    put<RDevice>(make_shared<RIDevice>(db));
    put<RCrm>(make_shared<RICrm>(api));
    put<ROpeningBalance>(make_shared<RIOpeningBalance>(api));
    put<RFinance>(make_shared<RIFinance>(api));
    put<RSettings>(make_shared<RISettings>(api));
    put<RAttendance>(make_shared<RIAttendance>(api));
    put<RSalary>(make_shared<RISalary>(api));
    put<ROpnameStock>(make_shared<RIOpnameStock>(api));
    put<LocationService>(make_shared<DeviceLocationService>(plugins.geolocation));
    put<PricingPreview>(
        make_shared<OfflineAwarePricingPreview>(make_shared<HttpPricingPreview>(api), sales, guard, storeId));
    put<PrinterService>(make_shared<PrinterService>(make_shared<ThermalPrinterTransport>(plugins.printerManager)));
}

void MainBinding::release()
{
    // The services are looked up through the locator, so it must still be filled here and is
    // cleared last.
    find<SyncWorker>()->onClose();
    find<ConnectivityGuard>()->onClose();
    // Work that outlives the program, still waiting for an answer, must not keep the file from the next one.
    find<OfflineDb>()->close();
    Locator::clear();
}

} // namespace dg
