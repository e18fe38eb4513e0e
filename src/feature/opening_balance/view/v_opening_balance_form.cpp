/*
 * Lets the user enter or change an opening balance and hands the input to the controller to be
 * saved. The fields read and write the controller's text controllers and observables directly, so
 * the view keeps no input of its own. Pickers run as coroutines that store a choice and then drop
 * the refusal held for that field. A refusal is looked up by field name, such as contact_id or
 * due_date, so the names used here must match those the controller knows.
 */
#include "feature/opening_balance/view/v_opening_balance_form.h"

#include "core/widget/kit.h"
#include "feature/opening_balance/controller/c_opening_balance_form.h"
#include "feature/opening_balance/opening_words.h"

namespace dg {

using namespace ui;

namespace {

using FormController = std::shared_ptr<COpeningBalanceForm>;

constexpr int contentWidth = 560;

// The contact word is lowered because it stands in the middle of a sentence here, while the same
// word is used unchanged as the field's label.
QString contactPrompt(const FormController& c)
{
    return "Pilih " + wordsFor(c->kind).contact.toLower();
}

Task<> pickContact(FormController c)
{
    const auto picked = co_await showSearchPicker<OpeningContactModel>(
        {.title = contactPrompt(c),
         .load = [c](const QString& query) { return c->searchContacts(query); },
         .label = &OpeningContactModel::name,
         .subtitle = &OpeningContactModel::phone});
    // A picker closed without a choice leaves the earlier contact and its error alone. After a
    // choice the refusal has to go, since it was about the previous contact.
    if (picked) {
        c->contact = picked;
        c->forgetRefusal("contact_id");
    }
}

Task<> pickDate(FormController c)
{
    const QDate today = Clock::today();
    // The range runs from 1 January ten years back up to today: on 15 March 2025 it starts at 1
    // January 2015. A stored date may lie outside it, for instance on an old record, so the day
    // the picker opens on is clamped into the range.
    const DateLimits limits{{today.year() - 10, 1, 1}, today};
    if (const auto day = co_await showDatePicker(limits, std::clamp(c->date->value_or(today), limits.first, today))) {
        c->date = day;
        c->forgetRefusal("date");
    }
}

Task<> pickDueDate(FormController c)
{
    const QDate today = Clock::today();
    const QDate last(today.year() + 10, 1, 1);
    // The due date may not precede the date of the debt, or today if that date is empty. Taking
    // the smaller of it and last keeps first from passing last, which std::clamp requires. With a
    // date of 1 February 2025 and today 15 March 2025, the range is 1 February 2025 to 1 January
    // 2035, and an empty due date opens on today.
    const QDate first = std::min(c->date->value_or(today), last);
    if (const auto day = co_await showDatePicker({first, last}, std::clamp(c->dueDate->value_or(today), first, last))) {
        c->dueDate = day;
        c->forgetRefusal("due_date");
    }
}

// A fixed contact gets neither the arrow nor a tap action, so it is shown but cannot be changed.
// Before the first submit the field shows just a refusal, so an untouched form does not complain
// about a missing contact.
QWidget* contactField(const FormController& c)
{
    return pickerField(
        {.id = "opening-form-contact",
         .label = wordsFor(c->kind).contact + u'*',
         .hint = contactPrompt(c),
         .value =
             [c] { return c->contact() ? dotted({c->contact()->name, c->contact()->phone.value_or("")}) : QString(); },
         .trailing = c->contactFixed ? Icon() : icons::expandMore,
         .onTap = c->contactFixed ? Action() : [c] { spawn(pickContact(c)); },
         .error = [c] { return c->submitted() ? c->contactError() : c->refusal("contact_id"); }});
}

// The lambdas keep a reference to day, so it must outlive the field. Both callers pass a member of
// the controller, which the view owns. The options come by value because the shared parts are
// filled in here.
QWidget* dateField(Observable<std::optional<QDate>>& day, PickerFieldOptions options)
{
    options.value = [&day] { return day() ? Formatter::date(day()) : QString(); };
    options.icon = icons::calendarMonth.outlined();
    options.trailing = {};
    // Emptying the date also removes this button, since it is shown only while the day has a
    // value.
    options.suffix = when(
        [&day] { return day->has_value(); },
        [&day] {
            return iconButton(
                {.icon = icons::close, .toolTip = "Kosongkan", .onTap = [&day] { day = std::nullopt; }, .size = 36});
        });
    return pickerField(options);
}

QWidget* fields(const FormController& c)
{
    const OpeningWords& words = wordsFor(c->kind);
    // Makes an error callback for one field. It copies the name, because the callback is asked
    // long after this function has returned.
    const auto refusalOf = [c](const QString& field) { return [c, field] { return c->refusal(field); }; };

    // Two checks meet in this field: validateAmount judges the text itself, and the error callback
    // shows a refusal from the controller. Typing drops the refusal at once, as it no longer
    // speaks of the text on screen.
    auto* amount = textField(c->amountText, {.id = "opening-form-amount",
                                             .label = words.amountLabel,
                                             .hint = "0",
                                             .helper = "Sisa yang belum dibayar saat ini.",
                                             .prefix = "Rp ",
                                             .validator = COpeningBalanceForm::validateAmount,
                                             .error = refusalOf("amount"),
                                             .formatter = groupThousands,
                                             .onChanged = [c](const QString&) { c->forgetRefusal("amount"); }});
    auto* date = dateField(c->date, {.id = "opening-form-date",
                                     .label = words.dateLabel,
                                     .hint = "Hari ini",
                                     .helper = "Kapan bon/hutang itu terjadi. Boleh dikosongkan.",
                                     .onTap = [c] { spawn(pickDate(c)); },
                                     .error = refusalOf("date")});
    auto* dueDate = dateField(c->dueDate, {.id = "opening-form-due",
                                           .label = "Jatuh tempo",
                                           .hint = "Tidak ada",
                                           .helper = "Opsional.",
                                           .onTap = [c] { spawn(pickDueDate(c)); },
                                           .error = [c] { return c->dueDateError(); }});
    auto* oldRef = textField(c->oldRefText, {.id = "opening-form-old-ref",
                                             .label = "No. nota lama",
                                             .hint = "Opsional",
                                             .error = refusalOf("old_ref"),
                                             .maxLength = 255});
    auto* note = textField(c->noteText, {.id = "opening-form-note",
                                         .label = "Catatan",
                                         .hint = "Opsional",
                                         .error = refusalOf("note"),
                                         .maxLength = 1000,
                                         .minLines = 2,
                                         .maxLines = 4});

    // The form is tied to the controller's formKey, which gives the controller a handle on these
    // fields from outside the view.
    return form(c->formKey, column({.gap = 16}, {text(words.formIntro, {.size = 13, .color = colors::muted}),
                                                 contactField(c), amount, date, dueDate, oldRef, note}));
}

} // namespace

QWidget* VOpeningBalanceForm::build()
{
    // Without route arguments the form opens with default ones.
    const auto c = putOwn<COpeningBalanceForm>(route()->argument<OpeningFormArgs>().value_or(OpeningFormArgs()));
    auto* save = WButton({.id = "opening-form-save",
                          .label = "Simpan",
                          .onTap = [c] { spawn(c->save()); },
                          .loading = whileLoading(c->status)});
    // The title is settled once while the page is built. Editing has the same title for both
    // kinds, while adding takes its words from the kind.
    return page({.title = c->isEditing() ? "Ubah saldo awal" : wordsFor(c->kind).add,
                 .bottomBar = actionBar(maxWidth(contentWidth, save))},
                scrollView({.padding = 16}, WMaxWidth(contentWidth, card(16, fields(c)))));
}

} // namespace dg
