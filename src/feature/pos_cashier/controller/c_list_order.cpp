/*
 * Lists the held orders page by page, loads one in detail, deletes one, and puts one back into the
 * cart. Restoring works on the loaded detail, so loadDetail has to succeed before it.
 */
#include "feature/pos_cashier/controller/c_list_order.h"

#include "core/widget/w_snack_bar.h"
#include "feature/pos_cashier/controller/c_pos_cashier.h"

namespace dg {

CListOrder::CListOrder(std::shared_ptr<RPos> rPos, std::shared_ptr<CPosCashier> cashier)
    : PagedList(10), rPos_(rPos ? std::move(rPos) : find<RPos>()), cashier_(std::move(cashier))
{}

std::shared_ptr<CPosCashier> CListOrder::oCashier() const
{
    // A cashier given to the constructor wins; otherwise it is looked up at each call. The result
    // may be null, so callers check it.
    return cashier_ ? cashier_ : findController<CPosCashier>();
}

void CListOrder::onSearch()
{
    // Paging reads this copy, so text typed later does not mix another search into the pages that
    // follow.
    submitted_ = search.trimmed();
    spawn(refreshList());
}

Task<PageResult<BillModel>> CListOrder::fetchPage(QString ref, int page)
{
    // The limit repeats the number given to PagedList in the constructor; the two belong together.
    const auto answer = co_await rPos_->getHoldBills(
        {.limit = 10, .page = page, .ref = ref.isEmpty() ? std::nullopt : std::optional(ref)});
    co_return {answer.transactions.orEmpty(), answer.totalRows};
}

Task<> CListOrder::loadDetail(QString id)
{
    detailId = id;
    // Emptied before the request, so restore cannot put back the earlier bill while another one
    // loads.
    detail = std::nullopt;
    detailStatus = Status::loading();
    auto answer = co_await attempt(rPos_->getBillDetail(id));
    if (detailId != id)
        co_return;
    if (answer) {
        detail = std::move(*answer);
        detailStatus = Status::success();
    } else {
        detailStatus = Status::error(messageOf(answer.error));
    }
}

Task<bool> CListOrder::deleteBill(QString id)
{
    // A second call while a deletion runs is turned away without a request.
    if (deleteStatus->isLoading())
        co_return false;
    deleteStatus = Status::loading();
    auto answer = co_await attempt(rPos_->removeBill(id));
    if (!answer) {
        const QString message = messageOf(answer.error);
        deleteStatus = Status::error(message);
        WSnackBar::show(message, WSnackBarType::danger);
        co_return false;
    }
    deleteStatus = Status::success();
    WSnackBar::show(answer->message.value_or("Pesanan dihapus"), WSnackBarType::success);
    // The list and the cashier's hold count are asked again only after the bill is gone, so both
    // show the removal.
    co_await refreshList();
    if (const auto cashier = oCashier())
        co_await cashier->loadHoldCount();
    co_return true;
}

Task<bool> CListOrder::restore(bool replace)
{
    const auto cashier = oCashier();
    if (!detail() || !cashier)
        co_return false;
    co_return co_await cashier->restoreBill(*detail(), replace);
}

} // namespace dg
