/*
 * Frames the login and sign-up pages in one of three layouts chosen by window width: a brand pane
 * beside the form, a centred card, or a full-width sheet under a blue header. WAuthLayout picks
 * the layout function and calls the form builder afresh for it. State that must survive a change
 * of layout therefore has to live outside the form, as the pages do with their controllers. The
 * small label, link and eye widgets are shared by those pages.
 */
#include "feature/auth/widget/w_auth_layout.h"

#include "core/widget/kit.h"

namespace dg {

using namespace ui;

namespace {

QColor white(float opacity)
{
    return withOpacity(colors::white, opacity);
}

// Gives null when the page has no back action. The callers put the result into their row
// unchecked, relying on the row to accept a null child.
QWidget* backButton(const WAuthLayoutOptions& options, QColor color)
{
    return options.onBack ? iconButton({.id = "page.back",
                                        .icon = icons::arrowBack,
                                        .toolTip = "Kembali",
                                        .onTap = options.onBack,
                                        .color = color})
                          : nullptr;
}

// Shared by the card and the phone sheet, both of which place it on blue, hence the white arrow
// and text.
QWidget* header(const WAuthLayoutOptions& options)
{
    // The 46 wide image in a box of 64 leaves 9 free on each side.
    auto* logo = box({.color = colors::white, .radius = 18, .width = 64, .height = 64, .align = Qt::AlignCenter},
                     assetImage("assets/logo.png", {46, 46}));
    return column({.gap = 6}, {row({.gap = 8, .padding = {0, 0, 0, 14}}, {backButton(options, colors::white), logo}),
                               text(options.title, {.size = 26, .weight = 800, .color = colors::white}),
                               text(options.subtitle, {.color = white(0.85F)})});
}

QWidget* feature(Icon symbol, const QString& title, const QString& description)
{
    return row({.gap = 14},
               {box({.color = white(0.16F), .radius = 12, .width = 40, .height = 40}, icon(symbol, 22, colors::white)),
                expanded(column({}, {text(title, {.size = 15, .weight = 700, .color = colors::white}),
                                     text(description, {.color = white(0.8F)})}))});
}

QWidget* brandPane()
{
    auto* pitch = column(
        {.gap = 18},
        {text("Kasir dan pengelolaan toko dalam satu aplikasi.", {.size = 36, .weight = 800, .color = colors::white}),
         padded({0, 0, 0, 14},
                text("Jualan tetap jalan walau internet putus, stok terpantau, dan laporan siap kapan saja.",
                     {.size = 16, .color = white(0.85F)})),
         feature(icons::pointOfSale, "Kasir cepat", "Scan barcode, pakai shortcut keyboard, cetak struk."),
         feature(icons::cloudSync, "Tetap jualan saat offline",
                 "Transaksi tersimpan dan terkirim otomatis begitu online."),
         feature(icons::insights, "Laporan dan analitik", "Penjualan harian, produk terlaris, stok menipis.")});
    // The year is read when the pane is built, so it changes with the next build and not at
    // midnight.
    auto* footer = text(QString("© %1 Dagangora").arg(Clock::today().year()), {.size = 13, .color = white(0.7F)});
    // The two spacers share the free height, which centres the pitch and pushes the footer to the
    // bottom.
    return WBrandBlock(0, {48, 32}, maxWidth(520, column({}, {spacer(), pitch, spacer(), footer})));
}

// The only layout that shows the form titles and the footnote; its arrow is dark because it stands
// on white.
QWidget* desktop(const WAuthLayoutOptions& options, QWidget* form)
{
    auto* content = column({.gap = 6, .justify = Justify::center},
                           {row({.gap = 8, .padding = {0, 0, 0, 22}},
                                {backButton(options, colors::ink), assetImage("assets/logo_wide.png", {0, 56})}),
                            text(options.formTitle, {.size = 28, .weight = 800}),
                            text(options.formSubtitle, {.color = colors::muted}), padded({0, 20, 0, 10}, form),
                            text(options.footnote, {.size = 12.5, .color = colors::hint, .align = Qt::AlignHCenter})});
    // The width is shared 11 to 9: a window 1200 wide gives 660 to the brand and 540 to the form,
    // whose content stops at 400.
    return page({.background = colors::white},
                row({.align = Align::stretch},
                    {expanded(brandPane(), 11), expanded(scrollView({.padding = 32}, maxWidth(400, content)), 9)}));
}

QWidget* tablet(const WAuthLayoutOptions& options, QWidget* form)
{
    // The blue head and the white form are stacked without a gap to read as one card. The frame
    // around it has radius 25 and padding 1, which leaves 24 inside, the radius used for the white
    // part.
    auto* sheet = column({}, {WBrandBlock({24, 0}, 28, header(options)),
                              box({.color = colors::white, .radius = {0, 24}, .padding = 28}, form)});
    // The rim sets the card's blue head off from the blue page.
    auto* framed = box({.color = white(0.35F), .radius = 25, .padding = 1}, sheet);
    // Centred vertically while there is room, and scrolled once the card is taller than the
    // window.
    return WBrandBlock(0, 0, scrollView({.padding = 24}, maxWidth(460, aligned(Qt::AlignVCenter, framed))),
                       {.gap = 18});
}

QWidget* phone(const WAuthLayoutOptions& options, QWidget* form)
{
    auto* sheet = box({.color = colors::white, .radius = {28, 0}, .padding = {24, 28}}, form);
    // The expanded sheet takes the height left under the header, so a short form still reaches the
    // bottom with white.
    return WBrandBlock(0, 0, scrollView({}, column({}, {padded({24, 32, 24, 28}, header(options)), expanded(sheet)})));
}

} // namespace

QWidget* WAuthLayout(const WAuthLayoutOptions& options, Builder form)
{
    // The closure runs after this call has returned, so it keeps its own copy of the options and
    // takes over the builder.
    return responsive([options, form = std::move(form)](WidthClass width) {
        // The three functions have the same signature, so the choice is a plain function pointer;
        // any width that is neither desktop nor tablet gets the phone layout.
        const auto layout = width == WidthClass::desktop ? desktop : width == WidthClass::tablet ? tablet : phone;
        // A new form for each layout, since a widget can sit under only one parent.
        return layout(options, form());
    });
}

QWidget* WAuthLabel(const QString& label, QWidget* field)
{
    return column({.gap = 8}, {text(label, {.weight = 700}), field});
}

QWidget* WAuthSwitch(const QString& question, const QString& label, Action action, const QString& id)
{
    return row({.justify = Justify::center}, {text(question, {.color = colors::muted}),
                                              textButton({.id = id, .label = label, .onTap = std::move(action)})});
}

// Holds no state: the caller owns the flag and must mask its field by the same one. The icon and
// tip name what a tap will do, so a visible password shows the crossed eye.
QWidget* passwordToggle(const Prop<bool>& shown, Action toggle)
{
    return iconButton({.icon = [shown] { return (shown() ? icons::visibilityOff : icons::visibility).outlined(); },
                       .toolTip = [shown] { return shown() ? "Sembunyikan" : "Tampilkan"; },
                       .onTap = std::move(toggle),
                       .size = 38});
}

} // namespace dg
