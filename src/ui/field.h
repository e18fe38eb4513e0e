#pragma once

#include "ui/box.h"
#include "ui/form.h"
#include "ui/text.h"

namespace dg::ui {

using ErrorText = std::optional<QString>;

/// The fields within it are checked by `key`.
QWidget* form(FormKey& key, QWidget* child);

struct TextEdit {
    QString text;
    int caret = 0;
};

struct TextFieldOptions {
    QString id;
    /// Stands in the field while it is empty, and floats above it otherwise.
    QString label;
    QString hint;
    Prop<QString> helper;
    Icon icon;
    /// Before the text, as "Rp ".
    QString prefix;
    /// At the end: a button, an icon or a unit.
    QWidget* suffix = nullptr;

    std::function<ErrorText(const QString&)> validator;
    /// An error from outside, such as the service's. The validator's comes first.
    Prop<ErrorText> error;

    Prop<bool> enabled = true;
    Prop<bool> obscure = false;
    bool readOnly = false;
    bool autofocus = false;
    /// A click elsewhere leaves the focus here. For the field that a scanner types into.
    bool keepsFocus = false;

    bool digitsOnly = false;
    int maxLength = 0;
    bool counter = false;
    /// Rewrites every edit of the user.
    std::function<TextEdit(const TextEdit&)> formatter;
    /// With more than one, Enter makes a new line.
    int minLines = 1;
    int maxLines = 1;

    TextStyle style{.size = 15};
    /// 0 is the usual 48.
    int height = 0;
    /// Without fill, outline and insets, for a box of one's own.
    bool bare = false;

    std::function<void(const QString&)> onChanged;
    /// Without one, Enter moves on to the next control.
    std::function<void(const QString&)> onSubmit;
    /// When the focus goes elsewhere.
    std::function<void(const QString&)> onLeave;
};

/// `content` must outlive the field, as a member of its controller or its view does.
QWidget* textField(TextController& content, const TextFieldOptions& options);
/// The same with a search icon.
QWidget* searchField(TextController& content, TextFieldOptions options);

struct PickerFieldOptions {
    QString id;
    QString label;
    /// Shown while the value is empty.
    QString hint;
    Prop<QString> value;
    Icon icon;
    Icon trailing = icons::expandMore;
    /// Before `trailing`, such as a button that clears the value.
    QWidget* suffix = nullptr;
    QString helper;
    Action onTap;
    std::function<ErrorText()> validator;
    Prop<ErrorText> error;
    Prop<bool> enabled = true;
    /// 0 is the usual 48.
    int height = 0;
};

/// Looks like a text field and opens something.
QWidget* pickerField(const PickerFieldOptions& options);

/// A picker field that opens a menu of `entries`. `options.value` is the text that it shows.
QWidget* dropdown(PickerFieldOptions options, Prop<QStringList> entries, std::function<void(int index)> onSelect);

/// For the window: a press outside the focused text field takes the focus from it.
void leaveFieldUnlessWithin(QWidget* pressed);

} // namespace dg::ui
