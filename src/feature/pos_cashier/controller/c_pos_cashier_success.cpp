/*
 * Turns a finished sale into receipt data and prints it, once by itself when the screen starts and
 * again whenever asked. The automatic print goes through the same method as the manual one, so
 * both share `printStatus`, which keeps a second print from starting and holds the last outcome.
 */
#include "feature/pos_cashier/controller/c_pos_cashier_success.h"

#include "core/offline/offline_sales.h"
#include "core/printer/print_receipt.h"
#include "core/widget/w_snack_bar.h"
#include "feature/pos_cashier/controller/money_text.h"
#include "feature/shared/c_main.h"

namespace dg {

CPosCashierSuccess::CPosCashierSuccess(std::optional<PosSuccessArgs> given)
    : args(given ? std::move(*given) : route()->argument<PosSuccessArgs>().value_or(PosSuccessArgs()))
{}

EnReceiptData CPosCashierSuccess::receipt(const StoreStruckModel& struck) const
{
    // The outbox row wins over the service's detail when both are given.
    if (args.offlineRow)
        return OfflineSales::receipt(*args.offlineRow, struck);
    // An amount that cannot be read leaves the payment with its method and no amount, rather than
    // with zero.
    std::vector<EnReceiptPayment> fallback;
    if (args.paidWith) {
        const auto paid = readMoney(args.paidWith->amount);
        fallback.push_back(
            {.name = args.paidWith->method, .amount = paid ? std::optional(Number(*paid)) : std::nullopt});
    }
    return saleReceipt(args.result.detail.value_or(SaleDetailResponseModel()), struck, std::move(fallback));
}

Task<bool> CPosCashierSuccess::printReceipt()
{
    if (!canPrint() || printStatus->isLoading())
        co_return false;
    printStatus = Status::loading();
    const auto oMain = find<CMain>();
    // The content callback keeps this reference, so the controller stays alive for as long as the
    // printer may ask for the receipt.
    const auto self = std::static_pointer_cast<const CPosCashierSuccess>(shared_from_this());
    const auto printed = co_await attempt(dg::printReceipt(
        {.setting = oMain->setting(), .store = oMain->store(), .content = [self](const StoreStruckModel& struck) {
             return self->receipt(struck);
         }}));
    if (!printed) {
        const QString message = messageOf(printed.error);
        printStatus = Status::error(message);
        WSnackBar::show(message, WSnackBarType::danger);
        co_return false;
    }
    printStatus = Status::success();
    co_return true;
}

Task<> CPosCashierSuccess::autoPrint()
{
    if (co_await printsAutomatically())
        co_await printReceipt();
}

} // namespace dg
