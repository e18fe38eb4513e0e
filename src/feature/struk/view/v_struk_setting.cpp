/*
 * Builds the receipt settings page once the settings have loaded. `responsive` is given two
 * layouts: the form alone, with a button that leads to the preview, or the form with the sample
 * receipt beside it. Both work on one controller, so edits carry over when the layout changes.
 */
#include "feature/struk/view/v_struk_setting.h"

#include "core/widget/kit.h"
#include "feature/struk/controller/c_struk_setting.h"
#include "feature/struk/struk_route.h"
#include "feature/struk/widget/w_struk_preview_body.h"

namespace dg {

using namespace ui;

namespace {

// `offersPreview` is false where the sample already stands beside the form; the button's place in
// the list is then null.
QWidget* settings(const std::shared_ptr<CStrukSetting>& c, bool offersPreview)
{
    // The tile's new value is ignored, since `toggle` flips what the controller holds. The tile
    // reads its state back through `isOn`, which keeps the controller the one source.
    const auto option = [c](const QString& label, StruckToggle which) {
        return switchTile(
            {.title = label, .value = [=] { return c->isOn(which); }, .onChanged = [=](bool) { c->toggle(which); }});
    };
    auto* switches = column({}, divided({option("Logo", StruckToggle::logo), option("Nama Toko", StruckToggle::name),
                                         option("Alamat", StruckToggle::address), option("Email", StruckToggle::email),
                                         option("No Ponsel", StruckToggle::phone)}));
    auto* content = column(
        {.gap = 14},
        {WSectionHeader("Pilih yang akan ditampilkan di struk"), WPanel({.padding = 1}, switches),
         textField(c->footer, {.label = "Footer",
                               .hint = "Contoh: Terima kasih sudah belanja!",
                               .maxLines = 3,
                               .onChanged = [c](const QString& text) { c->onChangeFooter(text); }}),
         offersPreview
             ? outlinedButton(
                   {.label = "Preview Struk", .icon = icons::visibility.outlined(), .onTap = StrukRoute::toPreview})
             : nullptr,
         WButton({.label = "Simpan", .onTap = [c] { spawn(c->onSave()); }, .loading = whileLoading(c->saveStatus)})});
    return scrollView({.padding = 20}, WMaxWidth(520, content));
}

} // namespace

QWidget* VStrukSetting::build()
{
    const auto c = putOnce<CStrukSetting>();
    const auto beside = [c] {
        return row({.align = Align::stretch}, {expanded(settings(c, false)), divider(), expanded(WStrukPreviewBody())});
    };
    // The second argument loads again, for a load that failed.
    return page({.title = "Struk"}, whenLoaded(
                                        c->status, [c] { spawn(c->load()); },
                                        [=] { return responsive([c] { return settings(c, true); }, beside); }));
}

} // namespace dg
