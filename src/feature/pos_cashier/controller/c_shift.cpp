/*
 * Opens and closes the cash shift, each behind its own check, and reads the shift's summary. Both
 * ways end in `send`, which reduces the amount to digits, holds `sendStatus` at loading, runs the
 * given request, reloads the shift in `CMain` and shows the outcome in a snack bar. Opening first
 * has the offline catalogue refreshed; closing first requires that no offline sale is unsent.
 */
#include "feature/pos_cashier/controller/c_shift.h"

#include "core/offline/offline_catalog.h"
#include "core/offline/offline_lock.h"
#include "core/widget/w_snack_bar.h"
#include "feature/pos_cashier/controller/money_text.h"

namespace dg {

CShift::CShift(CShiftOptions options)
    : oMain(options.oMain ? options.oMain : find<CMain>()),
      beforeOpen_(std::move(options.beforeOpen)),
      rPos_(options.rPos ? options.rPos : find<RPos>()),
      unsentOffline_(options.unsentOffline ? std::move(options.unsentOffline) : OfflineLock::unsent)
{}

QString CShift::digits(const QString& text)
{
    return Formatter::digits(text);
}

QString CShift::wholeAmount(const QString& decimal)
{
    return wholeMoney(decimal);
}

Task<> CShift::loadSummary()
{
    if (const auto answer = co_await track(summaryStatus, rPos_->getShiftSummary()))
        summary = answer->detail.plain();
}

Task<bool> CShift::open(QString amount)
{
    // The catalogue check runs inside the request, so the loading status covers it and its failure
    // is reported as a failed opening.
    co_return co_await send(std::move(amount), [this](QString digits) { return openAfterCheck(std::move(digits)); });
}

Task<MainStatusModel> CShift::openAfterCheck(QString digits)
{
    co_await freshCatalog();
    co_return co_await rPos_->openShift(std::move(digits));
}

Task<> CShift::freshCatalog()
{
    if (beforeOpen_) {
        co_await beforeOpen_();
        co_return;
    }
    const auto storeId = oMain->storeId();
    if (const auto catalog = tryFind<OfflineCatalog>(); storeId && catalog)
        co_await catalog->ensureFreshForShift(*storeId);
}

Task<bool> CShift::close(QString amount)
{
    // `send` checks this again, since another request may begin while the unsent sales are being
    // counted.
    if (sendStatus->isLoading())
        co_return false;
    // Read first: a shift closed over unsent sales would leave them without one.
    const int unsent = co_await unsentOffline_();
    // Compared with zero and not with "more than zero": -1, an unreadable count, must block the
    // closing too.
    if (unsent != 0) {
        const QString text = OfflineLock::message(unsent, "menutup kasir");
        sendStatus = Status::error(text);
        WSnackBar::show(text, WSnackBarType::warning);
        co_return false;
    }
    co_return co_await send(std::move(amount),
                            [this](QString digits) { return rPos_->closeShift(std::move(digits), 0); });
}

Task<bool> CShift::send(QString amount, std::function<Task<MainStatusModel>(QString)> request)
{
    if (sendStatus->isLoading())
        co_return false;
    // "Rp 15.000" becomes "15000"; a text without a digit becomes empty and is turned away before
    // the status changes.
    QString amountDigits = digits(amount);
    if (amountDigits.isEmpty()) {
        WSnackBar::show("Nominal harus diisi", WSnackBarType::warning);
        co_return false;
    }
    sendStatus = Status::loading();
    const auto outcome = co_await attempt(sendAndReload(std::move(amountDigits), std::move(request)));
    if (!outcome) {
        const QString message = messageOf(outcome.error);
        sendStatus = Status::error(message);
        WSnackBar::show(message, WSnackBarType::danger);
        co_return false;
    }
    WSnackBar::show(outcome.value->message.plain().value_or("Berhasil"), WSnackBarType::success);
    co_return true;
}

Task<MainStatusModel> CShift::sendAndReload(QString amountDigits, std::function<Task<MainStatusModel>(QString)> request)
{
    MainStatusModel answer = co_await request(std::move(amountDigits));
    sendStatus = Status::success(answer.message.plain());
    // Awaited before the answer is given, so a caller that gets true finds the shift already
    // reloaded.
    co_await oMain->loadShift();
    co_return answer;
}

} // namespace dg
