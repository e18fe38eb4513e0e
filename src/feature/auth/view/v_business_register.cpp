/*
 * Builds the last sign-up page, where the user names the business, picks its type and its
 * province, city and district, and types an address. The picker fields read their choice and
 * options from observables in the shared CBusinessRegister and write back through onPick, so the
 * state lives in the controller and not in the widgets. A tap on a field spawns pick, which
 * searches the options already loaded and hands the result to onPick. The place fields open in
 * order: city waits for a province and district waits for a city.
 */
#include "feature/auth/view/v_business_register.h"

#include "core/widget/kit.h"
#include "feature/auth/controller/c_business_register.h"
#include "feature/auth/view/v_register.h"
#include "feature/auth/widget/w_auth_layout.h"
#include "feature/shared/c_logout.h"

namespace dg {

using namespace ui;

namespace {

using Items = Observable<std::vector<IdNameModel>>;
using Choice = Observable<std::optional<IdNameModel>>;

// Copied whole into the closures of the field, so the two raw pointers must stay valid as long as
// those closures live. In businessForm they point into the controller, which the onPick closure
// keeps alive through its shared pointer.
struct PickerSetup {
    QString id;
    Icon icon;
    Prop<QString> hint;
    QString title;
    QString emptyMessage;
    Choice* chosen;
    Items* options;
    std::function<void(IdNameModel)> onPick;
    Prop<bool> loading;
    // The type and province fields leave this at true, so only their loading state holds a tap
    // back.
    Prop<bool> enabled = true;
};

// Filters in memory, without a request, and is a coroutine only to fit the picker's load callback.
// Both parameters are taken by value so that the coroutine frame owns them. Case is ignored: the
// query "BAN" becomes "ban" and keeps "Bandung". An empty query keeps the whole list, since every
// string contains the empty one.
Task<std::vector<IdNameModel>> matching(std::vector<IdNameModel> options, QString query)
{
    const QString needle = query.toLower();
    std::erase_if(options, [&](const IdNameModel& item) { return !item.name.toLower().contains(needle); });
    co_return options;
}

// Takes the setup by value because the coroutine is suspended while the picker is open, and the
// field that started it may be rebuilt in that time.
Task<> pick(PickerSetup setup)
{
    // A copy of the list as it is at the tap. Each new query filters this copy, so a list that
    // changes in the controller meanwhile does not alter an open picker.
    const auto options = (*setup.options)();
    const auto picked = co_await showSearchPicker<IdNameModel>(
        {.title = setup.title,
         .load = [options](QString query) { return matching(options, std::move(query)); },
         .label = [](const IdNameModel& item) { return item.name; }});
    // A picker closed without a choice gives an empty result, and the earlier choice then stays.
    if (picked)
        setup.onPick(*picked);
}

// Turns a setup into a field that never holds the choice itself: value, validator and tap each
// read the observables at the moment they run.
QWidget* pickerFieldOf(const PickerSetup& setup)
{
    // Built anew when the choice, the options or the state change, so that an old message goes.
    const auto key = [setup] {
        const auto& chosen = (*setup.chosen)();
        // With id 7 chosen among 12 options and the field enabled the key is "7|12|1"; a city
        // field before any province is chosen and with no options gives "|0|0". The list counts by
        // its size alone, which is enough because pick reads the current list at the tap.
        return QString("%1|%2|%3").arg(chosen ? chosen->id : "").arg((*setup.options)().size()).arg(setup.enabled());
    };
    return keyed(key, [setup](const QString&) {
        // The spinner stands in the chevron's place: a field that loads cannot be opened yet.
        auto* trailing = when(
            setup.loading, [] { return spinner({.size = 16, .stroke = 2}); },
            [] { return icon(icons::expandMore, 22); });
        // The hint is read once, as the field is built. The city and district hints change at the
        // same moment as their enabled state, which is part of the key, so the rebuild brings the
        // right one.
        return pickerField({.id = setup.id,
                            .hint = setup.hint(),
                            .value = [setup] { return (*setup.chosen)() ? (*setup.chosen)()->name : QString(); },
                            .icon = setup.icon,
                            .trailing = {},
                            .suffix = trailing,
                            .onTap =
                                [setup] {
                                    // The field is told about enabled but not about loading, so a
                                    // tap during a load has to be stopped here.
                                    if (setup.enabled() && !setup.loading())
                                        spawn(pick(setup));
                                },
                            .validator = [setup]() -> ErrorText {
                                // Judges the stored choice and not the text shown, so a picker
                                // field is valid exactly when its observable holds an item.
                                return (*setup.chosen)() ? std::nullopt : ErrorText(setup.emptyMessage);
                            },
                            .enabled = setup.enabled});
    });
}

// Takes up room in the form only while listStatus is an error. The retry runs loadLists again, and
// the panel goes as soon as the status is no longer an error.
QWidget* listError(const std::shared_ptr<CBusinessRegister>& c)
{
    return when([c] { return c->listStatus->isError(); },
                [c] {
                    return WPanel(
                        {.padding = {14, 10, 6, 10}, .color = colors::warningTint},
                        row({.gap = 10},
                            {icon(icons::cloudOff.outlined(), 22, colors::warning),
                             expanded(text("Daftar jenis usaha dan wilayah gagal dimuat. " + c->listStatus->message(),
                                           {.size = 13})),
                             textButton({.label = "Coba lagi", .onTap = [c] { spawn(c->loadLists()); }})}));
                });
}

QWidget* businessForm(const std::shared_ptr<CBusinessRegister>& c, const std::shared_ptr<CLogout>& logout)
{
    // One status covers both business types and provinces, so these two fields show their spinner
    // together. City and district have loading states of their own.
    const auto listLoading = [c] { return c->listStatus->isLoading(); };
    // Type and district are assigned straight to their observables, as no later field depends on
    // them. Province and city go through spawned controller tasks, because the next field takes
    // its options, hint and enabled state from what they set.
    return form(
        c->formKey,
        column(
            {.gap = 16},
            {WSignUpSteps(3), listError(c),
             WAuthLabel("Nama usaha", textField(c->name, {.id = "business.name",
                                                          .hint = "Contoh: Toko Sumber Rezeki",
                                                          .icon = icons::storefront.outlined(),
                                                          .validator = CBusinessRegister::validateName,
                                                          .autofocus = true})),
             WAuthLabel("Jenis usaha", pickerFieldOf({.id = "business.type",
                                                      .icon = icons::category.outlined(),
                                                      .hint = "Pilih jenis usaha",
                                                      .title = "Jenis usaha",
                                                      .emptyMessage = "Jenis usaha wajib dipilih",
                                                      .chosen = &c->type,
                                                      .options = &c->businessTypes,
                                                      .onPick = [c](IdNameModel item) { c->type = item; },
                                                      .loading = listLoading})),
             WAuthLabel("Provinsi", pickerFieldOf({.id = "business.province",
                                                   .icon = icons::map.outlined(),
                                                   .hint = "Pilih provinsi",
                                                   .title = "Provinsi",
                                                   .emptyMessage = "Provinsi wajib dipilih",
                                                   .chosen = &c->province,
                                                   .options = &c->provinces,
                                                   .onPick = [c](IdNameModel item) { spawn(c->pickProvince(item)); },
                                                   .loading = listLoading})),
             WAuthLabel("Kota / kabupaten",
                        pickerFieldOf(
                            {.id = "business.city",
                             .icon = icons::locationCity.outlined(),
                             .hint = [c] { return c->province() ? "Pilih kota / kabupaten" : "Pilih provinsi dulu"; },
                             .title = "Kota / kabupaten",
                             .emptyMessage = "Kota wajib dipilih",
                             .chosen = &c->city,
                             .options = &c->cities,
                             .onPick = [c](IdNameModel item) { spawn(c->pickCity(item)); },
                             .loading = [c] { return c->citiesLoading(); },
                             .enabled = [c] { return c->province().has_value(); }})),
             WAuthLabel("Kecamatan",
                        pickerFieldOf({.id = "business.district",
                                       .icon = icons::place.outlined(),
                                       .hint = [c] { return c->city() ? "Pilih kecamatan" : "Pilih kota dulu"; },
                                       .title = "Kecamatan",
                                       .emptyMessage = "Kecamatan wajib dipilih",
                                       .chosen = &c->district,
                                       .options = &c->districts,
                                       .onPick = [c](IdNameModel item) { c->district = item; },
                                       .loading = [c] { return c->districtsLoading(); },
                                       .enabled = [c] { return c->city().has_value(); }})),
             WAuthLabel("Alamat usaha", textField(c->address, {.id = "business.address",
                                                               .hint = "Jalan, nomor, RT/RW, desa",
                                                               .icon = icons::home.outlined(),
                                                               .validator = CBusinessRegister::validateAddress,
                                                               .minLines = 2,
                                                               .maxLines = 4})),
             WButton({.id = "business.submit",
                      .label = "Simpan dan mulai",
                      .onTap = [c] { spawn(c->submit()); },
                      .loading = whileLoading(c->submitStatus)}),
             textButton({.label = "Keluar, lanjutkan nanti",
                         .onTap = [logout] { spawn(logout->logout()); },
                         .color = colors::muted})}));
}

} // namespace

QWidget* VBusinessRegister::build()
{
    // Both controllers are fetched outside the builder below. WAuthLayout calls that builder for
    // each layout it makes, and a form built again must find the same values and choices.
    const auto c = putOnce<CBusinessRegister>();
    const auto logout = putOnce<CLogout>();
    // No onBack is given, so the layout draws no back arrow; the way out of this page is the
    // logout button at the end of the form.
    return WAuthLayout({.title = "Data usahamu",
                        .subtitle = "Satu langkah lagi.",
                        .formTitle = "Daftarkan usaha",
                        .formSubtitle = "Data ini dipakai untuk toko pertamamu dan struk penjualan."},
                       [c, logout] { return businessForm(c, logout); });
}

} // namespace dg
