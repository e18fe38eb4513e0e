/*
 * Gives input fields a common frame: a body with an outline, a label that rests in it or floats on
 * its top edge, and a note below for help or an error. A `Form` validates the frames within it
 * through the function that it hands to its `FormKey`, and outline, label and note then show the
 * error. `PickerField` fills the frame with a pressable row, and `dropdown` hangs a menu on that
 * row.
 */
#include "ui/field_frame.h"

#include "ui/accessibility.h"
#include "ui/layout.h"
#include "ui/overlay.h"
#include "ui/pressable.h"
#include "ui/scroll.h"

#include <QPainter>

namespace dg::ui {
namespace {

class Form final : public Wrapper {
public:
    Form(FormKey& key, QWidget* child) : Wrapper(child)
    {
        key.checkFields = check_;
        // Validators may read observables, which an enclosing `dynamic` would otherwise start to
        // follow. A form that is built while errors are shown checks its new fields at once.
        const Untracked untracked;
        if (key.showsErrors)
            key.showsErrors = !validate();
    }

private:
    bool validate()
    {
        FieldFrame* firstInvalid = nullptr;
        for (FieldFrame* field : descendants<FieldFrame>(this)) {
            // `validate` stands first so that it runs for each field; behind `!firstInvalid`, the
            // fields after the first bad one would go unchecked.
            if (!field->validate() && !firstInvalid)
                firstInvalid = field;
        }
        if (firstInvalid)
            reveal(firstInvalid);
        return !firstInvalid;
    }

    std::shared_ptr<std::function<bool()>> check_ =
        std::make_shared<std::function<bool()>>([this] { return validate(); });
};

class PickerField final : public FieldFrame {
public:
    explicit PickerField(const PickerFieldOptions& options)
        : FieldFrame(options.label, options.validator, options.error, options.enabled)
    {
        const auto shown = [value = options.value, hint = options.hint] { return value().isEmpty() ? hint : value(); };
        const auto ink = [value = options.value, enabled = options.enabled] {
            return value().isEmpty() || !enabled() ? colors::hint : colors::ink;
        };
        auto* content = row({.gap = 10, .padding = {inset, 0, 10, 0}},
                            {options.icon ? icon(options.icon, 20, colors::hint) : nullptr,
                             expanded(text(shown, {.size = 15, .color = ink, .maxLines = 1})), options.suffix,
                             options.trailing ? icon(options.trailing, 22) : nullptr});
        auto* body = new Pressable(
            {.id = options.id, .onTap = options.onTap, .enabled = options.enabled, .name = options.label},
            [this, height = options.height] { return outline(height); }, content);
        // With an icon the label starts 30 further in, the icon's 20 and the gap of 10, in line
        // with the text.
        setParts(body, footer(options.helper, nullptr), options.icon ? inset + 30 : inset);
        // `shown` includes the hint, so the field counts as filled unless value and hint are both
        // empty.
        Prop<QString>(shown).bind(this, [this](const QString& value) {
            isFilled_ = !value.isEmpty();
            forgetError();
        });
    }

