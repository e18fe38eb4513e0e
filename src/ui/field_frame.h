#pragma once

#include "ui/field.h"

namespace dg::ui {

/// What text fields and picker fields share: the outline, the floating label, and the lines below.
class FieldFrame : public Container {
public:
    /// Shows the validator's error, and says whether there is none.
    bool validate();

protected:
    static constexpr int usualHeight = 48;
    static constexpr int inset = 14;

    FieldFrame(QString label, std::function<ErrorText()> validator, Prop<ErrorText> outsideError, Prop<bool> enabled);

    /// `labelIndent` is where the resting label starts.
    void setParts(QWidget* body, QWidget* below, int labelIndent);
    BoxStyle outline(int height) const;
    /// The error, else `helper`; beside it `counter`.
    QWidget* footer(Prop<QString> helper, QWidget* counter);
    /// A changed value drops the error of its last check: fields are checked when their form is saved, not as they are
    /// typed.
    void forgetError();
    bool labelFloats() const { return label_.isEmpty() || isFocused_() || isFilled_(); }

    Observable<bool> isFocused_;
    Observable<bool> isFilled_;
    /// Filled as a disabled field is, so that it does not look as if it could be typed into.
    bool isReadOnly_ = false;
    QWidget* body_ = nullptr;

private:
    int measureWidth() const override { return std::max(naturalWidth(body_), 160); }
    int measureHeight(int width) const override;
    void arrange() override;

    int topRoom() const { return label_.isEmpty() ? 0 : 7; }
    ErrorText error() const { return checked_() ? checked_() : outsideError_(); }
    void paintLabel(QPainter& painter) const;

    QString label_;
    std::function<ErrorText()> validator_;
    Prop<ErrorText> outsideError_;
    Prop<bool> enabled_;
    Observable<ErrorText> checked_;
    int labelIndent_ = inset;
    QWidget* below_ = nullptr;
    QWidget* labelView_ = nullptr;
};

} // namespace dg::ui
