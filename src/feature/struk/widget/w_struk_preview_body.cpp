/*
 * Draws a sample receipt from the store, the user and the choices in `CStrukSetting`. The choices
 * are read from the edited copy, so the sample shows them before they are saved. The sale itself
 * is made up.
 */
#include "feature/struk/widget/w_struk_preview_body.h"

#include "core/widget/kit.h"
#include "feature/struk/controller/c_struk_setting.h"

namespace dg {

using namespace ui;

namespace {

QWidget* centredLine(const QString& content)
{
    return text(content, {.size = 13, .align = Qt::AlignHCenter});
}

// The divider comes first, so each block is set off from the one above it.
QWidget* section(const Children& rows)
{
    return column({.gap = 8, .padding = {0, 8, 0, 0}}, {divider(), column({}, rows)});
}

QWidget* receipt(const CStrukSetting& c)
{
    // Without a store an empty model stands in, so the receipt can still be drawn.
    const StoreModel store = c.oMain->store().value_or(StoreModel());
    // A line that is switched off is null, while one that is switched on without a value still
    // takes its place through `orDash`.
    const auto line = [&](StruckToggle which, const std::optional<QString>& value) {
        return c.isOn(which) ? centredLine(orDash(value)) : nullptr;
    };
    // A function, so the picture is built only when its switch is on.
    const auto logo = [&] {
        return padded({0, 0, 0, 8}, picture(store.logo.orEmpty(), {.size = {120, 64}, .cover = false},
                                            icon(icons::storefront, 48, colors::hint)));
    };
    const QString footer = c.struck->footerText.orEmpty();
    return column(
        {.gap = 2},
        {c.isOn(StruckToggle::logo) ? logo() : nullptr,
         c.isOn(StruckToggle::name) ? text(orDash(store.name), {.size = 16, .weight = 700, .align = Qt::AlignHCenter})
                                    : nullptr,
         line(StruckToggle::address, store.address), line(StruckToggle::email, store.email),
         line(StruckToggle::phone, store.phone),
         section({WInfoRow("No Transaksi", "SL-CONTOH/001"), WInfoRow("Waktu", Formatter::dateTime(Clock::now())),
                  WInfoRow("Kasir", orDash(c.oMain->user().value_or(UserModel()).name))}),
         section({WInfoRow("2 x Produk contoh", "20.000"), WInfoRow("1 x Produk contoh lain", "15.000")}),
         section({WInfoRow("Total Tagihan", "Rp 35.000", true), WInfoRow("Tunai", "Rp 50.000"),
                  WInfoRow("Kembalian", "Rp 15.000")}),
         padded({0, 14, 0, 0}, centredLine(footer))});
}

} // namespace

QWidget* WStrukPreviewBody()
{
    const auto c = putOnce<CStrukSetting>();
    // `dynamic` gets a function rather than a finished receipt, so the receipt can be built again
    // from the current choices.
    auto* sample = column({.gap = 12}, {card(20, dynamic([c] { return receipt(*c); })),
                                        text("Baris penjualan hanya contoh.",
                                             {.size = 12, .color = colors::muted, .align = Qt::AlignHCenter})});
    return box({.color = colors::line}, scrollView({.padding = 20}, WMaxWidth(360, sample)));
}

} // namespace dg
