/*
 * Prices, checks and records the payment of the cashier's cart, online or on the device. A change
 * of method or amount goes through schedule, which asks for the fee again where the method has
 * one; pay then freezes the choice and the price and takes the online or the offline way. Both
 * take a key from the cashier's sale attempt and look for it in the outbox before they send or
 * store. The attempt is begun before the sale leaves and forgotten when it completes; while it
 * matches the cart, its method and amount replace the page's own.
 */
#include "feature/pos_cashier/controller/c_payment.h"

#include "base/deliberate_faults.h"
#include "base/json.h"
#include "core/database/offline_db.h"
#include "core/network/connectivity_guard.h"
#include "core/network/server_status.h"
#include "core/offline/offline_catalog.h"
#include "core/offline/offline_sales.h"
#include "core/offline/pricing_preview.h"
#include "core/offline/sync_worker.h"
#include "core/utils/formatter.h"
#include "core/utils/thousands_input_formatter.h"
#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "feature/pos_cashier/controller/line_names.h"
#include "feature/pos_cashier/controller/money_text.h"
#include "feature/shared/c_main.h"

namespace dg {

namespace {

constexpr int unprocessable = 422;
constexpr Duration probeTimeout = 3s;
constexpr const char* disputedMessage =
    "Server menolak mengulang pembayaran tadi, jadi pembayaran itu mungkin sudah tercatat. Periksa di Laporan "
    "Penjualan sebelum menjual lagi.";

/// Lets the guard follow before the price is asked again, so that it comes from the local engine.
Task<> reportUnreachable(const std::shared_ptr<ConnectivityGuard>& guard, const std::exception_ptr& error)
{
    // Only a Failure is passed to the guard; any other exception is dropped here, and the caller
    // goes on.
    try {
        std::rethrow_exception(error);
    } catch (const Failure& failure) {
        return guard->reportFailure(failure);
    } catch (...) {
        return ready();
    }
}

/// What the service recorded as paid, where its answer says.
std::optional<PaidWith> recordedPayment(const std::optional<SaleResult>& sale)
{
    // A missing sale, detail or payment list ends up as an empty vector and then as nullopt, on
    // which completed falls back to the tapped choice.
    const auto payments = sale && sale->detail ? sale->detail->payments.orEmpty() : std::vector<SalePaymentModel>();
    if (payments.empty())
        return std::nullopt;
    QStringList names;
    Decimal paid;
    // Split payments are joined and summed: Tunai 20000 and QRIS 5000 give the method "Tunai,
    // QRIS" and a sum of 25000. An empty name falls back to the method's code, and a missing code
    // to a dash.
    for (const SalePaymentModel& payment : payments) {
        const QString name = payment.paymentName.value_or(QString());
        names.append(name.isEmpty() ? payment.paymentMethode.value_or("-") : name);
        paid = paid + payment.amount.value_or(0).toDecimal();
    }
    return PaidWith{.method = names.join(", "), .amount = paid.toString()};
}

} // namespace

// Options left empty are filled from the registry. The guard, the offline sales and the worker
// come from tryFind and may stay null, so they are checked before use; storeOffline relies on
// payOffline having done that.
CPayment::CPayment(CPaymentOptions options)
    // Opened without the cashier screen, the page pays the cart that the device kept.
    : oCashier(options.oCashier ? options.oCashier : putOnce<CPosCashier>()),
      debounce_(options.debounce),
      guard_(options.guard ? options.guard : tryFind<ConnectivityGuard>()),
      main_(options.oMain ? options.oMain : find<CMain>()),
      offline_(options.offline ? options.offline : tryFind<OfflineSales>()),
      pricing_(options.pricing ? options.pricing : find<PricingPreview>()),
      rPos_(options.rPos ? options.rPos : find<RPos>()),
      worker_(options.worker ? options.worker : tryFind<SyncWorker>())
{}

void CPayment::onInit()
{
    takeKeptChoice();
    // The cart may still be coming back from the disk, with its attempt.
    restored_ = oCashier->restored.listen([this] { takeKeptChoice(); });
    spawn(load());
}

void CPayment::takeKeptChoice()
{
    // A retry of an attempt without an outcome pays as that attempt did.
    const auto kept = keptChoice();
    // Without this comparison, each notice from restored would write the same values again and
    // restart the fee request.
    if (!kept || (selected() == kept->method && amount() == kept->amount))
        return;
    selected = kept->method;
    amount = kept->amount;
    amountController = ThousandsInputFormatter::format(kept->amount);
    schedule();
}

void CPayment::onClose()
{
    // The timer and the subscription both call back into this object, so both are ended when the
    // page closes.
    feeTimer_.stop();
    restored_ = {};
}

Task<> CPayment::load()
{
    if (const auto answer = co_await track(methodsStatus, rPos_->getPayments())) {
        std::vector<PosPaymentModel> offered;
        // A method without a status counts as offered; only an explicit false leaves it out.
        for (const PosPaymentModel& method : answer->payments.orEmpty())
            if (method.status.plain().value_or(true))
                offered.push_back(method);
        methods = std::move(offered);
    }
}

void CPayment::selectPayment(const PosPaymentModel& method)
{
    // The choice is locked while a payment runs and while an attempt for this cart is kept, whose
    // retry has to pay the same way.
    if (isPaying() || keptChoice())
        return;
    selected = method;
    schedule();
}

void CPayment::onChangeAmount(const QString& text)
{
    if (isPaying() || keptChoice())
        return;
    // The amount is kept as bare digits, so 50.000 in the field becomes 50000 here.
    amount = Formatter::digits(text);
    schedule();
}

void CPayment::payExact()
{
    // Nothing happens until there is a price for the current choice. The amount then goes through
    // onChangeAmount, so a method with a fee is priced again for it.
    const auto due = total();
    if (!due || isPaying() || keptChoice())
        return;
    const QString whole = wholeMoney(*due);
    amountController = ThousandsInputFormatter::format(whole);
    onChangeAmount(whole);
}

PaymentChoice CPayment::choiceOf(const Tap& tap)
{
    return {.method = tap.method, .amount = tap.amount};
}

bool CPayment::withFee(const std::optional<PosPaymentModel>& method)
{
    return method && method->service.plain().value_or(false);
}

EnPricingPreviewParam CPayment::paramFor(const std::optional<PosPaymentModel>& method, const QString& paid) const
{
    const EnPricingPreviewParam cart = oCashier->currentParam();
    // An empty amount is priced as 0, so a preview can be asked before the cashier has typed
    // anything.
    return cart.copyWith(paid.isEmpty() ? "0" : paid, method ? method->id.plain() : std::nullopt);
}

EnPricingPreviewParam CPayment::param() const
{
    return paramFor(selected(), amount());
}

QString CPayment::cartSignature() const
{
    return oCashier->currentSignature();
}

void CPayment::schedule()
{
    // The timer and any running request are ended even when the new method has no fee; otherwise
    // an answer for the earlier choice could still land.
    feeTimer_.stop();
    fees_.supersede();
    if (!withFee(selected()))
        return;
    feeStatus = Status::loading();
    // A debounce of zero asks at once, without the timer.
    if (debounce_ == Duration::zero()) {
        spawn(refreshFee());
        return;
    }
    feeTimer_.start(debounce_, [this] { spawn(refreshFee()); });
}

Task<> CPayment::refreshFee()
{
    return refreshFeeFor(selected(), amount());
}

Task<> CPayment::refreshFeeFor(std::optional<PosPaymentModel> method, QString paid)
{
    const auto ticket = fees_.begin();
    const EnPricingPreviewParam request = paramFor(method, paid);
    auto answer = co_await attempt(pricing_->preview(request));
    // An answer whose ticket is no longer current is dropped, so a slow reply for an earlier
    // amount cannot overwrite a newer one.
    if (!ticket.isCurrent())
        co_return;
    if (answer) {
        fee = std::move(*answer);
        // The request's signature is kept beside the fee, and pricedFor accepts the fee only for a
        // request with the same signature.
        feeSignature_ = request.signature();
        feeStatus = Status::success();
    } else {
        fee = std::nullopt;
        feeSignature_ = std::nullopt;
        feeStatus = Status::error(messageOf(answer.error));
    }
}

bool CPayment::priceFailed() const
{
    // A usable price outranks an old error, and a request that still runs has not failed yet.
    if (priced() || oCashier->previewStatus->isLoading() || feeStatus->isLoading())
        return false;
    return oCashier->previewStatus->isError() || (withFee(selected()) && feeStatus->isError());
}

Task<> CPayment::priceAgain()
{
    // The cart's price comes first, because pricedFor gives nothing while the cart's preview is
    // out of date, even with a fresh fee.
    if (!oCashier->previewIsCurrent())
        co_await oCashier->refreshPreview();
    if (withFee(selected()))
        co_await refreshFee();
}

std::optional<PricingPreviewResult> CPayment::pricedFor(const std::optional<PosPaymentModel>& method,
                                                        const QString& paid) const
{
    if (!oCashier->previewIsCurrent())
        return std::nullopt;
    // Without a fee the cashier's preview is the price. With one, the preview alone would leave
    // the fee out, so only a matching fee answer counts.
    if (!withFee(method))
        return oCashier->preview();
    if (feeStatus->isSuccess() && feeSignature_ == paramFor(method, paid).signature())
        return fee();
    return std::nullopt;
}

std::optional<PricingPreviewResult> CPayment::priced() const
{
    if (const auto kept = keptChoice())
        return pricedFor(kept->method, kept->amount);
    return pricedFor(selected(), amount());
}

std::optional<QString> CPayment::total() const
{
    const auto price = priced();
    return price ? std::optional(price->total) : std::nullopt;
}

std::optional<QString> CPayment::refusalFor(const std::optional<PosPaymentModel>& method, const QString& paid) const
{
    if (!method)
        return "Pilih metode pembayaran.";
    const auto price = pricedFor(method, paid);
    if (!price)
        return "Tunggu ringkasan harga dari server.";
    // An amount that cannot be read counts as zero. For a total of 25000, an empty amount gives
    // the first message below and 20000 the second, while 25000 passes. A total of 0 passes with
    // nothing paid.
    const Decimal paidValue = readMoney(paid).value_or(Decimal());
    const Decimal due = readMoney(price->total).value_or(Decimal());
    if (paidValue.sign() <= 0 && due.sign() > 0)
        return "Nominal bayar belum diisi.";
    if (paidValue < due)
        return "Nominal bayar kurang dari total.";
    return std::nullopt;
}

std::optional<QString> CPayment::refusal() const
{
    // A disputed attempt blocks payment whatever the amount, until sellAnew forgets it or the cart
    // changes.
    if (isDisputed())
        return "Pembayaran tadi mungkin sudah tercatat.";
    if (const auto kept = keptChoice())
        return refusalFor(kept->method, kept->amount);
    return refusalFor(selected(), amount());
}

std::optional<PaymentChoice> CPayment::keptChoice() const
{
    const PendingSale& pending = oCashier->pendingSale();
    // The kept choice counts only while the cart still has the attempt's signature; after a change
    // to the cart, the page's own choice applies again.
    return pending.isPendingFor(cartSignature()) ? pending.paidWith() : std::nullopt;
}

bool CPayment::isDisputed() const
{
    const PendingSale& pending = oCashier->pendingSale();
    return pending.isDisputed() && pending.isPendingFor(cartSignature());
}

Task<> CPayment::sellAnew()
{
    if (isPaying() || !isDisputed())
        co_return;
    // Forgetting the attempt ends the dispute and unlocks the choice. A failure to save that is
    // ignored.
    oCashier->forget(CPosCashier::Attempt::sale);
    co_await attempt(oCashier->keepAttempts());
}

Task<std::optional<SaleResult>> CPayment::pay()
{
    if (isPaying())
        co_return std::nullopt;
    if (const auto reason = refusal()) {
        WSnackBar::show(reason, WSnackBarType::warning);
        co_return std::nullopt;
    }
    // Taken now: what is typed while the payment runs must not change what is sold.
    const auto kept = keptChoice();
    const Tap tap = kept ? Tap{kept->method, kept->amount} : Tap{*selected(), amount()};
    // refusal() has just passed, which proves that there is a method and a price to dereference.
    // Nothing is awaited in between, so neither can have changed.
    const PricingPreviewResult price = *priced();
    renewedFrom = std::nullopt;
    payStatus = Status::loading();
    // An offline price has not been confirmed by a failed request, so payOffline gets false and
    // may first probe for the server.
    if (price.offline)
        co_return co_await payOffline(tap, price, false);
    co_return co_await continueHold(tap, price);
}

// Settles a hold whose answer never came before the cart is sold. Depending on what the repeat
// finds, the sale goes on, stops for another tap, or is left to the held order.
Task<std::optional<SaleResult>> CPayment::continueHold(Tap tap, PricingPreviewResult price)
{
    if (deliberateFaults.unansweredHoldForgotten)
        co_return co_await payOnline(tap, price);
    // Otherwise the order that the hold made stays open beside the sale, for another till to sell again.
    auto repeated = co_await attempt(oCashier->repeatHold());
    // Only an unreachable server leads to the offline way here. Any other error of the repeat
    // falls through to payOnline.
    if (!repeated) {
        // Nothing of the sale has left yet.
        if (offline_ && isServerUnreachable(repeated.error))
            co_return co_await fallBackOffline(tap, price, repeated.error);
    } else if (*repeated == HoldRepeat::refused) {
        // Its first try may stand as an order that nothing here can name. Said once: a second tap sells the cart.
        co_return refused("Server menolak mengulang penyimpanan tadi, jadi pesanan ini mungkin sudah tersimpan. "
                          "Lanjutkan dari Daftar Pesanan, atau tekan Bayar lagi untuk menjual keranjang ini.",
                          WSnackBarType::warning);
    } else if (*repeated == HoldRepeat::held) {
        // The cart is put away as that order, and is paid from the list, under its name.
        heldInstead = true;
        // No sale was made and none failed, so the status goes back to its start.
        payStatus = Status::initial();
        co_return std::nullopt;
    } else if (*repeated == HoldRepeat::continued) {
        co_await refreshPrices(tap);
        const auto now = pricedFor(tap.method, tap.amount);
        // The sale goes on only at the total that the cashier saw: if 25000 was shown and the
        // service now says 26000, another tap is needed. An offline price or a new refusal stops
        // it too.
        if (!now || now->offline || now->total != price.total || refusalFor(tap.method, tap.amount))
            co_return refused("Total diperbarui dari server, tekan Bayar lagi.", WSnackBarType::info);
        price = *now;
    }
    co_return co_await payOnline(tap, price);
}

Task<std::optional<SaleResult>> CPayment::payOnline(Tap tap, PricingPreviewResult price)
{
    Json body = paramFor(tap.method, tap.amount).toSaleJson(price);
    const QString cart = cartSignature();
    const QString key = oCashier->keyFor(CPosCashier::Attempt::sale, body, cart);
    // A row under this key means that the sale is already stored on the device, so it is reported
    // as such and not sent again.
    if (auto row = co_await queued(key))
        co_return alreadyStored(tap, std::move(*row));

    // The retry of an attempt without an answer sends what it sent, though the prices have moved since: one key, one
    // body.
    if (const PendingSale& pending = oCashier->pendingSale(); pending.isPendingFor(cart) && pending.body())
        if (Json sent = parseJson(pending.body()->toUtf8()); sent.is_object())
            body = std::move(sent);
    // Key, choice and body are recorded before the request leaves. If that fails, nothing is sent,
    // since a lost answer could not be retried under the same key.
    if (const auto failed = co_await oCashier->beginAttempt(CPosCashier::Attempt::sale, key, cart, choiceOf(tap),
                                                            QString::fromUtf8(dumpJson(body))))
        co_return refused(*failed, WSnackBarType::danger);
    auto answer = co_await attempt(rPos_->createTransaction(body, key));
    if (answer) {
        // keepHold reads the cashier's unanswered hold, so it is awaited before finishSale is
        // started.
        co_await keepHold(key);
        completed(tap, *answer);
        offlineRow = std::nullopt;
        SaleResult sale = std::move(*answer);
        result = sale;
        payStatus = Status::success(sale.message);
        // Started without waiting, so the result reaches the page before the cashier has finished
        // its own work.
        spawn(oCashier->finishSale());
        refreshCatalog();
        co_return sale;
    }

    if (const auto client = answer.failedWith<ClientFailure>()) {
        // The outbox may have gained a row under this key while the request was out, so it is
        // asked once more before the refusal is believed.
        if (client->statusCode == unprocessable)
            if (auto row = co_await queued(key))
                co_return alreadyStored(tap, std::move(*row));
        // When the cashier does not take the refusal as final, the attempt stays and is saved, and
        // the page reports a payment that may already stand.
        if (!oCashier->refused(CPosCashier::Attempt::sale)) {
            co_await attempt(oCashier->keepAttempts());
            // The page's own notice says it, where the cashier decides; a snack bar would only hide the amount.
            payStatus = Status::error(disputedMessage);
            co_return std::nullopt;
        }
        // Nothing was recorded, and a restart must not bring back the refused key as an attempt without an outcome.
        co_await attempt(oCashier->keepAttempts());
        // The service prices the sale anew, so a price raised under the page leaves the quoted total short.
        co_await refreshPrices(tap);
        const auto now = pricedFor(tap.method, tap.amount);
        // Compared as parsed money, so a total that is only written differently is not announced
        // as new. If the total is the same, the service's own message is shown further down.
        if (now && !now->offline && readMoney(now->total) != readMoney(price.total)) {
            // Said beside the total: a snack bar would hide the amounts that the cashier takes next.
            renewedFrom = price.total;
            payStatus = Status::error("Total diperbarui dari server, tekan Bayar lagi.");
            co_return std::nullopt;
        }
    }

    // Otherwise the service may have recorded it: an offline sale carries the same key.
    if (offline_ && isServerUnreachable(answer.error))
        co_return co_await fallBackOffline(tap, price, answer.error);
    // An attempt that got no answer is still on record here, so the next tap counts as its retry.
    co_return refused(messageOf(answer.error), WSnackBarType::danger);
}

Task<std::optional<SaleResult>> CPayment::fallBackOffline(Tap tap, PricingPreviewResult price, std::exception_ptr error)
{
    if (guard_)
        co_await reportUnreachable(guard_, error);
    co_await refreshPrices(tap);
    // The sale is stored without another tap only if the local price equals the quoted one and the
    // amount still suffices. A quote of 25000 with a local 25000 is stored; a local 24500 is shown
    // first. Without any local price, the original error is reported.
    const auto offlinePrice = pricedFor(tap.method, tap.amount);
    // As texts: a total that the service writes otherwise is one more look for the cashier, never a guess.
    if (offlinePrice && offlinePrice->offline && offlinePrice->total == price.total
        && !refusalFor(tap.method, tap.amount))
        co_return co_await payOffline(tap, *offlinePrice, true);
    const QString message = offlinePrice && offlinePrice->offline
                                ? "Server tidak bisa dijangkau. Total offline "
                                      + Formatter::currency(offlinePrice->total)
                                      + ". Periksa nominal, lalu tekan Bayar lagi untuk menyimpan offline."
                                : messageOf(error);
    co_return refused(message, WSnackBarType::warning);
}

Task<> CPayment::refreshPrices(Tap tap)
{
    // The cart's preview is renewed first and the fee after it, for the tapped choice and not for
    // what the page has selected by now.
    co_await oCashier->refreshPreview();
    if (withFee(tap.method))
        co_await refreshFeeFor(tap.method, tap.amount);
}

Task<std::optional<SaleResult>> CPayment::payOffline(Tap tap, PricingPreviewResult price, bool confirmed)
{
    const auto storeId = main_->storeId();
    std::optional<QString> refusedWith;
    // Both the offline sales and a store are required. The catalog is asked for a reason of its
    // own only if there is one, and a missing catalog does not refuse.
    if (!offline_ || !storeId)
        refusedWith = "Penjualan offline tidak tersedia.";
    else if (const auto catalog = tryFind<OfflineCatalog>())
        refusedWith = catalog->offlineRefusal();
    if (refusedWith)
        co_return refused(*refusedWith, WSnackBarType::danger);

    const QString cart = cartSignature();
    const bool sameCart = oCashier->pendingSale().isPendingFor(cart);
    // The probe is skipped after a request that has just failed and for a cart with a kept
    // attempt, which is to end under its own key. If the server answers, the offline price is
    // given up for a fresh one.
    if (!confirmed && !sameCart && guard_) {
        if (co_await guard_->refresh(probeTimeout) == ServerStatus::online) {
            co_await refreshPrices(tap);
            co_return refused("Server kembali terhubung. Total diperbarui dari server, tekan Bayar lagi.",
                              WSnackBarType::info);
        }
    }
    const QString clientId =
        oCashier->keyFor(CPosCashier::Attempt::sale, paramFor(tap.method, tap.amount).toSaleJson(price), cart);
    // A restart between storing it and clearing the cart must find it stored.
    if (auto row = co_await queued(clientId))
        co_return alreadyStored(tap, std::move(*row));
    // The attempt is recorded before the row is written; if that fails, nothing is stored.
    if (const auto failed = co_await oCashier->beginAttempt(CPosCashier::Attempt::sale, clientId, cart, choiceOf(tap)))
        co_return refused(*failed, WSnackBarType::danger);
    auto stored = co_await attempt(storeOffline(tap, price, *storeId, clientId));
    if (!stored)
        co_return refused(messageOf(stored.error), WSnackBarType::danger);

    // Read before the row is moved, because the order in which call arguments are evaluated is not
    // fixed.
    const QString number = stored->offlineNo;
    co_return storedAs(tap, std::move(*stored),
                       "Tersimpan offline " + number + ". Dikirim otomatis saat server kembali.");
}

Task<OutboxRow> CPayment::storeOffline(Tap tap, PricingPreviewResult price, QString storeId, QString clientId)
{
    EnPricingPreviewParam request = paramFor(tap.method, tap.amount);
    if (deliberateFaults.heldTagsOff)
        for (EnPreviewLine& line : request.items)
            line.bill.reset();
    // A shortage only warns; the sale is stored all the same.
    const QStringList warnings = co_await offline_->stockWarnings(storeId, request);
    if (!warnings.isEmpty())
        WSnackBar::show("Stok di HP habis/kurang: " + warnings.join(", ") + ". Penjualan tetap disimpan.",
                        WSnackBarType::warning);
    // The receipt lines are read from the live cart, so this has to run before the sale is
    // finished.
    std::vector<OfflineReceiptLine> lines;
    for (const EnPosCart& line : oCashier->cart())
        lines.push_back({.name = lineNameOf(line),
                         .qty = line.qty,
                         .unit = line.selectedUnit ? line.selectedUnit->name.plain() : std::nullopt});
    const auto customer = oCashier->customer();
    // A hold without an answer is saved together with the sale.
    auto hold = oCashier->unansweredHold();
    if (deliberateFaults.unansweredHoldForgotten)
        hold.reset();
    co_return co_await offline_->save({.storeId = storeId,
                                       .shiftId = main_->shiftId(),
                                       .clientId = clientId,
                                       .request = request,
                                       .priced = price,
                                       .lines = std::move(lines),
                                       .method = tap.method,
                                       .amount = tap.amount,
                                       .cashier = main_->user() ? main_->user()->name.plain() : std::nullopt,
                                       .customer = customer ? customer->name.plain() : std::nullopt,
                                       .hold = std::move(hold)});
}

Task<> CPayment::keepHold(QString clientId)
{
    auto hold = oCashier->unansweredHold();
    const auto storeId = main_->storeId();
    if (!hold || !offline_ || !storeId || deliberateFaults.unansweredHoldForgotten)
        co_return;
    // The hold is tied to the sale's key and store before it is written. The worker is woken only
    // if the write succeeded.
    hold->clientId = clientId;
    hold->storeId = *storeId;
    // The sale stands whatever happens here; only its order may stay open.
    if (co_await attempt(offline_->db->keepHold(*hold)) && worker_)
        spawn(worker_->poke());
}

Task<std::optional<OutboxRow>> CPayment::queued(QString key)
{
    if (!offline_)
        co_return std::nullopt;
    auto row = co_await attempt(offline_->db->outboxRow(key));
    if (!row) {
        // A Failure while reading counts as no row found; any other exception goes on to the
        // caller.
        row.rethrowUnless<Failure>();
        co_return std::nullopt;
    }
    co_return std::move(*row);
}

std::optional<SaleResult> CPayment::alreadyStored(Tap tap, OutboxRow row)
{
    // Copied out first, since the row is moved away in the call below.
    const QString number = row.offlineNo;
    return storedAs(tap, std::move(row),
                    "Penjualan ini sudah tersimpan (" + number + "); status diperbarui lewat sinkron.");
}

SaleResult CPayment::storedAs(const Tap& tap, OutboxRow row, const QString& message)
{
    // There is no answer from the service here, so completed records the tapped method and amount
    // as paid.
    completed(tap);
    offlineRow = std::move(row);
    SaleResult sale{.message = message};
    result = sale;
    payStatus = Status::success(message);
    spawn(oCashier->finishSale());
    if (worker_)
        spawn(worker_->poke());
    return sale;
}

void CPayment::completed(const Tap& tap, const std::optional<SaleResult>& sale)
{
    // With the attempt gone, its kept choice no longer locks the page.
    oCashier->forget(CPosCashier::Attempt::sale);
    // An answer may be the replay of an earlier try: what it recorded is what the customer paid.
    paidWith =
        recordedPayment(sale).value_or(PaidWith{.method = tap.method.name.plain().value_or("-"), .amount = tap.amount});
}

// Sets the status, shows the message and returns nullopt, so a caller can end its payment with a
// single co_return.
std::optional<SaleResult> CPayment::refused(const QString& message, WSnackBarType type)
{
    payStatus = Status::error(message);
    WSnackBar::show(message, type);
    return std::nullopt;
}

void CPayment::refreshCatalog()
{
    // Needs both a store and a catalog. The refresh runs on its own, and a failure in it does not
    // touch the finished sale.
    const auto storeId = main_->storeId();
    if (const auto catalog = tryFind<OfflineCatalog>(); storeId && catalog)
        spawn(attempt(catalog->refresh(*storeId)));
}

} // namespace dg
