/*
 * Draws the queue of offline sales as a list of cards under a header with sync warnings, a button
 * to resend what failed and an empty state. The controller holds the rows and the conflicts; the
 * functions here read them and turn taps into tasks spawned on it, so a redraw follows from its
 * observables and not from what a task returns. The handlers capture the shared pointer to the
 * controller by value, since they run after build() has returned.
 */
#include "feature/offline/view/v_sync_queue.h"

#include "core/widget/kit.h"
#include "core/widget/w_offline_banner.h"
#include "feature/offline/controller/c_sync_queue.h"
#include "feature/offline/dialog/d_export_queue.h"

namespace dg {

using namespace ui;

namespace {

using Queue = std::shared_ptr<CSyncQueue>;

// Takes the controller by value: the coroutine's frame then owns a share of it while the dialog is
// open and while the export runs. When the dialog gives no pass phrase, nothing is exported.
Task<> askAndExport(Queue c)
{
    if (const auto passPhrase = co_await DExportQueue::show())
        co_await c->exportQueue(*passPhrase);
}

QWidget* warnings(const Queue& c)
{
    if (c->conflicts->empty())
        return nullptr;
    // Counts the entries not yet seen. Of three conflicts with one seen, the heading reads "2
    // baru", yet all three are listed below it, the seen one in a neutral tone.
    const auto unseen = std::ranges::count(c->conflicts(), false, &ConflictEntry::seen);
    const auto warning = [](const ConflictEntry& entry) {
        return tile({.leading = entry.seen ? WIconBadge(icons::info.outlined(), WTone::neutral)
                                           : WIconBadge(icons::warningAmber, WTone::warning),
                     // A sale made online has no number of the queue's.
                     .title = entry.offlineNo.isEmpty() ? QString("Penjualan online") : entry.offlineNo,
                     .subtitle = entry.message,
                     // A warning says what to do, and where: cut short, it says neither.
                     .subtitleLines = 0});
    };
    return column({.gap = 8}, {WSectionHeader("Peringatan sinkron (" + QString::number(unseen) + " baru)",
                                              "Tandai dibaca", [c] { spawn(c->markReviewed()); }),
                               WPanel({.padding = {0, 4}}, column({}, divided(each(c->conflicts(), warning))))});
}

QWidget* head(const Queue& c)
{
    // One failed row is enough to bring up the button; pending rows alone don't. Its tap calls
    // retry() without an id, which stands for all failed sales.
    const auto hasFailed = [c] { return std::ranges::count(c->rows(), OutboxStatus::failed, &OutboxRow::status) > 0; };
    const auto retryAll = [c] {
        return outlinedButton(
            {.label = "Kirim ulang semua yang gagal", .icon = icons::refresh, .onTap = [c] { spawn(c->retry()); }});
    };
    const auto nothingQueued = [] {
        return padded({0, 48}, WEmptyState({.icon = icons::cloudDone.outlined(),
                                            .title = "Tidak ada transaksi offline.",
                                            .message = "Semua penjualan sudah terkirim ke server.",
                                            .tone = WTone::success}));
    };
    // Not before the first load has answered: it would say for a moment that all is sent.
    const auto isEmpty = [c] { return c->hasLoaded() && c->rows->empty(); };
    // Each part is handed over as a closure, so it can be evaluated again when the observables it
    // reads change.
    return column({.gap = 12},
                  {dynamic([c] { return warnings(c); }), when(hasFailed, retryAll), when(isEmpty, nothingQueued)});
}

// The last line is the fallback: a status other than pending, failed or duplicate is shown as
// sent.
QWidget* statusPill(const QString& status)
{
    if (status == OutboxStatus::pending)
        return WPill("Menunggu sinkron", WTone::warning);
    if (status == OutboxStatus::failed)
        return WPill("Gagal sinkron", WTone::danger);
    if (status == OutboxStatus::duplicate)
        return WPill("Sudah ada di server", WTone::neutral);
    return WPill("Tersinkron", WTone::success);
}

/// Beside a sale whose held order may still be open, until the cashier has read the warning that says where.
QWidget* openOrderNote(const Queue& c, const OutboxRow& sale)
{
    // The sale is matched by its client id, not by the number on the card. If it has two
    // open-order entries and only one has been seen, the note stays.
    const bool unread = std::ranges::any_of(c->conflicts(), [&](const ConflictEntry& entry) {
        return entry.kind == ConflictEntry::openOrder && entry.clientId == sale.clientId && !entry.seen;
    });
    if (!unread)
        return nullptr;
    return row({.gap = 6, .align = Align::start},
               {icon(icons::warningAmber, 16, colors::warning),
                expanded(text("Pesanan yang disimpan untuk penjualan ini mungkin masih terbuka. Lihat peringatan.",
                              {.size = 13, .color = colors::warning}))});
}

QWidget* saleCard(const Queue& c, const OutboxRow& sale)
{
    QStringList details{sale.soldAt.toLocalTime().toString("dd/MM/yyyy HH:mm")};
    if (sale.serverInvoice)
        details << "Invoice " + *sale.serverInvoice;
    // An error can remain on the row from an earlier attempt, so it is shown only while the sale
    // is unsent. A row that has since gone through lists just its time and, if there is one, its
    // invoice.
    if (sale.lastError && OutboxStatus::isUnsent(sale.status))
        details << *sale.lastError;

    auto* retry = sale.status == OutboxStatus::failed
                      ? iconButton({.icon = icons::refresh,
                                    .toolTip = "Kirim ulang",
                                    .onTap = [c, id = sale.clientId] { spawn(c->retry(id)); }})
                      : nullptr;
    // The handler copies the whole sale, because `sale` refers to an element of the rows, which a
    // reload can replace before the tap. The retry handler above needs no more than the id.
    auto* reprint = iconButton(
        {.icon = icons::print.outlined(), .toolTip = "Cetak ulang", .onTap = [c, sale] { spawn(c->reprint(sale)); }});
    auto* texts = column({.gap = 4},
                         {row({.gap = 8}, {expanded(text(sale.offlineNo, {.size = 15, .weight = 700, .maxLines = 1})),
                                           statusPill(sale.status)}),
                          caption(details.join(" · "), 4),
                          text(Formatter::currency(sale.total), {.size = 15, .weight = 700}), openOrderNote(c, sale)});
    return WPanel({.padding = {16, 14, 8, 14}}, row({}, {expanded(texts), retry, reprint}));
}

} // namespace

QWidget* VSyncQueue::build()
{
    const auto c = putOnce<CSyncQueue>();
    // The warnings too: a sale shows whether its held order's is unread.
    auto state = [c, revision = 0]() mutable {
        c->conflicts.track();
        // The rising revision makes each state differ from the one before, even when the number of
        // rows is the same. If one of three rows goes from pending to failed, the state goes from
        // {3, 4} to {3, 5}; the count alone would not show the change.
        return ListState{int(c->rows->size()), ++revision};
    };
    // Cards are looked up by index when the list asks for them, without a bounds check, so the
    // size given in `state` has to come from this same vector.
    auto* sales =
        list({.padding = 16, .gap = 12, .maxWidth = 720, .header = head(c), .onRefresh = [c] { return c->load(); }},
             state, [c](int index) { return saleCard(c, c->rows()[std::size_t(index)]); });
    return page(
        {.title = "Antrean Offline",
         .actions = {iconButton(
                         {.icon = icons::sync, .toolTip = "Sinkron sekarang", .onTap = [c] { spawn(c->syncNow()); }}),
                     iconButton({.icon = icons::download.outlined(),
                                 .toolTip = "Ekspor cadangan",
                                 .onTap = [c] { spawn(askAndExport(c)); }})}},
        column({}, {WOfflineBanner(), expanded(sales)}));
}

} // namespace dg
