/*
 * Keeps the session, which is the token, user and store with its settings and shift, both on the
 * device and in observables. startSession writes a new one, chooseStore adds the store, restore
 * rebuilds it after a restart and clearSession empties it. A new token or another store supersedes
 * context_, so that a late answer for the earlier one is dropped.
 */
#include "feature/shared/c_main.h"

#include "core/offline/offline_catalog.h"
#include "core/offline/sync_worker.h"
#include "core/storage/database_helper.h"
#include "core/storage/intro_storage.h"
#include "core/widget/w_snack_bar.h"
#include "repository/r_pos/r_pos.h"
#include "ui/locator.h"

namespace dg {
namespace {

// The status code that loadShift reads as a closed shift instead of an error.
constexpr int noOpenShift = 419;

} // namespace

CMain::CMain(std::shared_ptr<DatabaseHelper> db, std::shared_ptr<IntroStorage> intro,
             std::function<void()> onSessionEnded, std::shared_ptr<TokenStorage> tokens)
    : db(std::move(db)), intro(std::move(intro)), onSessionEnded_(std::move(onSessionEnded)), tokens_(std::move(tokens))
{}

Task<SessionStart> CMain::restore()
{
    const auto storedToken = co_await safeToken();
    auto storedUser = co_await attempt(db->getUser());
    auto storedStore = co_await attempt(db->getStore());
    // A failed read counts like a missing user, so the start falls back to signing in.
    const bool hasUser = storedUser && storedStore && *storedUser;

    if (storedToken && hasUser) {
        user = *storedUser;
        if (!*storedStore)
            co_return SessionStart::chooseStore;
        setStore(*storedStore);
        co_await loadStoreContext();
        // A 401 on the way has ended the session.
        if (user())
            co_return store() ? SessionStart::main : SessionStart::chooseStore;
    } else if (storedToken) {
        // A token without a readable user makes no session; an account that got no further than
        // setToken has to sign in again.
        co_await attempt(tokens_->remove());
    }
    co_return co_await intro->seen() ? SessionStart::login : SessionStart::onboarding;
}

Task<> CMain::startSession(QString token, UserModel account)
{
    // The token goes first: setToken deletes the stored account, and would take the user's row
    // with it if called second.
    co_await setToken(token);
    co_await updateUser(account);
}

Task<> CMain::setToken(QString token)
{
    // Rows left by an earlier user would be paired with this token after a restart.
    co_await db->deleteAccount();
    context_.supersede();
    co_await tokens_->write(token);
}

Task<> CMain::updateUser(UserModel account)
{
    co_await db->storeUser(account);
    user = account;
}

Task<> CMain::chooseStore(StoreModel chosen)
{
    co_await db->storeStore(chosen);
    setStore(chosen);
    tabIndex = 0;
    co_await loadStoreContext();
}

void CMain::setStore(std::optional<StoreModel> next)
{
    // Choosing the same store again only replaces its data and keeps the settings and shift.
    if (!next || next->id.plain() != storeId()) {
        context_.supersede();
        // One store's shift must never stand on another's sales, not even when the next load fails.
        setting = std::nullopt;
        shiftState = ShiftState::unknown;
        shiftId = std::nullopt;
    }
    store = std::move(next);
}

Task<> CMain::loadStoreContext()
{
    co_await loadOffline();
    const auto settingLoaded = loadSetting();
    co_await loadShift();
    co_await settingLoaded;
}

Task<> CMain::loadOffline()
{
    const auto id = storeId();
    const auto catalog = tryFind<OfflineCatalog>();
    if (!id || !catalog)
        co_return;
    // Only the load is waited for; the refresh goes on by itself and may fail unnoticed.
    co_await attempt(catalog->load(*id));
    catalog->refresh(*id).ignoreFailure();
    if (const auto worker = tryFind<SyncWorker>())
        spawn(worker->resume());
}

Task<> CMain::loadSetting()
{
    const auto context = context_.now();
    const auto answer = co_await attempt(find<RPos>()->getSettingPos());
    if (context.isCurrent())
        setting = answer.value;
}

Task<> CMain::loadShift()
{
    const auto context = context_.now();
    auto summary = co_await attempt(find<RPos>()->getShiftSummary());
    if (!context.isCurrent())
        co_return;

    // A success whose status is not true also means closed. Other service failures become the
    // error state, except an unauthorized one, which leaves it unknown, and what is not a Failure
    // is thrown on.
    const auto failure = summary.failedWith<Failure>();
    if (summary || (failure && failure->statusCode == noOpenShift)) {
        const bool isOpen = summary && summary->status == true;
        shiftId = isOpen ? summary->detail.orEmpty().id.plain() : std::nullopt;
        shiftState = isOpen ? ShiftState::open : ShiftState::closed;
    } else if (failure) {
        shiftState = summary.failedWith<UnauthorizedFailure>() ? ShiftState::unknown : ShiftState::error;
    } else {
        std::rethrow_exception(summary.error);
    }
}

Task<> CMain::clearSession()
{
    // Storage errors are swallowed, so that the session in memory ends in any case.
    co_await attempt(tokens_->remove());
    co_await attempt(db->deleteSession());
    user = std::nullopt;
    setStore(std::nullopt);
    tabIndex = 0;
}

Task<std::optional<QString>> CMain::token()
{
    return tokens_->read();
}

Task<std::optional<QString>> CMain::safeToken()
{
    // A failed read and a missing token both come out as nullopt.
    co_return (co_await attempt(token())).value.value_or(std::nullopt);
}

Task<> CMain::onUnauthorized()
{
    // Asked before clearSession, which removes both signs. A further 401 after that finds neither,
    // and gives no second message or redirect.
    const bool wasSignedIn = user().has_value() || co_await safeToken();
    co_await clearSession();
    if (wasSignedIn) {
        WSnackBar::show(UnauthorizedFailure().message, WSnackBarType::warning);
        onSessionEnded_();
    }
}

} // namespace dg
