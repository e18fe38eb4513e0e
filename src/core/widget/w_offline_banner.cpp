/*
 * Shows a strip on the state of the connection, the transactions waiting to be sent and the
 * offline catalogue, with a button that syncs by hand. The widget gathers these values into a
 * `State`, `of` turns it into a title, a detail and a level or into nothing, and the level picks
 * the colours. The button refreshes the connection status first and then runs the worker.
 */
#include "core/widget/w_offline_banner.h"

#include "core/network/connectivity_guard.h"
#include "core/offline/offline_catalog.h"
#include "core/offline/sync_worker.h"
#include "core/widget/w_ui.h"

namespace dg {

using namespace ui;

namespace {

// Builds the detail from the notes that apply, in a fixed order. While online with a fresh
// catalogue, 3 pending and 1 failed give "3 transaksi menunggu sinkron. 1 gagal sinkron."; when no
// note applies it is empty.
QString notes(const OfflineBannerText::State& state)
{
    const bool isOnline = state.status == ServerStatus::online;
    QStringList notes;
    if (state.pending > 0)
        notes << QString::number(state.pending) + " transaksi menunggu sinkron.";
    if (state.failed > 0)
        notes << QString::number(state.failed) + " gagal sinkron.";
    if (state.warnings > 0)
        notes << QString::number(state.warnings) + " peringatan sinkron.";
    if (state.catalogTime && !isOnline)
        notes << "Harga & stok per " + state.catalogTime->toString("dd/MM HH:mm") + ".";
    if (state.age == CacheAge::stale)
        notes << "Data offline lebih dari 24 jam.";
    if (state.age == CacheAge::expired)
        notes << "Data offline lebih dari 72 jam: penjualan offline diblokir.";
    if (state.age == CacheAge::none && !isOnline)
        notes << "Katalog offline belum ada.";
    return notes.join(u' ');
}

// Holds both services by value, so that they live until the coroutine ends, even if the banner is
// gone by then.
Task<> syncNow(std::shared_ptr<ConnectivityGuard> guard, std::shared_ptr<SyncWorker> worker)
{
    co_await guard->refresh();
    co_await worker->runSync();
}

} // namespace

// The first case that fits wins: a lost connection hides a running sync, and a running sync hides
// the notes. Online with 3 pending and 1 failed gives "Online" at level 1; with no failures or
// warnings it is level 0.
std::optional<OfflineBannerText> OfflineBannerText::of(const State& state)
{
    if (state.status == ServerStatus::offline)
        return OfflineBannerText{"Offline: tidak ada internet", notes(state), 2};
    if (state.status == ServerStatus::serverUnreachable)
        return OfflineBannerText{"Server tidak bisa dijangkau, dicoba lagi otomatis", notes(state), 1};
    if (state.syncing)
        return OfflineBannerText{"Menyinkronkan " + QString::number(state.pending) + " transaksi…"};
    if (state.pending == 0 && state.warnings == 0 && state.age != CacheAge::stale && state.age != CacheAge::expired)
        return std::nullopt;
    return OfflineBannerText{state.pending == 0 ? "Sinkron selesai" : "Online", notes(state),
                             state.failed > 0 || state.warnings > 0 ? 1 : 0};
}

QWidget* WOfflineBanner(Action onTap)
{
    const auto guard = tryFind<ConnectivityGuard>();
    const auto worker = tryFind<SyncWorker>();
    if (!guard || !worker)
        return nullptr;

    // A missing catalogue counts as fresh and without a time, so it adds no note.
    const auto content = [guard, worker, catalog = tryFind<OfflineCatalog>()] {
        return OfflineBannerText::of({.status = guard->status(),
                                      .pending = worker->unsent(),
                                      .failed = worker->failed(),
                                      .warnings = worker->unseenConflicts(),
                                      .age = catalog ? catalog->state() : CacheAge::fresh,
                                      .catalogTime = catalog ? catalog->lastSyncAt() : std::nullopt,
                                      .syncing = worker->syncing()});
    };
    return keyed(content, [=](const std::optional<OfflineBannerText>& banner) -> QWidget* {
        if (!banner)
            return nullptr;
        constexpr std::array tones{WTone{colors::primaryDark, colors::primaryTint}, WTone{rgb(0x6B3A00), rgb(0xFFE9CC)},
                                   WTone{rgb(0x8C1D1D), rgb(0xFBDCDC)}};
        // The level is the index here, so `of` and this array must agree; `at` throws for a level
        // outside 0 to 2.
        const auto [ink, fill] = tones.at(std::size_t(banner->level));
        return pressable(
            {.id = "offlineBanner", .onTap = onTap}, {.color = fill, .padding = {16, 6, 8, 6}},
            row({.gap = 12}, {icon([guard] { return guard->isOnline() ? icons::sync : icons::cloudOff; }, 20, ink),
                              expanded(column({}, {text(banner->title, {.weight = 600, .color = ink}),
                                                   text(banner->detail, {.size = 12, .color = ink})})),
                              textButton({.label = "Sinkron",
                                          .onTap = [=] { spawn(syncNow(guard, worker)); },
                                          .enabled = [worker] { return !worker->syncing(); },
                                          .color = ink,
                                          .height = 36})}));
    });
}

} // namespace dg
