#pragma once

#include "base/observable.h"

#include <QString>

// The side of fields and forms that a controller holds.

namespace dg {

/// The content of a text field. It outlives the field, so what was typed survives a change of layout.
class TextController {
public:
    TextController() = default;
    explicit TextController(QString initial) : text(std::move(initial)) {}

    const QString& operator()() const { return text(); }
    QString trimmed() const { return text().trimmed(); }
    /// Nothing where only blanks were typed.
    std::optional<QString> filled() const { return trimmed().isEmpty() ? std::nullopt : std::optional(trimmed()); }

    /// The field follows at once, with its caret at the end. Its `onChanged` hears only the user.
    TextController& operator=(QString value)
    {
        text = std::move(value);
        return *this;
    }
    void clear() { text = QString(); }

    void focus() const { focusRequested.notify(); }
    void selectAll() const { selectionRequested.notify(); }

    Observable<QString> text;
    Notifier focusRequested;
    Notifier selectionRequested;
};

/// A controller's handle on the fields of a form.
class FormKey {
public:
    /// Shows each field's error and says whether there is none. False while the form is not on the screen.
    bool validate()
    {
        const auto check = checkFields.lock();
        const bool isValid = check && (*check)();
        showsErrors = check && !isValid;
        return isValid;
    }

    /// So that a form that is built again for another layout shows them too.
    bool showsErrors = false;
    std::weak_ptr<std::function<bool()>> checkFields;
};

} // namespace dg
