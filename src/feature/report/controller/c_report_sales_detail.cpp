/*
 * Runs the page of one sale: it loads the sale, prints its receipt again and voids it. A void goes
 * in steps: a pick or typed text fills `reason`, startVoid opens the code page with it, and that
 * page calls voidWith with the entered code. voidWith sets `voided_`, which the route hands to its
 * opener as the result on closing.
 */
#include "feature/report/controller/c_report_sales_detail.h"

#include "core/printer/print_receipt.h"
#include "core/widget/w_snack_bar.h"
#include "feature/shared/c_main.h"
#include "ui/route.h"

namespace dg {
namespace {

// The parameters are values, so that the coroutine owns them while the request is pending.
Task<std::optional<QString>> requestCode(std::shared_ptr<RReport> rReport, QString id, QString reason)
{
    co_return (co_await rReport->requestVoid(id, reason)).message;
}

} // namespace

CReportSalesDetail::CReportSalesDetail(Args args)
    : id(std::move(args.id)),
      openCodePage_(std::move(args.openCodePage)),
      rReport_(args.rReport ? args.rReport : find<RReport>())
{}

void CReportSalesDetail::onInit()
{
    // However the page is left, the list learns whether the sale changed.
    route()->mayLeave = [this] {
        // Closes with the result itself and answers false, so that the leave which asked does not
        // go on without it.
        route()->close(voided_);
        return false;
    };
    spawn(load());
}

Task<> CReportSalesDetail::load()
{
    // An empty answer leaves `detail` alone, so a reload that brings nothing keeps the sale on the
    // page.
    if (auto answer = co_await track(status, rReport_->getSaleDetail(id)))
        detail = std::move(answer);
}

bool CReportSalesDetail::isVoid() const
{
    return detail() && detail()->details && detail()->details->status == "void";
}

Task<> CReportSalesDetail::reprint()
{
    if (!detail() || printStatus->isLoading())
        co_return;
    const auto session = find<CMain>();
    // A copy, since `detail` can be replaced while the print is still running.
    const SaleDetailResponseModel sale = *detail();
    co_await submit(printStatus, printReceipt({.setting = session->setting(),
                                               .store = session->store(),
                                               .content = [sale](const StoreStruckModel& struck) {
                                                   return saleReceipt(sale, struck);
                                               }}));
}

void CReportSalesDetail::pickReason(const QString& text)
{
    otherReason = false;
    reason = text;
}

void CReportSalesDetail::pickOther()
{
    otherReason = true;
    reason = std::nullopt;
    // A note left from before would stand there without being the reason.
    otherNote.clear();
}

std::optional<QString> CReportSalesDetail::typeOther(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Text of spaces alone clears the reason, and startVoid then refuses to run.
    reason = trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
    return reason();
}

Task<> CReportSalesDetail::startVoid()
{
    if (!reason() || isVoid() || !openCodePage_)
        co_return;
    // The code page's callback holds this pointer, so the controller outlives the wait for the
    // code.
    const auto self = std::static_pointer_cast<CReportSalesDetail>(shared_from_this());
    // Every send of the page asks with the reason that was chosen now.
    co_await openCodePage_(
        {.type = EOTPType::voidSale,
         .target = "pemilik toko",
         .onVerify = [self](QString code, std::shared_ptr<Route> page) { return self->voidWith(code, page); },
         .sendCode = [rReport = rReport_, saleId = id, why = *reason()] { return requestCode(rReport, saleId, why); }});
}

Task<> CReportSalesDetail::voidWith(QString code, std::shared_ptr<Route> codePage)
{
    const MainStatusModel answer = co_await rReport_->voidSale(id, code);
    // Reached only when voidSale did not throw. It is set before the reload, so the result stays
    // true even if that brings nothing.
    voided_ = true;
    WSnackBar::show(answer.message.value_or("Transaksi dibatalkan"), WSnackBarType::success);
    // Its own code page: a late answer must not close whatever else is on top by now.
    if (codePage)
        codePage->close();
    co_await load();
}

QString paymentLabel(const SalePaymentModel& payment)
{
    const QString name = payment.paymentName.value_or(QString());
    // A name that is present but empty also falls back to the method.
    return name.isEmpty() ? payment.paymentMethode.value_or(QString()) : name;
}

QStringList paymentNames(const SaleDetailResponseModel& sale)
{
    QStringList names;
    for (const SalePaymentModel& payment : sale.payments.orEmpty()) {
        const QString name = paymentLabel(payment);
        if (!name.isEmpty() && !names.contains(name))
            names.push_back(name);
    }
    return names;
}

} // namespace dg