    QWidget* body() const { return body_; }
};

// Takes everything by value, as it goes on after the tap that started it has returned. The
// `QPointer` turns null if the anchor is destroyed while the menu is open, and the choice is then
// dropped.
Task<> chooseEntry(QPointer<QWidget> anchor, QStringList entries, QString current, std::function<void(int)> onSelect)
{
    std::vector<MenuItem> items;
    for (const QString& entry : entries)
        items.push_back({.label = entry, .selected = entry == current});
    if (const auto index = co_await showMenu(anchor, items, {.asWideAsAnchor = true}); index && anchor)
        onSelect(*index);
}

} // namespace

FieldFrame::FieldFrame(QString label, std::function<ErrorText()> validator, Prop<ErrorText> outsideError,
                       Prop<bool> enabled)
    : label_(std::move(label)),
      validator_(std::move(validator)),
      outsideError_(std::move(outsideError)),
      enabled_(std::move(enabled))
{}

// An outside error does not count here: a field without a validator passes even while one is set.
bool FieldFrame::validate()
{
    checked_ = validator_ ? validator_() : std::nullopt;
    return !checked_();
}

void FieldFrame::forgetError()
{
    if (checked_())
        checked_ = std::nullopt;
}

void FieldFrame::setParts(QWidget* body, QWidget* below, int labelIndent)
{
    body_ = attach(this, body);
    below_ = attach(this, below);
    labelIndent_ = labelIndent;
    if (label_.isEmpty())
        return;
    // Attached after the body, so that Qt stacks the label above it. `repaintOn` has to read what
    // `paintLabel` depends on, or the label would go stale.
    labelView_ = attach(
        this, passive(canvas({.repaintOn = [this] { labelFloats(), isFocused_(), error(), enabled_(), textScale(); }},
                             [this](QPainter& painter, const QRectF&) { paintLabel(painter); })));
}

BoxStyle FieldFrame::outline(int height) const
{
    // An error outranks the focus in the border's colour, but the focused width of 1.5 stays.
    return {.color = enabled_() && !isReadOnly_ ? colors::white : colors::background,
            .border = error()        ? colors::danger
                      : isFocused_() ? colors::primary
                                     : colors::line,
            .borderWidth = isFocused_() ? 1.5 : 1,
            .radius = 10,
            .minHeight = height ? height : usualHeight};
}

QWidget* FieldFrame::footer(Prop<QString> helper, QWidget* counter)
{
    auto* note = text([this, helper] { return error().value_or(helper()); },
                      {.size = 12, .color = [this] { return error() ? colors::danger : colors::muted; }});
    return row({.gap = 12, .padding = {inset, 5, inset, 0}, .align = Align::start}, {expanded(note), counter});
}

int FieldFrame::measureHeight(int width) const
{
    return topRoom() + heightFor(body_, width) + (ui::isEmpty(below_) ? 0 : heightFor(below_, width));
}

void FieldFrame::arrange()
{
    const int belowHeight = ui::isEmpty(below_) ? 0 : heightFor(below_, width());
    // The body takes what the note leaves: of a height of 80, with a top room of 8 and a note of
    // 20, it gets 52.
    place(body_, {0, topRoom(), width(), height() - topRoom() - belowHeight});
    place(below_, {0, height() - belowHeight, width(), belowHeight});
    place(labelView_, {0, 0, width(), topRoom() + usualHeight});
}

void FieldFrame::paintLabel(QPainter& painter) const
{
    const bool floats = labelFloats();
    painter.setFont(scaledFontFor({.size = floats ? 12.0 : 15.0, .weight = floats ? 500 : 400}));
    const int left = floats ? inset : labelIndent_;
    const QString shown = painter.fontMetrics().elidedText(label_, Qt::ElideRight, width() - left - inset);
    // Floating, the box runs from -1 to `2 * topRoom() + 1`, so its middle lies at `topRoom()`,
    // the body's top edge. Resting, it is centred in the first `usualHeight` of the body.
    const QRectF line(left, floats ? -1 : topRoom(), painter.fontMetrics().horizontalAdvance(shown) + 1,
                      floats ? 2 * topRoom() + 2 : usualHeight);
    // Covers the border behind the floating label with the field's own fill, so it has to come
    // before the text.
    if (floats)
        painter.fillRect(QRectF(line.left() - 4, topRoom(), line.width() + 8, 2), outline(0).color);
    painter.setPen(error() ? colors::danger : isFocused_() ? colors::primary : floats ? colors::muted : colors::hint);
    painter.drawText(line, Qt::AlignVCenter | Qt::TextDontClip, shown);
}

QWidget* form(FormKey& key, QWidget* child)
{
    return new Form(key, child);
}

QWidget* pickerField(const PickerFieldOptions& options)
{
    const Untracked untracked;
    return new PickerField(options);
}

QWidget* dropdown(PickerFieldOptions options, Prop<QStringList> entries, std::function<void(int)> onSelect)
{
    // The tap handler goes into the options before the field exists, yet needs the field's body as
    // its anchor. Both sides share this pointer, which is filled after the construction. Entries
    // and value are read at the tap, so the menu opens with the current ones; an `onTap` from the
    // caller is replaced.
    const auto anchor = std::make_shared<QWidget*>();
    options.onTap = [anchor, entries, value = options.value, onSelect = std::move(onSelect)] {
        spawn(chooseEntry(*anchor, entries(), value(), onSelect));
    };
    const Untracked untracked;
    auto* field = new PickerField(options);
    *anchor = field->body();
    return field;
}

} // namespace dg::ui
