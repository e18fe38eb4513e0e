/*
 * Holds the queue of unsent sales for display and passes the user's actions on to the worker, the
 * database, the printer and the export. Actions that may change the queue end in load, which reads
 * everything again under status, so the rows come from the database and are not edited in place.
 */
#include "feature/offline/controller/c_sync_queue.h"

#include "core/environment/app_environment.h"
#include "core/offline/offline_sales.h"
#include "core/offline/outbox_export.h"
#include "core/printer/print_receipt.h"
#include "core/widget/w_snack_bar.h"
#include "feature/shared/c_main.h"

namespace dg {

void CSyncQueue::onInit()
{
    // The banner's button and the worker's own timer send sales too, and the rows must not say otherwise.
    syncRuns_ = worker_->syncing.listen([this] {
        // Skips the notice that a run has begun; the rows are read again once syncing is false.
        if (!worker_->syncing())
            spawn(load());
    });
    spawn(load());
}

Task<> CSyncQueue::load()
{
    co_await track(status, read());
}

Task<> CSyncQueue::read()
{
    rows = co_await db_->outbox();
    // Set before the conflicts are read, so it vouches for the rows alone.
    hasLoaded = true;
    conflicts = co_await db_->conflicts();
}

Task<> CSyncQueue::syncNow()
{
    co_await worker_->guard->refresh();
    co_await worker_->runSync();
    co_await load();
}

Task<> CSyncQueue::retry(std::optional<QString> clientId)
{
    co_await worker_->retryFailed(clientId);
    co_await load();
}

Task<> CSyncQueue::markReviewed()
{
    // The mark is written first, so the counts and the rows read after it already reflect it.
    co_await db_->markConflictsSeen();
    co_await worker_->refreshCounts();
    co_await load();
}

Task<> CSyncQueue::reprint(OutboxRow row)
{
    const auto content = [row](const StoreStruckModel& struck) { return OfflineSales::receipt(row, struck); };
    if (const auto printed = co_await attempt(printReceipt({.setting = find<CMain>()->setting(), .content = content}));
        !printed)
        WSnackBar::show(messageOf(printed.error), WSnackBarType::danger);
}

Task<std::optional<QString>> CSyncQueue::exportQueue(QString passPhrase)
{
    if (passPhrase.size() < OutboxExport::minPassPhraseLength) {
        // The text spells out its number, so it changes along with minPassPhraseLength.
        WSnackBar::show("Kata sandi minimal 8 karakter.", WSnackBarType::warning);
        co_return std::nullopt;
    }
    const QString folder = find<AppEnvironment>()->exportDirectory.value_or(OutboxExport::defaultFolder());
    const auto saved = co_await track(exportStatus, OutboxExport::save(db_, passPhrase, folder));
    if (!saved) {
        // An empty result without an error state returns nullopt with no message.
        if (exportStatus->isError())
            WSnackBar::show("Ekspor gagal: " + exportStatus->message(), WSnackBarType::danger);
        co_return std::nullopt;
    }
    WSnackBar::show("Cadangan " + QString::number(saved->sales) + " transaksi tersimpan di " + saved->path,
                    WSnackBarType::success);
    co_return saved->path;
}

} // namespace dg
