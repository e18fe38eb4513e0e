/*
 * Lists the stores and enters the one that was chosen. chooseStore() admits one choice at a time
 * and turns a failure into a message, while enter() does the switch itself. The choosing flag
 * spans the whole switch and also keeps the page from being left.
 */
#include "feature/main/controller/c_choose_store.h"

#include "core/offline/offline_lock.h"
#include "feature/main/main_route.h"

namespace dg {

void CChooseStore::onInit()
{
    // The page below still holds the old store's cart, which must not come alive under the new store's id.
    route()->mayLeave = [this] { return !choosing(); };
    spawn(refreshList());
}

void CChooseStore::onSearch()
{
    submitted_ = search.trimmed();
    spawn(refreshList());
}

Task<PageResult<StoreModel>> CChooseStore::fetchPage(QString name, int page)
{
    const auto answer = co_await rMain_->getStoreList(name, page);
    co_return {answer.stores.orEmpty(), answer.totalRows};
}

Task<bool> CChooseStore::chooseStore(StoreModel store)
{
    // Nothing is awaited between this test and setting the flag, so a second tap cannot slip in
    // between.
    if (choosing())
        co_return false;
    choosing = true;
    // attempt() catches a failure, so the flag is cleared on that path too and the page can be
    // left again.
    auto entered = co_await attempt(enter(std::move(store)));
    choosing = false;
    if (!entered)
        WSnackBar::show(messageOf(entered.error), WSnackBarType::danger);
    co_return entered && *entered;
}

Task<bool> CChooseStore::enter(StoreModel store)
{
    // Only a change from one store to another is held up by unsent work. A first choice, or
    // choosing the current store again, goes straight on.
    if (oMain_->storeId() && oMain_->storeId() != store.id.plain()) {
        if (const int unsent = co_await OfflineLock::unsent(); unsent != 0) {
            WSnackBar::show(OfflineLock::message(unsent, "ganti toko"), WSnackBarType::warning);
            co_return false;
        }
    }
    co_await oMain_->chooseStore(store);
    if (route()->isOpen())
        MainRoute::toMain();
    co_return true;
}

} // namespace dg
