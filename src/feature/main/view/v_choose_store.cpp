/*
 * Draws the page on which a store is chosen: search, an invitation for accounts without a
 * business, and the stores as cards. A tap only passes the store to the controller, which ignores
 * it while another choice is running, checks whether the switch is allowed and moves on to the
 * main page. The list, the invitation and the progress bar all follow that one controller.
 */
#include "feature/main/view/v_choose_store.h"

#include "core/widget/kit.h"
#include "feature/auth/auth_route.h"
#include "feature/main/controller/c_choose_store.h"

namespace dg {

using namespace ui;

namespace {

QWidget* storeCard(const StoreModel& store, Action onTap)
{
    // Trimmed first, so an address of blanks counts as missing and gets the hint text.
    const QString address = store.address.orEmpty().trimmed();
    auto* logo = picture(store.logo.orEmpty(), {.size = {44, 44}, .radius = 13},
                         WIconBadge(icons::storefront, WTone::primary, 44));
    // The comparison with true also covers a missing flag, which counts as not default. The pill's
    // place in the row is then a null pointer.
    auto* name = row({.gap = 8}, {text(orDash(store.name), {.size = 16, .weight = 700, .maxLines = 1}),
                                  store.isDefault == true ? WPill("Utama", WTone::primary) : nullptr});
    return WPanel(
        {.onTap = std::move(onTap)},
        row({.gap = 14},
            {logo, expanded(column({.gap = 2}, {name, caption(address.isEmpty() ? "Alamat belum diisi" : address, 1)})),
             chevron()}));
}

QWidget* businessInvitation()
{
    // Registering a business is only started from here; the card itself cannot be tapped, just its
    // button.
    return WPanel(
        {.padding = {16, 14, 8, 6}, .color = colors::primaryTint},
        column({}, {row({.gap = 12}, {icon(icons::storefront, 24, colors::primary),
                                      expanded(text("Daftarkan usahamu untuk membuat toko pertama", {.weight = 600}))}),
                    aligned(Qt::AlignRight,
                            textButton({.label = "Daftarkan usaha", .onTap = [] { AuthRoute::toBusiness(); }}))}));
}

} // namespace

QWidget* VChooseStore::build()
{
    const auto c = putOnce<CChooseStore>();
    // A closure, because whether the user has a business is looked up when the text is needed and
    // not when the page is built.
    const auto emptyText = [c] {
        return c->hasBusiness() ? "Belum ada toko yang bisa kamu akses."
                                : "Akunmu belum punya usaha. Daftarkan usaha dulu untuk membuat toko pertama.";
    };
    // Both layouts use the same controller and differ only in the grid extent: 0 for the narrow
    // one and 440 for the wide one. The tap closure copies the store, as the reference it is given
    // need not last until the tap.
    const auto stores = [=](int gridMaxExtent) {
        return WPagedList(c, {.emptyText = emptyText, .gridMaxExtent = gridMaxExtent}, [c](const StoreModel& store) {
            return storeCard(store, [c, store] { spawn(c->chooseStore(store)); });
        });
    };
    auto* head = column({.gap = 12, .padding = {16, 20, 16, 0}},
                        {text("Toko mana yang mau kamu kelola?", {.size = 15, .color = colors::muted}),
                         searchField(c->search, {.id = "chooseStore.search",
                                                 .hint = "Cari toko",
                                                 .onSubmit = [c](const QString&) { c->onSearch(); }}),
                         when([c] { return c->invitesBusiness(); }, businessInvitation)});

    // The box keeps its height of 2 while no bar is shown, so the content does not jump when a
    // choice begins. The bar stands for entering a store, not for loading the list.
    return page(
        {.title = "Pilih Toko"},
        column({}, {box({.height = 2}, when(c->choosing, [] { return progressBar({.height = 2}); })),
                    expanded(maxWidth(920, column({}, {head, expanded(responsive([=] { return stores(0); },
                                                                                 [=] { return stores(440); }))})))}));
}

} // namespace dg
