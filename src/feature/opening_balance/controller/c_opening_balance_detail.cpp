/*
 * Loads one opening balance, then edits, pays, voids or removes it, and keeps in changed_ whether
 * anything went through. Payments and voiding share change(), which stores the record that comes
 * back with the answer, so they need no reload. While the page is open, the caller learns of a
 * change from the value the route closes with; after that, through changedAfterLeaving_.
 */
#include "feature/opening_balance/controller/c_opening_balance_detail.h"

#include "core/widget/w_snack_bar.h"

namespace dg {

void COpeningBalanceDetail::onInit()
{
    // Returns false because the page has already been closed here, with changed_ as its result.
    // Letting the navigator leave by itself would lose that value.
    route()->mayLeave = [this] {
        route()->close(changed_);
        return false;
    };
    spawn(load());
}

Task<> COpeningBalanceDetail::load()
{
    // A failed load keeps the record already shown.
    if (auto answer = co_await track(status, repository_->getDetail(id)))
        data = std::move(answer);
}

Task<> COpeningBalanceDetail::edit()
{
    // Holds the controller weakly, so a form that is still saving doesn't keep it alive. The
    // change is noted even with this page closed, but only an open page is loaded again.
    const auto savedAfterLeaving = [detail = std::weak_ptr(share(this))] {
        if (const auto self = detail.lock()) {
            self->noteChange();
            if (self->route()->isOpen())
                spawn(self->load());
        }
    };
    if (co_await OpeningBalanceRoute::toForm(
            {.kind = record().kind, .openingBalance = record(), .savedAfterLeaving = savedAfterLeaving})) {
        changed_ = true;
        co_await load();
    }
}

Task<bool> COpeningBalanceDetail::pay(EnOpeningPaymentParam param)
{
    // Only one arm is evaluated, so the repository isn't called while another action runs.
    return busy() ? ready(false) : change(repository_->pay(id, std::move(param)), "Pembayaran dicatat.");
}

Task<bool> COpeningBalanceDetail::voidBalance(QString reason)
{
    return busy() ? ready(false) : change(repository_->voidBalance(id, std::move(reason)), "Saldo awal dibatalkan.");
}

Task<bool> COpeningBalanceDetail::change(Task<OpeningBalanceDetailResponse> request, QString successText)
{
    const auto answer = co_await submit(action_, std::move(request));
    if (!answer)
        co_return false;
    data = answer;
    noteChange();
    WSnackBar::show(answer->message.value_or(successText), WSnackBarType::success);
    co_return true;
}

Task<bool> COpeningBalanceDetail::remove()
{
    if (busy())
        co_return false;
    const auto message = co_await submit(action_, repository_->remove(id));
    if (!message)
        co_return false;
    changed_ = true;
    WSnackBar::show(message->value_or("Saldo awal dihapus."), WSnackBarType::success);
    handOver(true, changedAfterLeaving_);
    co_return true;
}

void COpeningBalanceDetail::noteChange()
{
    changed_ = true;
    // The list had its answer when the page closed, before this change.
    if (!route()->isOpen() && changedAfterLeaving_)
        changedAfterLeaving_();
}

Task<PaymentMethods> COpeningBalanceDetail::paymentMethods()
{
    // The store's methods follow cash, without those that lack an id or repeat cash by id or by
    // name in any letter case. Without an answer, cash stands alone.
    PaymentMethods methods{cashMethod()};
    if (auto answer = co_await attempt(rFinance_->getPaymentMethods())) {
        std::ranges::copy_if(answer->methods.orEmpty(), std::back_inserter(methods), [](const auto& method) {
            return !method.id.orEmpty().isEmpty() && method.id != "cash" && method.name.orEmpty().toLower() != "tunai";
        });
    }
    co_return methods;
}

} // namespace dg
